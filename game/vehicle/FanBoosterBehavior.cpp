/*
 * Pushes the rover with a fan and spins its rotor. A press or release sets isActive and the
 * trails, and a press may add a kick; FixedUpdate then reads the flag to push steadily and to ease
 * fanSpeed, which turns the rotor.
 */
#include "game/vehicle/FanBoosterBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

void FanBoosterBehavior::OnButtonPressed() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    isActive = true;
    const float now = Engine::Time::TimeSinceLevelLoad();
    // With the last kick at 4.0 and a cooldown of 1.5, a press at 5.0 only starts the steady push,
    // while one at 5.6 kicks again.
    if (now > lastTimeStarted + initialForceCooldown) {
        rover->AddForce(Engine::Vector2(GetTransform().Up()) * initialImpulseForce, ForcePosition(),
                        Engine::ForceMode2D::Impulse);
        lastTimeStarted = now;
    }
    SetTrailsEmitting(true);
}

void FanBoosterBehavior::OnButtonReleased() {
    isActive = false;
    SetTrailsEmitting(false);
}

void FanBoosterBehavior::FixedUpdate() {
    const float step = Engine::Time::DeltaTime();
    if (isActive) {
        if (RoverBehavior* rover = Master())
            rover->AddForce(Engine::Vector2(GetTransform().Up()) * force, ForcePosition(), Engine::ForceMode2D::Force);
        // Closes a share of the gap each step: at the defaults and a step of 0.02 the share is
        // 0.01, so from rest the speed becomes 1.8. Clamp01 keeps a long step from overshooting.
        if (fanSpeed != maxAngularSpeed)
            fanSpeed += (maxAngularSpeed - fanSpeed) * Engine::Mathf::Clamp01(accelerationMultiplier * step);
    } else if (fanSpeed != 0.0f) {
        // The default multiplier is a fifth of the spin-up one, so the rotor coasts on after
        // release.
        fanSpeed += (0.0f - fanSpeed) * Engine::Mathf::Clamp01(fadeOffMultiplier * step);
    }
    if (fanSpeed == 0.0f) return;
    if (Engine::GameObject* rotor = fan.Get()) {
        Engine::Transform& node = rotor->GetTransform();
        node.SetLocalRotation(node.LocalRotation() *
                              Engine::Quat::AngleAxis(fanSpeed * step, Engine::Vector3(0.0f, 0.0f, 1.0f)));
    }
}

void FanBoosterBehavior::OnDisable() {
    isActive = false;
    fanSpeed = 0.0f;
    SetTrailsEmitting(false);
}

void FanBoosterBehavior::SetTrailsEmitting(bool emitting) {
    for (const Engine::Handle<Engine::TrailRenderer>& handle : trails)
        if (Engine::TrailRenderer* trail = handle.Get()) trail->SetEmitting(emitting);
}

}  // namespace Kelvane
