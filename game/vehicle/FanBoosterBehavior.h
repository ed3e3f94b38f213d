#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Engine {
class GameObject;
class TrailRenderer;
}  // namespace Engine

namespace Kelvane {

// A fan: pushes along its up axis while on, kicks at a press when the last kick is long enough
// ago, and spins its rotor up and down.
class FanBoosterBehavior : public RoverPartBehavior {
public:
    // Authored.
    float force = 10.0f;
    float initialImpulseForce = 20.0f;
    // Spun about its local z axis.
    Engine::Handle<Engine::GameObject> fan;
    // Degrees per second.
    float maxAngularSpeed = 180.0f;
    float accelerationMultiplier = 0.5f;
    float fadeOffMultiplier = 0.1f;
    std::vector<Engine::Handle<Engine::TrailRenderer>> trails;
    // Seconds between kicks.
    float initialForceCooldown = 1.5f;

    bool IsActive() const { return isActive; }
    float FanSpeed() const { return fanSpeed; }

    void OnButtonPressed() override;
    void OnButtonReleased() override;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void SetTrailsEmitting(bool emitting);

    float fanSpeed = 0.0f;
    // On the clock of time since the scene was loaded.
    float lastTimeStarted = 0.0f;
    bool isActive = false;
};

}  // namespace Kelvane
