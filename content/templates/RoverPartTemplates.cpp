/*
 * Builds the mountable parts of the rover by code and registers one builder per template name. A
 * builder adds the part's behaviour to the root first, then hands it to shared helpers that create
 * a child with the part's own rigid body, hang visuals and a pick box under it, and store
 * references to these in the behaviour. That child is not simulated while the part is mounted.
 * Wheels and boosters each have a common base step, and the body adds the snap points. The wings
 * also rely on object names, because their animation clip finds its targets by path.
 */
#include "content/templates/RoverPartTemplates.h"

#include <memory>
#include <string>

#include "content/templates/ContentShapes.h"
#include "content/templates/IconArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/FanBoosterBehavior.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RocketBoosterBehavior.h"
#include "game/vehicle/SnapPoint.h"
#include "game/vehicle/SpikedWheelsPart.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "game/vehicle/WingsBoosterBehavior.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Primitives;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The layer setters take plain integers, so the enum values are converted once here.
constexpr int LAYER_DEFAULT = static_cast<int>(PhysicsLayer::Default);
constexpr int LAYER_PICKABLE = static_cast<int>(PhysicsLayer::Pickable);
constexpr int LAYER_SNAP = static_cast<int>(PhysicsLayer::Snap);
constexpr int LAYER_ROVER = static_cast<int>(PhysicsLayer::Rover);

constexpr Color BODY_COLOR{0.85f, 0.55f, 0.2f, 1.0f};
constexpr Color TYRE_COLOR{0.15f, 0.15f, 0.17f, 1.0f};
constexpr Color METAL_COLOR{0.7f, 0.72f, 0.75f, 1.0f};
constexpr Color ROCKET_COLOR{0.8f, 0.15f, 0.12f, 1.0f};
constexpr Color FLAME_COLOR{1.0f, 0.6f, 0.1f, 1.0f};
constexpr Color FAN_COLOR{0.2f, 0.45f, 0.85f, 1.0f};
constexpr Color WING_COLOR{0.95f, 0.95f, 0.9f, 1.0f};
constexpr Color SNAP_RED{0.9f, 0.15f, 0.15f, 1.0f};
constexpr Color SNAP_GREEN{0.15f, 0.85f, 0.25f, 1.0f};
constexpr Color SNAP_GRAY{0.55f, 0.55f, 0.55f, 1.0f};

// Also sets the size of the snap point's collider, so changing it alters how easily a point is hit
// as well as how it looks.
constexpr float SNAP_MARKER_RADIUS = 0.12f;
constexpr Color RING_COLOR{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color RING_SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.35f};
// The shadow sits a little lower and behind the ring it follows.
const Vector3 RING_SHADOW_OFFSET{0.008f, -0.008f, 0.002f};
constexpr int SPIKE_COUNT = 6;

// The child that carries the part's own rigid body; a crash sets it free.
GameObject& PartBody(GameObject& root, RoverPartBehavior& part, float mass, int layer) {
    // The name is part of the contract: the flap clip addresses its targets as "Rigidbody/...", so
    // renaming this child would leave the wings and gears without motion.
    GameObject& holder = ContentShapes::Child(root, "Rigidbody", Vector3(0.0f), Vector3(0.0f), layer);
    auto* body = holder.AddComponent<Engine::Rigidbody2D>();
    // Left out of the simulation at first, so the part follows its parent and does not fall or
    // collide on its own. The behaviour keeps the pointer in rigidbodyRef to be able to switch it
    // on.
    body->SetSimulated(false);
    body->SetMass(mass);
    part.rigidbodyRef = body;
    return holder;
}

// Draws a mesh and also lists its object in the part's visualsObjects, so whatever works on that
// list reaches the mesh. Meshes made with ContentShapes::Drawn directly, such as the spikes, are
// not in the list.
Engine::MeshRenderer& Visual(GameObject& parent, RoverPartBehavior& part, std::string name,
                             std::shared_ptr<Engine::Mesh> mesh, Color color, Vector3 position = Vector3(0.0f),
                             Vector3 euler = Vector3(0.0f)) {
    Engine::MeshRenderer& drawn =
        ContentShapes::Drawn(parent, std::move(name), std::move(mesh), ContentShapes::Paint(color), position, euler);
    part.visualsObjects.emplace_back(&drawn.GetGameObject());
    return drawn;
}

