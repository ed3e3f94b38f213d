/*
 * Turns a button press into thrust: one impulse at once, a steady force at each physics step while
 * isActive holds, then a spell of reduced drag on the rover. The pushes go through the rover's
 * force queue, which takes nothing while the rover is not running.
 */
#include "game/vehicle/RocketBoosterBehavior.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tween/Tween.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

void RocketBoosterBehavior::OnButtonPressed() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    isActive = true;
    if (Engine::ParticleSystem* trail = trailParticle.Get()) trail->Play();
    rover->AddForce(-Engine::Vector2(GetTransform().Right()) * impulse, ForcePosition(), Engine::ForceMode2D::Impulse);
    // Each press runs its own timers; they act only while the rocket is still attached.
    Tween::DelayedCall(*this, BURN_DURATION, [this] {
        RoverBehavior* attached = Master();
        if (!attached) return;
        StopTrail();
        isActive = false;
        attached->SetAirResistanceMult(GLIDE_AIR_RESISTANCE);
        // Started from inside the burn timer, so drag returns to normal 2 + 1 = 3 seconds after
        // the press.
        Tween::DelayedCall(*this, GLIDE_DURATION, [this] {
            if (RoverBehavior* gliding = Master()) gliding->SetAirResistanceMult(1.0f);
        });
    });
}

void RocketBoosterBehavior::FixedUpdate() {
    if (!isActive) return;
    if (RoverBehavior* rover = Master())
        rover->AddForce(-Engine::Vector2(GetTransform().Right()) * force, ForcePosition(), Engine::ForceMode2D::Force);
}

void RocketBoosterBehavior::OnDisable() {
    isActive = false;
    StopTrail();
    // A part already detached has no master; the multiplier then stays as it is until Drive sets
    // it to 1.
    if (RoverBehavior* rover = Master()) rover->SetAirResistanceMult(1.0f);
}

void RocketBoosterBehavior::StopTrail() {
    // Particles already emitted live on.
    if (Engine::ParticleSystem* trail = trailParticle.Get())
        trail->Stop(Engine::ParticleSystem::StopBehavior::StopEmitting);
}

}  // namespace Kelvane
