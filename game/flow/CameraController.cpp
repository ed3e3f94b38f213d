/*
 * Moves the game camera between a fixed start pose and a smoothed follow of a target, with all
 * state static so that callers need no instance. Awake caches the camera and Start copies the
 * poses chosen for the screen, both of which ResetLevel and Follow depend on. Follow sets the
 * target and starts a tween that moves the offsets toward the authored ones, and each FixedUpdate
 * then steps the camera toward target plus offset. SetOffset and DoOffset stretch that positional
 * offset.
 */
#include "game/flow/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

using Engine::Vector3;

Engine::Handle<CameraController> CameraController::instance;
Engine::Handle<Engine::Camera> CameraController::mainCamera;
Engine::Handle<Engine::GameObject> CameraController::target;
Vector3 CameraController::offset{0.0f};
Vector3 CameraController::rotationOffset{0.0f};
float CameraController::offsetMultiplier = 1.0f;
float CameraController::authoredFieldOfView = CameraController::BASE_FIELD_OF_VIEW;
Wainshop::AspectRatioSettings CameraController::aspectSettings;
TweenCaseHandle CameraController::offsetCase;

namespace {

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

// The desired angle moved by whole turns so that the step goes the short way round.
float NearestTurn(float current, float desired) {
    if (current - desired > 180.0f) return desired + 360.0f;
    if (current - desired < -180.0f) return desired - 360.0f;
    return desired;
}

}  // namespace

void CameraController::Awake() {
    instance = this;
    mainCamera = GetComponent<Engine::Camera>();
    // Read before SetOffset can overwrite the camera's value, so that ResetLevel can restore it.
    if (const Engine::Camera* camera = mainCamera.Get()) authoredFieldOfView = camera->FieldOfView();
    offsetMultiplier = 1.0f;
}

void CameraController::Start() { aspectSettings = Wainshop::CameraAspectSetuper::CurrentSettings(); }

Engine::Camera* CameraController::MainCamera() { return mainCamera.Get(); }

Engine::GameObject* CameraController::Target() { return target.Get(); }

void CameraController::ResetLevel() {
    // Without a target FixedUpdate does nothing, so the start pose set below stays put.
    target = nullptr;
    offsetMultiplier = 1.0f;
    if (Engine::Camera* camera = mainCamera.Get()) {
        camera->SetFieldOfView(authoredFieldOfView);
        Engine::Transform& node = camera->GetTransform();
        node.SetPosition(aspectSettings.startPosition);
        node.SetEulerAngles(aspectSettings.startRotation);
    }
}

void CameraController::Follow(Engine::GameObject& followed) {
    target = &followed;
    const Engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const Engine::Transform& node = camera->GetTransform();
    const Engine::Transform& followedNode = followed.GetTransform();
    const Vector3 startOffset = node.Position() - followedNode.Position();
    const Vector3 startRotationOffset = node.EulerAngles() - followedNode.EulerAngles();
    // Starting from the present difference keeps the camera from jumping: with a multiplier of 1,
    // the first desired position is where it already stands.
    offset = startOffset;
    rotationOffset = startRotationOffset;

    // The start offsets are captured by value because the tween calls back after this method has
    // returned.
    const TweenCaseHandle blend =
        Tween::DoFloat(0.0f, 1.0f, FOLLOW_BLEND_DURATION, [startOffset, startRotationOffset](float value) {
            const float v = Engine::Mathf::Clamp01(value);
            offset = Lerp(startOffset, aspectSettings.targetOffset, v);
            rotationOffset = Lerp(startRotationOffset, aspectSettings.targetRotationOffset, v);
        });
    if (TweenCase* running = blend.Get()) running->SetEasing(Ease::Type::SineInOut);
}

void CameraController::FixedUpdate() {
    const Engine::GameObject* followed = target.Get();
    if (!followed) return;
    if (Engine::Camera* camera = mainCamera.Get()) FollowStep(camera->GetTransform(), followed->GetTransform());
}

// Each step halves the remaining distance, so a gap of 8 becomes 4, then 2, then 1. The multiplier
// scales the positional offset only, not the rotation.
void CameraController::FollowStep(Engine::Transform& node, const Engine::Transform& followed) {
    const Vector3 position = node.Position();
    const Vector3 desiredPosition = followed.Position() + offset * offsetMultiplier;
    node.SetPosition(Lerp(position, desiredPosition, FOLLOW_SHARPNESS));

    const Vector3 angles = node.EulerAngles();
    const Vector3 desiredAngles = followed.EulerAngles() + rotationOffset;
    const auto turn = [&](int axis) {
        return Engine::Mathf::LerpUnclamped(angles[axis], NearestTurn(angles[axis], desiredAngles[axis]),
                                            FOLLOW_SHARPNESS);
    };
    node.SetEulerAngles(Vector3(turn(0), turn(1), 0.0f));
}

// A value of 1 gives the base 60 degrees, and 1.25 gives 60 + 0.25 * 40 = 70.
void CameraController::SetOffset(float value) {
    offsetMultiplier = value;
    if (Engine::Camera* camera = mainCamera.Get())
        camera->SetFieldOfView(BASE_FIELD_OF_VIEW + (value - 1.0f) * FIELD_OF_VIEW_PER_OFFSET);
}

// Tweens the multiplier alone and leaves the field of view as it is. The earlier tween is stopped
// first, or both would write the same value.
void CameraController::DoOffset(float value, float duration) {
    TweenExtensions::KillActive(offsetCase);
    offsetCase =
        Tween::DoFloat(offsetMultiplier, value, duration, [](float multiplier) { offsetMultiplier = multiplier; });
}

}  // namespace Kelvane