// Picking uses a 3D box on a child of its own, because the layer belongs to the whole object and
// the holder's layer is already taken by its 2D shape. The box is centred on the holder, so size
// is the full extent around the part's middle.
void Pickable(GameObject& holder, RoverPartBehavior& part, Vector3 size) {
    GameObject& pick = ContentShapes::Child(holder, "Pickable", Vector3(0.0f), Vector3(0.0f), LAYER_PICKABLE);
    auto* collider = pick.AddComponent<Engine::BoxCollider>();
    collider->SetSize(size);
    part.pickableCollidier = collider;
}

// The collider sits on the same object as the rigid body, so it takes part in the 2D physics only
// together with that body.
void Debris(GameObject& holder, Vector2 size) { holder.AddComponent<Engine::BoxCollider2D>()->SetSize(size); }

// A booster's rigid body with its debris shape, its main visual and its pickable box.
GameObject& BoosterBody(GameObject& root, RoverPartBehavior& part, Vector3 size, std::shared_ptr<Engine::Mesh> mesh,
                        Color color, Vector3 euler = Vector3(0.0f)) {
    // Boosters stay on the default layer, unlike the wheels, whose holder is on the rover's layer.
    GameObject& holder = PartBody(root, part, RoverPartTemplates::BOOSTER_MASS, LAYER_DEFAULT);
    // The conversion drops z: the rocket's 0.6 x 0.25 x 0.25 box becomes a 0.6 x 0.25 debris
    // shape. The same size also serves as the pick box, so both change together.
    Debris(holder, Vector2(size));
    Visual(holder, part, "Visuals", std::move(mesh), color, Vector3(0.0f), euler);
    Pickable(holder, part, size);
    return holder;
}

// The index must lie within BODY_SLOTS, as the array access is unchecked. Position and angles come
// from the slot, so the direction in which a mounted part works is decided by the table and not
// here.
void BuildSnapPoint(GameObject& root, BodyPartBehavior& bodyPart, int index) {
    const RoverPartTemplates::Slot& slot = RoverPartTemplates::BODY_SLOTS[static_cast<size_t>(index)];
    GameObject& object = ContentShapes::Child(root, "Snap " + std::to_string(index), Vector3(slot.position, 0.0f),
                                              slot.eulerAngles, LAYER_SNAP);
    auto* snap = object.AddComponent<SnapPoint>();
    snap->redMaterial = ContentShapes::Paint(SNAP_RED);
    snap->greenMaterial = ContentShapes::Paint(SNAP_GREEN);
    snap->grayMaterial = ContentShapes::Paint(SNAP_GRAY);
    // Twice the marker's radius, 0.24 against 0.12, so a point can be hit a little beside the
    // visible ball.
    auto* collider = object.AddComponent<Engine::SphereCollider>();
    collider->SetRadius(2.0f * SNAP_MARKER_RADIUS);
    snap->snapCollider = collider;
    // The marker starts with the red material; the three materials are kept on the snap point so
    // that it can swap them.
    snap->rendererRef =
        &ContentShapes::Drawn(object, "Marker", Primitives::CreateSphere(SNAP_MARKER_RADIUS, 12, 8), snap->redMaterial);
    snap->forcePoint = &ContentShapes::Child(object, "ForcePoint");
    // The ring is placed in front of the camera by the snap point itself and grows from nothing
    // when the point opens; its shadow follows it.
    GameObject& ring = ContentShapes::Child(object, "Ring");
    auto* ringRenderer = ring.AddComponent<Engine::SpriteRenderer>();
    ringRenderer->SetSprite(IconArt::Get("Ring"));
    ringRenderer->SetColor(RING_COLOR);
    ringRenderer->SetSize(Vector2(0.0f));
    auto* shadowRenderer =
        ContentShapes::Child(ring, "Ring Shadow", RING_SHADOW_OFFSET).AddComponent<Engine::SpriteRenderer>();
    // Uses the same sprite as the ring and is its child, so moving the ring moves the shadow. Size
    // is not passed on in this way: both renderers start at zero and each has to be resized.
    shadowRenderer->SetSprite(IconArt::Get("Ring"));
    shadowRenderer->SetColor(RING_SHADOW_COLOR);
    shadowRenderer->SetSize(Vector2(0.0f));
    snap->sprite = ringRenderer;
    snap->shadowSprite = shadowRenderer;
    // Appended in call order, so the position in snapPoints equals the slot index as long as the
    // points are built from 0 upwards. Constants such as ROCKET_SLOT = 4 then fit both lists.
    bodyPart.snapPoints.emplace_back(snap);
}

