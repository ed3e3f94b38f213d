#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace Kelvane {

// The game camera: start pose while building, follows the rover while it runs.
class CameraController : public Engine::Component {
public:
    static constexpr float BASE_FIELD_OF_VIEW = 60.0f;
    static constexpr float FIELD_OF_VIEW_PER_OFFSET = 40.0f;

    // The camera component of the controller's object.
    static Engine::Camera* MainCamera();
    // The speed-dependent offset multiplier; the field of view widens with it.
    static void SetOffset(float value);
    static float OffsetMultiplier() { return offsetMultiplier; }

protected:
    void Awake() override;

private:
    static Engine::Handle<Engine::Camera> mainCamera;
    static float offsetMultiplier;
};

}  // namespace Kelvane
