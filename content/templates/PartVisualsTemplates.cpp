/*
 * Builds small models of the rover parts and registers one builder per part. Visuals wraps a
 * drawing function such as Wheel or Fan in a builder that tags the root, draws into a scaled child
 * and puts a box collider on the root. The drawing functions work in mounted size and know nothing
 * of the shrinking, so the extent given beside each one in Register has to follow its geometry.
 * Nothing is drawn until a builder runs.
 */
#include "content/templates/PartVisualsTemplates.h"

#include <algorithm>
#include <cmath>

#include "content/templates/ContentShapes.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/PhysicsLayer.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Primitives;
using Engine::Vector3;
using S = ContentShapes;

namespace {

// Unqualified, BODY, ROCKET and FAN are colours here; the template names of the same spelling need
// RoverPartTemplates:: in front.
constexpr Color BODY{0.85f, 0.55f, 0.2f, 1.0f};
constexpr Color TYRE{0.15f, 0.15f, 0.17f, 1.0f};
constexpr Color METAL{0.7f, 0.72f, 0.75f, 1.0f};
constexpr Color ROCKET{0.8f, 0.15f, 0.12f, 1.0f};
constexpr Color FAN{0.2f, 0.45f, 0.85f, 1.0f};
constexpr Color WING{0.95f, 0.95f, 0.9f, 1.0f};

// Cylinders turned to face the camera, or to lie along x.
const Vector3 FACING(90.0f, 0.0f, 0.0f);
const Vector3 LYING(0.0f, 0.0f, 90.0f);

// The collider is a little larger than the model, so a finger near its edge still takes it.
constexpr float PICK_MARGIN = 1.25f;
constexpr int SPIKES = 6;

// Walks the children that exist at the time of the call, so it runs last in a builder; a child
// added afterwards is not reached.
void OnLayer(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) OnLayer(*child, layer);
}

// Builds a model of `extent` (world units, as mounted) with `draw` and shrinks it to SIZE;
// `tilt` turns a flat model towards the camera.
template <class Draw>
Engine::TemplateBuilder Visuals(Vector3 extent, Draw draw, Vector3 tilt = Vector3(0.0f)) {
    // Captured by value, because the builder is called after Visuals has returned.
    return [extent, draw, tilt](GameObject& root) {
        root.SetTag(std::string(PhysicsHelper::TAG_VISUALS));
        // The largest side sets one scale for all axes, which keeps the proportions: wings 1.2
        // wide get 0.22 / 1.2, about 0.18. At least one side must be above zero.
        const float scale = PartVisualsTemplates::SIZE / std::max({extent.x, extent.y, extent.z});
        GameObject& model = S::Child(root, "Model", Vector3(0.0f), tilt);
        model.GetTransform().SetLocalScale(Vector3(scale));
        draw(model);
        // The collider belongs to the root, which is neither scaled nor tilted, so the scale is
        // applied to its size here. Its largest side comes to 0.22 * 1.25 = 0.275.
        S::Solid(root, extent * scale * PICK_MARGIN, Vector3(0.0f));
        OnLayer(root, static_cast<int>(PhysicsLayer::Pickable));
    };
}

void Wheel(GameObject& model) {
    const float radius = RoverPartTemplates::WHEEL_RADIUS;
    S::Cylinder(model, "Tyre", radius, 0.25f, TYRE, Vector3(0.0f), FACING);
    // Deeper than the tyre, 0.3 against 0.25, so the hub stands out 0.025 on both faces.
    S::Box(model, "Hub", Vector3(radius, 0.08f, 0.3f), METAL);
}

void SpikedWheel(GameObject& model) {
    Wheel(model);
    const float radius = RoverPartTemplates::WHEEL_RADIUS;
    for (int i = 0; i < SPIKES; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / SPIKES;
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        // The long side of a spike is y, so a turn of degrees - 90 points it outwards: the first,
        // at 0 degrees, sits on +x and is turned by -90.
        S::Box(model, "Spike " + std::to_string(i), Vector3(0.06f, 0.12f, 0.2f), METAL,
               Vector3(std::cos(radians), std::sin(radians), 0.0f) * (radius + 0.05f),
               Vector3(0.0f, 0.0f, degrees - 90.0f));
    }
}

