/*
 * Builds the objects placed along the track and the two particle effects, and registers each under
 * its template name. Coin and finish pair a behaviour with a 2D trigger on the root and give it a
 * child to work with, while tape and torch are plain shapes. Both effects share one burst setup
 * and disable themselves when done, so they can be activated again. Most objects have their origin
 * on the surface they stand on, which is why shapes are lifted by half their height.
 */
#include "content/templates/TrackTemplates.h"

#include <memory>
#include <string>

#include "content/templates/ContentShapes.h"
#include "content/templates/GroundTemplates.h"
#include "content/templates/PropArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/FinishBehavior.h"
#include "game/vehicle/PhysicsLayer.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Primitives;
using Engine::Vector2;
using Engine::Vector3;
using S = ContentShapes;

namespace {

constexpr Color GOLD{1.0f, 0.78f, 0.16f, 1.0f};
constexpr Color PALE_GOLD{1.0f, 0.88f, 0.4f, 1.0f};
constexpr Color TAPE_GREY{0.76f, 0.77f, 0.8f, 1.0f};
constexpr Color POST_WHITE{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color RIBBON_RED{0.9f, 0.12f, 0.14f, 1.0f};
constexpr Color TORCH_BODY{0.2f, 0.3f, 0.55f, 1.0f};
constexpr Color TORCH_METAL{0.7f, 0.72f, 0.75f, 1.0f};
constexpr Color LENS{1.0f, 0.95f, 0.7f, 1.0f};
constexpr Color SPARKLE_WHITE{1.0f, 1.0f, 0.9f, 1.0f};

// Cylinders turned to face the camera.
const Vector3 FACING(90.0f, 0.0f, 0.0f);
// Cylinders turned to lie along x.
const Vector3 LYING(0.0f, 0.0f, 90.0f);
// Particle cones open along +z; this turns them to open upwards.
const Vector3 UPWARDS(-90.0f, 0.0f, 0.0f);

// The longest life of a confetti piece in seconds; the main system uses it in full and the extra
// layers a fraction of it.
constexpr float CONFETTI_LIFETIME = 2.4f;

void BuildCoin(GameObject& root) {
    auto* coin = root.AddComponent<CoinBehavior>();
    auto* area = root.AddComponent<Engine::BoxCollider2D>();
    area->SetSize(TrackTemplates::COIN_TRIGGER);
    // Lifted as far as the visuals, so the 0.6 high trigger spans 0.2 to 0.8 above the strip. It
    // stays on the root, so the spin of the child does not turn it.
    area->SetOffset(Vector2(0.0f, TrackTemplates::COIN_LIFT));
    area->SetIsTrigger(true);
    // The spin turns this child about its up axis; the disc under it faces the camera.
    GameObject& visuals = S::Child(root, "Visuals", Vector3(0.0f, TrackTemplates::COIN_LIFT, 0.0f));
    S::Cylinder(visuals, "Disc", TrackTemplates::COIN_RADIUS, 0.07f, GOLD, Vector3(0.0f), FACING);
    // Smaller but thicker than the disc, 0.09 against 0.07, so it stands out by 0.01 on both sides
    // and the two surfaces do not flicker through each other.
    S::Cylinder(visuals, "Face", 0.7f * TrackTemplates::COIN_RADIUS, 0.09f, PALE_GOLD, Vector3(0.0f), FACING);
    coin->coinVisuals = &visuals;
}

// Wrapped over the strip's end, its origin on the middle of the strip's top.
void BuildTape(GameObject& root) {
    // Added on each side in height and width, so the tape encloses the strip. Its top ends 0.03
    // above the origin, and its underside lies equally far below the strip.
    constexpr float overlap = 0.03f;
    S::Box(root, "Visuals",
           Vector3(0.3f, GroundTemplates::HEIGHT + 2.0f * overlap, GroundTemplates::WIDTH + 2.0f * overlap), TAPE_GREY,
           Vector3(0.0f, -0.5f * GroundTemplates::HEIGHT, 0.0f));
}

// A hand torch lying on its origin.
void BuildTorch(GameObject& root) {
    // The parts share an axis at y = 0.18, the radius of the head, so the head just touches the
    // ground at y = 0. Along x the body ends at 0.4 and the head begins at 0.395, which closes the
    // joint.
    S::Cylinder(root, "Body", 0.12f, 0.8f, TORCH_BODY, Vector3(0.0f, 0.18f, 0.0f), LYING);
    S::Cylinder(root, "Head", 0.18f, 0.25f, TORCH_METAL, Vector3(0.52f, 0.18f, 0.0f), LYING);
    S::Drawn(root, "Lens", Primitives::CreateCylinder(0.14f, 0.02f, 16),
             std::make_shared<Engine::Material>(LENS, false), Vector3(0.65f, 0.18f, 0.0f), LYING);
    S::Box(root, "Switch", Vector3(0.12f, 0.06f, 0.08f), TORCH_METAL, Vector3(0.1f, 0.31f, 0.0f));
    // One box stands in for the whole torch. It runs from y = 0 to 0.36, the full width of the
    // head, and so includes the switch, whose top is at 0.34.
    S::Solid(root, Vector3(1.3f, 0.36f, 0.36f), Vector3(0.2f, 0.18f, 0.0f));
}

void BuildFinish(GameObject& root) {
    root.SetLayer(static_cast<int>(PhysicsLayer::Finish));
    auto* finish = root.AddComponent<FinishBehavior>();
    auto* area = root.AddComponent<Engine::BoxCollider2D>();
    area->SetSize(TrackTemplates::FINISH_TRIGGER);
    // Raised by half its height, so the trigger reaches from the origin to 4 above it and a rover
    // passing through in the air is still caught.
    area->SetOffset(Vector2(0.0f, 0.5f * TrackTemplates::FINISH_TRIGGER.y));
    area->SetIsTrigger(true);
    // Lies at x = 1.2, beyond the trigger's right edge at 0.3, so the rover has crossed the
    // trigger before it reaches this point.
    finish->finishPoint = &S::Child(root, "FinishPoint", TrackTemplates::FINISH_POINT);
    TrackTemplates::FinishGate(root);
}

// A one-off burst that is over in about `lifetime` seconds.
void Burst(ParticleSystem& burst, int count, float lifetime) {
    // With no steady rate and a single burst at time 0, the particle limit can equal the count.
    // Pieces live between 75 and 100 percent of the lifetime: 2.4 gives 1.8 to 2.4 seconds, so
    // they do not all vanish together.
    burst.main.looping = false;
    burst.main.duration = 0.1f;
    burst.main.startLifetime = {0.75f * lifetime, lifetime};
    burst.main.maxParticles = count;
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {{0.0f, count}};
}

// Sets up one layer of 60 pieces coloured from a and b; the layers differ only in colours and
// lifetime.
void Confetti(ParticleSystem& confetti, Color a, Color b, float lifetime) {
    Burst(confetti, 60, lifetime);
    confetti.main.startSpeed = {6.0f, 11.0f};
    confetti.main.startSize = {0.12f, 0.22f};
    confetti.main.startRotation = {0.0f, 360.0f};
    confetti.main.angularVelocity = {-360.0f, 360.0f};
    confetti.main.startColorA = a;
    confetti.main.startColorB = b;
    confetti.main.gravityModifier = 0.5f;
    confetti.shape.type = ParticleSystem::ShapeType::Cone;
    confetti.shape.angle = 35.0f;
    confetti.shape.radius = 0.5f;
}

// Starts inactive; the game moves it to the finish, activates it and plays it. The two
// colour layers under it burst when it becomes active; it switches itself off after its own
// pieces, which live longest, have fallen.
void BuildConfetti(GameObject& root) {
    // Turning the root is enough, as the layers are its children and inherit the upward direction.
    root.GetTransform().SetLocalEulerAngles(UPWARDS);
    auto* main = root.AddComponent<ParticleSystem>();
    Confetti(*main, {1.0f, 0.2f, 0.3f, 1.0f}, {1.0f, 0.85f, 0.1f, 1.0f}, CONFETTI_LIFETIME);
    main->main.playOnAwake = false;
    main->main.stopAction = ParticleSystem::StopAction::Disable;
    const Color layers[2][2] = {{{0.2f, 0.5f, 1.0f, 1.0f}, {0.2f, 0.9f, 0.4f, 1.0f}},
                                {{0.7f, 0.3f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    // The layers live at most 0.9 * 2.4 = 2.16 seconds. They have to be shorter than the main
    // system, because its disabling switches off the root and would cut off any pieces still
    // flying.
    for (int i = 0; i < 2; ++i)
        Confetti(*S::Child(root, "Layer " + std::to_string(i)).AddComponent<ParticleSystem>(), layers[i][0],
                 layers[i][1], 0.9f * CONFETTI_LIFETIME);
    // Done last, once the layers are in place, so the whole group waits for activation together.
    root.SetActive(false);
}

// Plays when the pool hands it out and goes back to the pool, inactive, when its sparks are out.
void BuildCoinPickUpParticle(GameObject& root) {
    auto* sparkle = root.AddComponent<ParticleSystem>();
    // Sixteen sparks that are gone within 0.45 seconds, which is also how soon the object is
    // disabled after playing.
    Burst(*sparkle, 16, 0.45f);
    sparkle->main.startSpeed = {2.0f, 4.0f};
    sparkle->main.startSize = {0.08f, 0.16f};
    sparkle->main.startColorA = GOLD;
    sparkle->main.startColorB = SPARKLE_WHITE;
    sparkle->main.stopAction = ParticleSystem::StopAction::Disable;
    sparkle->shape.type = ParticleSystem::ShapeType::Sphere;
    sparkle->shape.radius = 0.2f;
    // The sparks shrink to nothing over their life, so none pops out of view at full size.
    sparkle->overLifetime.endSize = 0.0f;
}

}  // namespace

// Adds only shapes and touches no trigger or behaviour, so the gate's look can be put under any
// parent. Negative z is the camera's side, hence "Front" for side -1.
void TrackTemplates::FinishGate(GameObject& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * GATE_HALF_DEPTH;
        const std::string name = side < 0.0f ? "Front" : "Back";
        S::Cylinder(parent, name + " Base", 0.25f, 0.08f, POST_WHITE, Vector3(0.0f, 0.04f, z));
        // A cylinder is centred on its position, so half the height puts the foot of the post at y
        // = 0 and its top at 2.6, where the cap sits.
        S::Cylinder(parent, name + " Post", 0.07f, GATE_HEIGHT, POST_WHITE, Vector3(0.0f, 0.5f * GATE_HEIGHT, z));
        S::Drawn(parent, name + " Cap", Primitives::CreateSphere(0.1f, 12, 8), S::Paint(RIBBON_RED),
                 Vector3(0.0f, GATE_HEIGHT, z));
    }
    // Twice the half depth, 2.6, so the tape runs from the middle of one post to the middle of the
    // other.
    S::Box(parent, "Tape", Vector3(0.03f, 0.14f, 2.0f * GATE_HALF_DEPTH), RIBBON_RED, Vector3(0.0f, TAPE_HEIGHT, 0.0f));
    // Hangs on the front post: at 0.9 wide and centred on 0.52, its left edge is at 0.07, exactly
    // the post's radius. Its top is at 2.55, just under the post's end.
    S::Drawn(parent, "Flag", Primitives::CreateQuad(0.9f, 0.6f), PropArt::Checker(6, 4),
             Vector3(0.52f, GATE_HEIGHT - 0.35f, -GATE_HALF_DEPTH));
}

// Must run before the track asks for one of these objects by name.
void TrackTemplates::Register() {
    Engine::Template::Register(std::string(COIN), BuildCoin);
    Engine::Template::Register(std::string(TAPE), BuildTape);
    Engine::Template::Register(std::string(TORCH), BuildTorch);
    Engine::Template::Register(std::string(FINISH), BuildFinish);
    Engine::Template::Register(std::string(CONFETTI), BuildConfetti);
    Engine::Template::Register(std::string(COIN_PICK_UP_PARTICLE), BuildCoinPickUpParticle);
}

}  // namespace Kelvane
