/*
 * Hands each request to StartCase with the alpha case or the whole-colour case. The starting
 * colour or alpha is read while the case is being built, so later changes do not move it.
 */
#include "framework/tween/GraphicTweenCases.h"

namespace Kelvane {

TweenCaseHandle GraphicTweenCases::DOFade(Graphic& tweenObject, float resultValue, float time, float delay,
                                          bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<Fade>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle GraphicTweenCases::DOColor(Graphic& tweenObject, Engine::Color resultValue, float time, float delay,
                                           bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<GraphicColor>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
