#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

// Flapping wings: the authored animation's events push the rover on each downstroke, and the
// wings lift it while they flap.
class WingsBoosterBehavior : public RoverPartBehavior {
public:
    static inline const int32_t START_TRIGGER = Engine::Animator::StringToHash("Start");
    static inline const int32_t END_TRIGGER = Engine::Animator::StringToHash("End");
    // World up, independent of the rover's mass and tilt.
    static constexpr float LIFT = 3.0f;
    // How much of the right axis tilts the downstroke push.
    static constexpr float DOWNSTROKE_TILT = 0.25f;

    // Authored; animated, not read.
    Engine::Handle<Engine::GameObject> leftWing;
    Engine::Handle<Engine::GameObject> rightWing;
    Engine::Handle<Engine::GameObject> firstGear;
    Engine::Handle<Engine::GameObject> secondGear;
    // Authored.
    float impulse = 0.0f;
    float force = 0.0f;
    Engine::Handle<Engine::Animator> animator;

    bool IsActive() const { return isActive; }
    bool IsForceActive() const { return isForceActive; }

    void OnButtonPressed() override;
    // Animation events: start and end of a downstroke, back at rest.
    void StartWingDown();
    void EndWingDown();
    void IdleState();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(std::string_view functionName);

    bool isActive = false;
    bool isForceActive = false;
    Engine::EventToken animationEventToken;
};

}  // namespace Kelvane