// The body has two 2D boxes of equal size: one directly under the root on the rover's layer, for
// the mounted state, and one on the part's own rigid body, for the debris.
void BuildBody(GameObject& root) {
    auto* bodyPart = root.AddComponent<BodyPartBehavior>();
    // Carried by the rover's rigid body while the body is mounted.
    GameObject& shell = ContentShapes::Child(root, "Collider", Vector3(0.0f), Vector3(0.0f), LAYER_ROVER);
    auto* shellCollider = shell.AddComponent<Engine::BoxCollider2D>();
    shellCollider->SetSize(RoverPartTemplates::BODY_SIZE);
    bodyPart->roverCollider = shellCollider;

    GameObject& holder = PartBody(root, *bodyPart, RoverPartTemplates::BODY_DEBRIS_MASS, LAYER_DEFAULT);
    Debris(holder, RoverPartTemplates::BODY_SIZE);
    // The 2D size gets a depth of 1, giving a box of 2.4 x 0.7 x 1 that is both the drawn body and
    // its pick box.
    const Vector3 size(RoverPartTemplates::BODY_SIZE, 1.0f);
    Visual(holder, *bodyPart, "Visuals", Primitives::CreateBox(size), BODY_COLOR);
    Pickable(holder, *bodyPart, size);

    // A marker 0.2 below the body's origin. Its transform is handed over instead of a vector, so
    // the point moves and turns with the body.
    bodyPart->centerOfMass =
        &ContentShapes::Child(root, "CenterOfMass", RoverPartTemplates::BODY_CENTER_OF_MASS).GetTransform();
    // Ascending order matters here, because it makes snapPoints line up with the slot constants.
    for (int i = 0; i < static_cast<int>(RoverPartTemplates::BODY_SLOTS.size()); ++i)
        BuildSnapPoint(root, *bodyPart, i);
}

// The wheel parts share everything but their behaviour; returns the wheel's rigid body holder.
GameObject& BuildWheelParts(GameObject& root, WheelPartBehavior& wheel) {
    // The wheel is passed as its base type, so the plain and the spiked wheel get the same force,
    // tyre, joint and visuals.
    wheel.force = RoverPartTemplates::WHEEL_FORCE;
    GameObject& holder = PartBody(root, wheel, RoverPartTemplates::WHEEL_MASS, LAYER_ROVER);
    // One circle serves the mounted and the loose wheel, so no separate debris box is added. It
    // sits on the rover's layer with the holder.
    auto* tyre = holder.AddComponent<Engine::CircleCollider2D>();
    tyre->SetRadius(RoverPartTemplates::WHEEL_RADIUS);
    tyre->SetFriction(RoverPartTemplates::WHEEL_FRICTION);
    wheel.colliderRef = tyre;
    // The joint is added to the object that already carries the wheel's rigid body. Nothing is
    // connected to it at this stage; the behaviour only receives the pointer.
    wheel.wheelJoint = holder.AddComponent<Engine::WheelJoint2D>();
    const float radius = RoverPartTemplates::WHEEL_RADIUS;
    // The cylinder's axis along z: the wheel faces the camera.
    wheel.rendererRef = &Visual(holder, wheel, "Visuals", Primitives::CreateCylinder(radius, 0.25f, 20), TYRE_COLOR,
                                Vector3(0.0f), Vector3(90.0f, 0.0f, 0.0f));
    // A bar across the tyre that makes the turning visible, which a plain cylinder would hardly
    // show. At 0.3 deep against the tyre's 0.25 it stands out by 0.025 on either face.
    Visual(holder, wheel, "Hub", Primitives::CreateBox(Vector3(radius, 0.08f, 0.3f)), METAL_COLOR);
    Pickable(holder, wheel, Vector3(2.0f * radius));
    return holder;
}