void Body(GameObject& model) { S::Box(model, "Body", Vector3(RoverPartTemplates::BODY_SIZE, 1.0f), BODY); }

void Rocket(GameObject& model) {
    S::Cylinder(model, "Tube", 0.12f, 0.6f, ROCKET, Vector3(0.0f), LYING);
    S::Drawn(model, "Nose", Primitives::CreateSphere(0.12f, 12, 8), S::Paint(ROCKET), Vector3(-0.3f, 0.0f, 0.0f));
    // The fins start 0.1 from the axis, inside the tube's radius of 0.12, so no gap shows.
    for (const float side : {-1.0f, 1.0f})
        S::Box(model, side < 0.0f ? "Lower Fin" : "Upper Fin", Vector3(0.2f, 0.1f, 0.04f), METAL,
               Vector3(0.25f, side * 0.15f, 0.0f));
}

void Fan(GameObject& model) {
    S::Box(model, "Housing", Vector3(0.5f, 0.3f, 0.5f), FAN);
    // Two bars crossed at 45 and 135 degrees, lying against the housing's face at z = -0.25.
    for (int i = 0; i < 2; ++i)
        S::Box(model, "Blade " + std::to_string(i), Vector3(0.6f, 0.06f, 0.02f), METAL, Vector3(0.0f, 0.2f, -0.26f),
               Vector3(0.0f, 0.0f, 45.0f + 90.0f * static_cast<float>(i)));
}

void Wings(GameObject& model) {
    S::Box(model, "Frame", Vector3(0.4f, 0.2f, 0.4f), METAL);
    // The side mirrors both offset and slope. Each wing runs from 0.1 to 0.6 before its turn, so
    // it overlaps the frame, which ends at 0.2.
    for (const float side : {-1.0f, 1.0f})
        S::Box(model, side < 0.0f ? "LeftWing" : "RightWing", Vector3(0.5f, 0.05f, 0.3f), WING,
               Vector3(0.35f * side, 0.1f, 0.0f), Vector3(0.0f, 0.0f, -15.0f * side));
}

}  // namespace

std::string PartVisualsTemplates::NameFor(std::string_view partTemplate) {
    return std::string(partTemplate) + " Visuals";
}

void PartVisualsTemplates::Register() {
    const float wheel = 2.0f * RoverPartTemplates::WHEEL_RADIUS;
    Engine::Template::Register(NameFor(RoverPartTemplates::BODY),
                               Visuals(Vector3(RoverPartTemplates::BODY_SIZE, 1.0f), Body));
    Engine::Template::Register(NameFor(RoverPartTemplates::WHEEL), Visuals(Vector3(wheel, wheel, 0.3f), Wheel));
    // A spike's centre is 0.05 beyond the tyre and its half length is 0.06, which adds 0.11 at
    // either end of the diameter.
    Engine::Template::Register(NameFor(RoverPartTemplates::SPIKED_WHEEL),
                               Visuals(Vector3(wheel + 0.22f, wheel + 0.22f, 0.3f), SpikedWheel));
    Engine::Template::Register(NameFor(RoverPartTemplates::ROCKET), Visuals(Vector3(0.74f, 0.4f, 0.26f), Rocket));
    Engine::Template::Register(NameFor(RoverPartTemplates::FAN), Visuals(Vector3(0.6f, 0.5f, 0.54f), Fan));
    Engine::Template::Register(NameFor(RoverPartTemplates::WINGS),
                               Visuals(Vector3(1.2f, 0.4f, 0.4f), Wings, Vector3(-40.0f, 0.0f, 0.0f)));
}

}  // namespace Kelvane
