/*
 * Turns a button press and the animation's events into forces on the rover. The press fires the
 * start trigger and sets isActive; StartWingDown then gives one impulse and sets isForceActive,
 * EndWingDown clears that flag and IdleState clears isActive. FixedUpdate reads both flags in each
 * physics step and adds the steady push and the lift accordingly.
 */
#include "game/vehicle/WingsBoosterBehavior.h"

#include "engine/core/Transform.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

using Engine::Vector3;

namespace {

Vector3 NormalizedOrZero(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

}  // namespace

void WingsBoosterBehavior::Awake() {
    RoverPartBehavior::Awake();
    isActive = false;
    isForceActive = false;
    if (Engine::Animator* flapping = animator.Get())
        animationEventToken =
            flapping->animationEvent.Subscribe([this](std::string_view name) { OnAnimationEvent(name); });
}

// The subscribed lambda holds a bare this, so the subscription must not outlive the part.
void WingsBoosterBehavior::OnDestroy() {
    if (Engine::Animator* flapping = animator.Get()) flapping->animationEvent.Unsubscribe(animationEventToken);
}

void WingsBoosterBehavior::OnAnimationEvent(std::string_view functionName) {
    if (functionName == "StartWingDown")
        StartWingDown();
    else if (functionName == "EndWingDown")
        EndWingDown();
    else if (functionName == "IdleState")
        IdleState();
}

void WingsBoosterBehavior::OnButtonPressed() {
    if (Engine::Animator* flapping = animator.Get()) flapping->SetTrigger(START_TRIGGER);
    isActive = true;
}

void WingsBoosterBehavior::StartWingDown() {
    const Engine::Transform& node = GetTransform();
    const Vector3 direction = NormalizedOrZero(node.Up() + node.Right());
    // The push runs against the wing's up-right diagonal: unrotated, the direction is about (0.71,
    // 0.71) and the impulse points down and left.
    if (RoverBehavior* rover = Master())
        rover->AddForce(-Engine::Vector2(direction) * impulse, Engine::ForceMode2D::Impulse);
    isForceActive = true;
}

void WingsBoosterBehavior::EndWingDown() { isForceActive = false; }

void WingsBoosterBehavior::IdleState() { isActive = false; }

void WingsBoosterBehavior::FixedUpdate() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    if (isForceActive) {
        const Engine::Transform& node = GetTransform();
        // Unrotated, this is about (0.24, 0.97), so the steady push points mostly downwards.
        const Vector3 direction = NormalizedOrZero(node.Up() + DOWNSTROKE_TILT * node.Right());
        rover->AddForce(-Engine::Vector2(direction) * force, Engine::ForceMode2D::Force);
    }
    if (isActive) rover->AddForce(Engine::Vector2(0.0f, LIFT), Engine::ForceMode2D::Force);
}

// Disabling in mid-flap must not leave forces waiting for the next enable.
void WingsBoosterBehavior::OnDisable() {
    isActive = false;
    isForceActive = false;
}

}  // namespace Kelvane