// The behaviour has to exist before the shared step, which writes its references into it.
void BuildWheel(GameObject& root) { BuildWheelParts(root, *root.AddComponent<WheelPartBehavior>()); }

void BuildSpikedWheel(GameObject& root) {
    auto* wheel = root.AddComponent<SpikedWheelsPart>();
    GameObject& holder = BuildWheelParts(root, *wheel);
    // Grouped under the rigid body holder, so the spikes turn with the tyre, and one pointer is
    // enough for the behaviour to handle them all.
    GameObject& spikes = ContentShapes::Child(holder, "Spikes");
    const float radius = RoverPartTemplates::WHEEL_RADIUS;
    for (int i = 0; i < SPIKE_COUNT; ++i) {
        // Six spikes give steps of 60 degrees. The multiplication is done in float before the
        // division, so other counts would not be truncated.
        const float degrees = 360.0f * static_cast<float>(i) / SPIKE_COUNT;
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        // Each box is centred 0.35 from the hub and is 0.12 long, so it reaches from 0.29, just
        // inside the tyre's 0.3 radius, to 0.41. Subtracting 90 degrees turns its long y axis
        // outwards: spike 1 sits at 60 degrees, about (0.18, 0.30), and is rotated by -30.
        ContentShapes::Drawn(spikes, "Spike " + std::to_string(i), Primitives::CreateBox(Vector3(0.06f, 0.12f, 0.2f)),
                             ContentShapes::Paint(METAL_COLOR),
                             Vector3(std::cos(radians), std::sin(radians), 0.0f) * (radius + 0.05f),
                             Vector3(0.0f, 0.0f, degrees - 90.0f));
    }
    wheel->spikes = &spikes;
}

void BuildRocket(GameObject& root) {
    auto* rocket = root.AddComponent<RocketBoosterBehavior>();
    rocket->force = RoverPartTemplates::ROCKET_FORCE;
    rocket->impulse = RoverPartTemplates::ROCKET_IMPULSE;
    // Along the rocket's right axis; the exhaust leaves on that side.
    GameObject& holder =
        BoosterBody(root, *rocket, Vector3(0.6f, 0.25f, 0.25f), Primitives::CreateCylinder(0.12f, 0.6f, 16),
                    ROCKET_COLOR, Vector3(0.0f, 0.0f, 90.0f));

    // The body ends at x = 0.3, so the flame starts 0.05 beyond it. The quarter turn about y
    // swings the particle cone from +z to +x. In the rocket slot, which is turned by 180 degrees
    // about y, that side points to the rover's rear.
    GameObject& exhaust = ContentShapes::Child(holder, "Trail", Vector3(0.35f, 0.0f, 0.0f), Vector3(0.0f, 90.0f, 0.0f));
    auto* trail = exhaust.AddComponent<Engine::ParticleSystem>();
    // Without this the flame would burn as soon as the part is created; it now waits to be played
    // through trailParticle.
    trail->main.playOnAwake = false;
    trail->main.startLifetime = {0.3f, 0.5f};
    trail->main.startSpeed = {1.5f, 2.5f};
    trail->main.startSize = {0.1f, 0.2f};
    trail->main.startColorA = FLAME_COLOR;
    trail->main.startColorB = ROCKET_COLOR;
    // At 60 particles a second living at most 0.5 seconds, about 30 are alive at once, so the cap
    // does not thin the flame. Raising rate or lifetime beyond that margin needs a higher cap.
    trail->main.maxParticles = 64;
    trail->emission.rateOverTime = 60.0f;
    trail->shape.angle = 15.0f;
    trail->shape.radius = 0.05f;
    trail->overLifetime.endSize = 0.3f;
    trail->SetMaterial(ContentShapes::Paint(FLAME_COLOR));
    rocket->trailParticle = trail;
}

