/*
 * A wheel whose button extends spikes and, while held near the ground, presses the rover down. The
 * button handlers animate the spikes and set isPressed, which DriveUpdate reads on each call to
 * decide whether to apply force. Both handlers and HideSpikesNow share spikesCase and stop its
 * tween before changing the scale.
 */
#include "game/vehicle/SpikedWheelsPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenExtensions.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {
namespace {

// Flat along x and y: the spikes are retracted and invisible.
const Engine::Vector3 RETRACTED_SCALE(0.0f, 0.0f, 1.0f);

}  // namespace

void SpikedWheelsPart::Awake() {
    WheelPartBehavior::Awake();
    // The cast yields null for a collider of another shape; the spikes then still move, but
    // DriveUpdate adds no grip.
    circleCollider = dynamic_cast<Engine::CircleCollider2D*>(colliderRef.Get());
    HideSpikesNow();
}

// Clears the pressed state too, so a wheel disabled in mid-press does not come back gripping.
void SpikedWheelsPart::OnDisable() { HideSpikesNow(); }

void SpikedWheelsPart::HideSpikesNow() {
    TweenExtensions::KillActive(spikesCase);
    if (Engine::GameObject* spikesObject = spikes.Get()) spikesObject->GetTransform().SetLocalScale(RETRACTED_SCALE);
    isPressed = false;
}

void SpikedWheelsPart::OnButtonPressed() {
    TweenExtensions::KillActive(spikesCase);
    if (Engine::GameObject* spikesObject = spikes.Get())
        spikesCase = TransformTweenCases::DOScale(spikesObject->GetTransform(), 1.0f, SPIKES_DURATION);
    // Set at once, so grip can start before the spikes are fully out.
    isPressed = true;
}

void SpikedWheelsPart::OnButtonReleased() {
    TweenExtensions::KillActive(spikesCase);
    if (Engine::GameObject* spikesObject = spikes.Get())
        spikesCase = TransformTweenCases::DOScale(spikesObject->GetTransform(), RETRACTED_SCALE, SPIKES_DURATION);
    isPressed = false;
}

void SpikedWheelsPart::DriveUpdate() {
    WheelPartBehavior::DriveUpdate();
    if (!isPressed) return;
    // Without a circle there is no radius to reach the ground with.
    const Engine::CircleCollider2D* circle = circleCollider.Get();
    RoverBehavior* rover = Master();
    Engine::Rigidbody2D* roverBody = rover ? rover->RigidbodyRef() : nullptr;
    if (!circle || !roverBody) return;
    const Engine::Transform& node = GetTransform();
    const Engine::Vector2 position(node.Position());
    if (!Engine::Physics2D::OverlapCircle(position, GRIP_REACH * circle->Radius(),
                                          PhysicsHelper::GetLayerMask(PhysicsLayer::Ground)))
        return;
    const Engine::Vector2 velocity = roverBody->Velocity();
    // The dot product is the squared speed: at speed 4 the force is 16 times the factor plus the
    // base, and at rest the base alone.
    const float magnitude = glm::dot(velocity, velocity) * GRIP_SPEED_FACTOR + GRIP_BASE_FORCE;
    // Pushes along the wheel's own down direction, at the wheel's position, so an off-centre wheel
    // also turns the body.
    roverBody->AddForceAtPosition(-Engine::Vector2(node.Up()) * magnitude, position, Engine::ForceMode2D::Force);
}

}  // namespace Kelvane
