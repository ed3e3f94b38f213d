#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"
#include "game/flow/CameraAspectSetuper.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// The game camera: start pose while building, follows the rover while it runs.
class CameraController : public Engine::Component {
public:
    static constexpr float BASE_FIELD_OF_VIEW = 60.0f;
    static constexpr float FIELD_OF_VIEW_PER_OFFSET = 40.0f;
    // The blend from the start offset to the follow offset.
    static constexpr float FOLLOW_BLEND_DURATION = 1.0f;
    // The share of the remaining distance closed in each physics step.
    static constexpr float FOLLOW_SHARPNESS = 0.5f;

    static CameraController* Instance() { return instance.Get(); }
    // The camera component of the controller's object.
    static Engine::Camera* MainCamera();
    // What the camera follows; null while building.
    static Engine::GameObject* Target();
    // No target; back to the start pose and the authored field of view.
    static void ResetLevel();
    static void Follow(Engine::GameObject& target);
    // The speed-dependent offset multiplier; the field of view widens with it.
    static void SetOffset(float value);
    static void DoOffset(float value, float duration);
    static float OffsetMultiplier() { return offsetMultiplier; }
    static Engine::Vector3 Offset() { return offset; }
    static Engine::Vector3 RotationOffset() { return rotationOffset; }
    static const Wainshop::AspectRatioSettings& AspectSettings() { return aspectSettings; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    // Half way to the target's pose, the roll held at zero.
    static void FollowStep(Engine::Transform& node, const Engine::Transform& target);

    static Engine::Handle<CameraController> instance;
    static Engine::Handle<Engine::Camera> mainCamera;
    static Engine::Handle<Engine::GameObject> target;
    static Engine::Vector3 offset;
    static Engine::Vector3 rotationOffset;
    static float offsetMultiplier;
    static float authoredFieldOfView;
    static Wainshop::AspectRatioSettings aspectSettings;
    static TweenCaseHandle offsetCase;
};

}  // namespace Kelvane