void BuildFan(GameObject& root) {
    auto* fanPart = root.AddComponent<FanBoosterBehavior>();
    GameObject& holder = BoosterBody(root, *fanPart, Vector3(0.5f, 0.4f, 0.5f),
                                     Primitives::CreateBox(Vector3(0.5f, 0.3f, 0.5f)), FAN_COLOR);
    // The blades hang under one pivot above the casing, so turning that single object turns both.
    // They are still entered in the part's visuals like the casing.
    GameObject& rotor = ContentShapes::Child(holder, "Rotor", Vector3(0.0f, 0.2f, 0.0f));
    for (int i = 0; i < 2; ++i)
        Visual(rotor, *fanPart, "Blade " + std::to_string(i), Primitives::CreateBox(Vector3(0.6f, 0.06f, 0.02f)),
               METAL_COLOR, Vector3(0.0f), Vector3(0.0f, 0.0f, 90.0f * static_cast<float>(i)));
    fanPart->fan = &rotor;
    // Two streak emitters sit left and right, 0.1 above the rotor.
    for (int i = 0; i < 2; ++i) {
        GameObject& streak =
            ContentShapes::Child(holder, "Streak " + std::to_string(i), Vector3(i == 0 ? -0.15f : 0.15f, 0.3f, 0.0f));
        auto* trail = streak.AddComponent<Engine::TrailRenderer>();
        trail->time = 0.3f;
        trail->startWidth = 0.05f;
        // A trail draws whenever its object moves, so it is kept off until the behaviour turns it
        // on; otherwise a mounted fan would leave streaks all along the track.
        trail->SetEmitting(false);
        fanPart->trails.emplace_back(trail);
    }
}

// Builds the clip and its state machine on the first call and returns the same shared object
// afterwards. It is const because a change would reach each pair of wings using it.
std::shared_ptr<const Engine::AnimatorController> FlappingController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        constexpr float length = RoverPartTemplates::FLAP_LENGTH;
        auto flap = std::make_shared<Engine::AnimationClip>("Flap");
        flap->SetLength(length);
        // One curve shape, mirrored by sign so the wings move symmetrically. The wings rise to 35
        // degrees by 0.05, sweep to -25 by 0.25, return by 0.35, sweep again until 0.55 and rest
        // at 0.6. In the part's own space 35 * sign lowers the outer tips; the wings slot is
        // upside down, so on the rover they are raised there and the sweep goes down.
        const auto wingCurve = [](float sign) {
            return Engine::AnimationCurve({{0.0f, 0.0f},
                                           {0.05f, 35.0f * sign},
                                           {0.25f, -25.0f * sign},
                                           {0.35f, 35.0f * sign},
                                           {0.55f, -25.0f * sign},
                                           {0.6f, 0.0f}});
        };
        // Paths start at the object with the Animator, which is the root, and must match the child
        // names given in BuildWings.
        flap->AddCurve("Rigidbody/LeftWing", Engine::AnimatedProperty::LocalEulerZ, wingCurve(1.0f));
        flap->AddCurve("Rigidbody/RightWing", Engine::AnimatedProperty::LocalEulerZ, wingCurve(-1.0f));
        // A whole turn over the clip, with the gears running against each other. Since 360 degrees
        // looks the same as 0, nothing jumps when the clip ends.
        flap->AddCurve("Rigidbody/FirstGear", Engine::AnimatedProperty::LocalEulerZ,
                       Engine::AnimationCurve::Linear(0.0f, 0.0f, length, 360.0f));
        flap->AddCurve("Rigidbody/SecondGear", Engine::AnimatedProperty::LocalEulerZ,
                       Engine::AnimationCurve::Linear(0.0f, 0.0f, length, -360.0f));
        // The events bracket the two sweeps and must stay on the curve's keys at 0.05, 0.25, 0.35
        // and 0.55. If a key moves without its event, the downstroke signals no longer match the
        // visible motion.
        flap->AddEvent(0.05f, "StartWingDown");
        flap->AddEvent(0.25f, "EndWingDown");
        flap->AddEvent(0.35f, "StartWingDown");
        flap->AddEvent(0.55f, "EndWingDown");
        // Placed just before the end at 0.6, so it still falls inside the clip.
        flap->AddEvent(0.58f, "IdleState");

        auto machine = std::make_shared<Engine::AnimatorController>();
        machine->AddParameter("Start", Engine::AnimatorParameterType::Trigger);
        machine->AddParameter("End", Engine::AnimatorParameterType::Trigger);
        const int idle = machine->AddState("Idle", nullptr);
        const int flapping = machine->AddState("Flap", flap);
        // A flap begins only on the Start trigger, while the way back needs no trigger and follows
        // from the exit time. Each Start therefore gives one run of the clip with its two strokes.
        machine->AddTransition(idle, flapping).When(Engine::AnimatorConditionMode::If, "Start");
        machine->AddTransition(flapping, idle).AtExitTime(1.0f);
        return std::shared_ptr<const Engine::AnimatorController>(std::move(machine));
    }();
    return controller;
}

