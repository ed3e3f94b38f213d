#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Engine {
class Collider2D;
class MeshRenderer;
class WheelJoint2D;
}  // namespace Engine

namespace Kelvane {

// A wheel held at its slot by a sprung joint; on the ground it pushes the rover along the
// rover's own right axis, and its suspension stiffens with speed.
class WheelPartBehavior : public RoverPartBehavior {
public:
    static constexpr float RESTING_DAMPING_RATIO = 0.7f;
    static constexpr float RESTING_FREQUENCY = 20.0f;
    static constexpr float EXTRA_DAMPING_RATIO = 0.3f;
    static constexpr float EXTRA_FREQUENCY = 100.0f;
    // The squared speed at which the suspension is fully stiff.
    static constexpr float STIFF_SPEED_SQUARED = 200.0f;

    // Authored.
    Engine::Handle<Engine::WheelJoint2D> wheelJoint;
    Engine::Handle<Engine::MeshRenderer> rendererRef;
    // Drive force while the wheel touches the ground.
    float force = 0.0f;
    Engine::Handle<Engine::Collider2D> colliderRef;

    void Connect(const RoverPart& data, RoverBehavior& master, Kelvane::SnapPoint* point) override;
    void Disconect(bool immediately) override;
    void Explode() override;
    // Once per physics step while the rover runs, before the rover's own force step.
    virtual void DriveUpdate();

    static int32_t GetLayerMask(int32_t layer);
};

}  // namespace Kelvane
