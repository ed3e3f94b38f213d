#pragma once

#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"
#include "game/vehicle/WheelPartBehavior.h"

namespace Engine {
class CircleCollider2D;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// A wheel with spikes: while its button is held and the ground is near, it presses the rover
// onto the surface under the wheel.
class SpikedWheelsPart : public WheelPartBehavior {
public:
    static constexpr float SPIKES_DURATION = 0.5f;
    // The ground is looked for within this many wheel radii of the part.
    static constexpr float GRIP_REACH = 1.6f;
    static constexpr float GRIP_BASE_FORCE = 10.0f;
    static constexpr float GRIP_SPEED_FACTOR = 0.5f;

    // Authored.
    Engine::Handle<Engine::GameObject> spikes;

    bool IsPressed() const { return isPressed; }

    void OnButtonPressed() override;
    void OnButtonReleased() override;
    void DriveUpdate() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HideSpikesNow();

    Engine::Handle<Engine::CircleCollider2D> circleCollider;
    bool isPressed = false;
    TweenCaseHandle spikesCase;
};

}  // namespace Kelvane
