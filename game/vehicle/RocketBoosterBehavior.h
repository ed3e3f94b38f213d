#pragma once

#include "engine/core/Object.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelvane {

// A rocket: a kick and a two-second burn along its -right axis, then a short glide in which
// the rover meets less air drag.
class RocketBoosterBehavior : public RoverPartBehavior {
public:
    static constexpr float BURN_DURATION = 2.0f;
    static constexpr float GLIDE_DURATION = 1.0f;
    static constexpr float GLIDE_AIR_RESISTANCE = 0.3f;

    // Authored.
    float force = 0.0f;
    float impulse = 0.0f;
    Engine::Handle<Engine::ParticleSystem> trailParticle;

    // Burning.
    bool IsActive() const { return isActive; }

    void OnButtonPressed() override;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void StopTrail();

    bool isActive = false;
};

}  // namespace Kelvane
