/*
 * Binds two camera properties to the generic property case, which calls the getter once when it is
 * built and the setter at each step and on completion. Blending is unclamped, so an overshooting
 * easing passes the target on its way.
 */
#pragma once

#include "engine/render/Camera.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for cameras: orthographic size and field of view.
class CameraTweenCases {
    using Camera = Engine::Camera;

public:
    using CameraSize = PropertyTweenCase<
        Camera, PropertyAccess::Member<Camera, float, &Camera::OrthographicSize, &Camera::SetOrthographicSize>>;
    using CameraFOV =
        PropertyTweenCase<Camera, PropertyAccess::Member<Camera, float, &Camera::FieldOfView, &Camera::SetFieldOfView>>;

    // The target is an absolute size, not a factor: 5 ends at 5 whatever the size was.
    static TweenCaseHandle DOSize(Camera& tweenObject, float resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // Vertical field of view in degrees.
    static TweenCaseHandle DOFieldOfView(Camera& tweenObject, float resultValue, float time, float delay = 0.0f,
                                         bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
