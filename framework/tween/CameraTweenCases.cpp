/*
 * Passes each camera request to StartCase with the case type that fits it. The case reads the
 * camera's current value as it is built, so the starting point is fixed before any delay.
 */
#include "framework/tween/CameraTweenCases.h"

namespace Kelvane {

TweenCaseHandle CameraTweenCases::DOSize(Camera& tweenObject, float resultValue, float time, float delay,
                                         bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<CameraSize>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle CameraTweenCases::DOFieldOfView(Camera& tweenObject, float resultValue, float time, float delay,
                                                bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<CameraFOV>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
