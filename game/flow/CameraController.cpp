#include "game/flow/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Kelvane {

Engine::Handle<Engine::Camera> CameraController::mainCamera;
float CameraController::offsetMultiplier = 1.0f;

Engine::Camera* CameraController::MainCamera() { return mainCamera.Get(); }

void CameraController::Awake() {
    mainCamera = GetComponent<Engine::Camera>();
    offsetMultiplier = 1.0f;
}

void CameraController::SetOffset(float value) {
    offsetMultiplier = value;
    if (Engine::Camera* camera = mainCamera.Get())
        camera->SetFieldOfView(BASE_FIELD_OF_VIEW + (value - 1.0f) * FIELD_OF_VIEW_PER_OFFSET);
}

}  // namespace Kelvane
