#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "framework/tween/TweenHandle.h"
#include "game/vehicle/ForceData.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Kelvane {

class BodyPartBehavior;
class RoverPart;
class RoverPartBehavior;
class SnapPoint;
class UIGame;
class WheelPartBehavior;

// The rover in play: it takes the level's body and its open snap points, mounts parts during
// the build, launches, runs its own force model every physics step while it runs (wheel
// drive, air drag, gravity, spin damping, queued forces), follows the depth of the strip under
// it, widens the camera with speed, and ends the run at the finish or in a crash on the floor.
class RoverBehavior : public Engine::Component {
public:
    static constexpr float LAUNCH_IMPULSE = 5.0f;
    static constexpr float GROUND_SEARCH_RADIUS = 2.0f;
    static constexpr float FINISH_GLIDE_DURATION = 0.5f;
    // Squared speed at which the camera is widest, and how much wider it gets.
    static constexpr float CAMERA_SPEED_SQUARED = 200.0f;
    static constexpr float CAMERA_EXTRA_OFFSET = 0.1f;
    // Enough room for drag, gravity and a push from every part of a full body.
    static constexpr size_t FORCE_QUEUE_CAPACITY = 32;

    // Authored.
    float airResistanceMultiplier = 0.1f;
    float torqueResistanceMultiplier = 0.1f;
    Engine::Handle<UIGame> gameUI;

    Engine::Rigidbody2D* RigidbodyRef() const { return rigidbodyRef.Get(); }
    BodyPartBehavior* Body() const;
    const std::vector<Engine::Handle<WheelPartBehavior>>& Wheels() const { return wheels; }
    const std::vector<Engine::Handle<RoverPartBehavior>>& Parts() const { return parts; }
    const std::vector<Engine::Handle<SnapPoint>>& AvailableSnapPoints() const { return availableSnapPoints; }
    // From launch until the finish or the next reset.
    bool IsRunning() const { return isRunning; }
    Engine::Vector2 Gravity() const { return gravity; }
    // The last nearest point found on a ground strip.
    Engine::Vector3 Nearest() const { return nearest; }
    float AirResistanceMult() const { return airResistanceMult; }
    void SetAirResistanceMult(float value) { airResistanceMult = value; }
    // Forces waiting for the next force step, in queue order.
    std::span<const ForceData> QueuedForces() const { return forces; }

    void SetBody(BodyPartBehavior& bodyPart, const RoverPart& data, std::span<const int32_t> activeSlots);
    // Mounts a part the player dropped on `snap`; null when its pool gives none.
    RoverPartBehavior* PlacePart(const RoverPart& partData, SnapPoint& snap);
    // Mounts a part the level places itself; the player cannot take it off.
    void PlacePartPermanent(const RoverPart& partData, int32_t pointId);
    // Forgets a part that detaches itself.
    void Disconect(RoverPartBehavior& part);
    void Drive();
    // Queue a force for the next force step, at the centre of mass or at a world position.
    // Nothing is queued while the rover is not running.
    void AddForce(Engine::Vector2 force, Engine::ForceMode2D mode);
    void AddForce(Engine::Vector2 force, Engine::Vector2 position, Engine::ForceMode2D mode);
    void Finish(Engine::Transform& finishPoint);
    void ResetRover();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Crash();
    void MountPart(RoverPartBehavior& part, const RoverPart& partData, SnapPoint& snap);
    void SetSimulated(bool simulated);
    void ApplyForces();
    void FollowGroundDepth();

    Engine::Handle<Engine::Rigidbody2D> rigidbodyRef;
    Engine::Handle<BodyPartBehavior> body;
    std::vector<Engine::Handle<WheelPartBehavior>> wheels;
    std::vector<Engine::Handle<RoverPartBehavior>> parts;
    bool isRunning = false;
    // Set by the crash of the current run: a run crashes once and never finishes after it.
    bool isCrashed = false;
    Engine::Vector2 gravity{0.0f, -9.81f};
    Engine::Vector3 nearest{0.0f};
    std::vector<Engine::Handle<SnapPoint>> availableSnapPoints;
    std::vector<ForceData> forces;
    float airResistanceMult = 1.0f;
    TweenCaseHandle finishMoveCase;
    TweenCaseHandle finishRotateCase;
};

}  // namespace Kelvane
