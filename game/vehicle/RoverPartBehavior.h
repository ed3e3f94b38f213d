#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class Collider;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Kelvane {

class RoverBehavior;
class RoverPart;
class SnapPoint;

// A part as mounted on the rover: attach and detach animations, breaking away in a crash, the
// part button hooks and the layer of its visuals. Parts without special behaviour use it as is.
class RoverPartBehavior : public Engine::Component {
public:
    static constexpr float SPAWN_DURATION = 0.4f;
    static constexpr float DISSAPEAR_DURATION = 0.4f;
    // How far below the slot, along its up axis, the part starts popping out.
    static constexpr float SPAWN_DEPTH = 0.2f;
    static constexpr float EXPLOSION_FORCE = 2.0f;

    // Authored. The rigid body sits on a child of the root, so a crash can set it free.
    Engine::Handle<Engine::Rigidbody2D> rigidbodyRef;
    Engine::AnimationCurve partSpawnCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve partDissapearCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Handle<Engine::Collider> pickableCollidier;
    std::vector<Engine::Handle<Engine::GameObject>> visualsObjects;

    RoverBehavior* Master() const;
    const RoverPart* Data() const { return data; }
    Kelvane::SnapPoint* SnapPoint() const;
    Engine::Rigidbody2D* RigidbodyRef() const;

    // Attaches the part to `master` as `data` on `point` (none for the body). The rover has
    // made the part its child already.
    virtual void Connect(const RoverPart& data, RoverBehavior& master, Kelvane::SnapPoint* point);
    // Detaches from the rover and hides the part, at once or shrinking.
    virtual void Disconect(bool immediately);
    virtual void OnButtonPressed() {}
    virtual void OnButtonReleased() {}
    virtual void OnButtonClick() {}
    // Breaks the part away from the rover (crash).
    virtual void Explode();

    void SetLayer(int32_t layer);
    void DisablePickableCollider();

protected:
    // The creation hook: records the rigid body's authored pose.
    void Awake() override;

    // Where boosters push: the slot's force point, else the part itself.
    Engine::Vector2 ForcePosition() const;

private:
    void KillAttachTweens();

    Engine::Handle<RoverBehavior> master;
    const RoverPart* data = nullptr;
    Engine::Handle<Kelvane::SnapPoint> snapPoint;
    Engine::Vector3 rigidbodyStartPosition{0.0f};
    Engine::Quaternion rigidbodyStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Handle<Engine::Transform> rigidbodyParent;
    TweenCaseHandle spawnScaleCase;
    TweenCaseHandle spawnMoveCase;
    TweenCaseHandle dissapearCase;
};

}  // namespace Kelvane
