/*
 * Starts a fill tween from the amount the image has at the call, before any delay has passed.
 */
#include "framework/tween/ImageTweenCases.h"

namespace Kelvane {

TweenCaseHandle ImageTweenCases::DOFillAmount(Image& tweenObject, float resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<ImageFill>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