void BuildWings(GameObject& root) {
    auto* wings = root.AddComponent<WingsBoosterBehavior>();
    wings->impulse = RoverPartTemplates::WINGS_IMPULSE;
    wings->force = RoverPartTemplates::WINGS_FORCE;
    // The collision and pick box is wider than the drawn casing of 0.4 because it has to cover the
    // wings: they are centred at 0.35 and 0.5 wide, so they reach 0.6 to either side, 1.2 in all.
    GameObject& holder = BoosterBody(root, *wings, Vector3(1.2f, 0.3f, 0.4f),
                                     Primitives::CreateBox(Vector3(0.4f, 0.2f, 0.4f)), METAL_COLOR);
    // The name is the animation target and side mirrors the position. The inner edge lies at 0.1,
    // within the casing's half width of 0.2, so no gap shows at the joint.
    const auto wing = [&](std::string name, float side) {
        return &Visual(holder, *wings, std::move(name), Primitives::CreateBox(Vector3(0.5f, 0.05f, 0.3f)), WING_COLOR,
                       Vector3(0.35f * side, 0.1f, 0.0f))
                    .GetGameObject();
    };
    wings->leftWing = wing("LeftWing", -1.0f);
    wings->rightWing = wing("RightWing", 1.0f);
    // The gears sit on the casing's camera side at z = -0.2 and are 0.1 thick, so half of that
    // stands out and their turning can be seen.
    const auto gear = [&](std::string name, float side) {
        return &Visual(holder, *wings, std::move(name), Primitives::CreateCylinder(0.06f, 0.1f, 10), METAL_COLOR,
                       Vector3(0.1f * side, 0.0f, -0.2f), Vector3(90.0f, 0.0f, 0.0f))
                    .GetGameObject();
    };
    wings->firstGear = gear("FirstGear", -1.0f);
    wings->secondGear = gear("SecondGear", 1.0f);
    // Must be on the root and not on the holder, since the clip's paths begin with "Rigidbody/".
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetController(FlappingController());
    // The flaps push the rover, so they keep time with the physics, not the frame rate.
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::AnimatePhysics);
    wings->animator = animator;
}

}  // namespace

// Has to run before a part is created by name. The names are string views and are turned into
// strings for the registry.
void RoverPartTemplates::Register() {
    Engine::Template::Register(std::string(BODY), BuildBody);
    Engine::Template::Register(std::string(WHEEL), BuildWheel);
    Engine::Template::Register(std::string(SPIKED_WHEEL), BuildSpikedWheel);
    Engine::Template::Register(std::string(ROCKET), BuildRocket);
    Engine::Template::Register(std::string(FAN), BuildFan);
    Engine::Template::Register(std::string(WINGS), BuildWings);
}

}  // namespace Kelvane
