/*
 * Starts tweens on canvas groups, layout elements and scroll views. Each builder only chooses the
 * case type for its property and forwards everything to StartCase, so these functions hold no
 * state. The handle they return is weak: keeping it does not keep the case alive.
 */
#include "framework/tween/UITweenCases.h"

namespace Kelvane {

TweenCaseHandle UITweenCases::DOFade(CanvasGroup& tweenObject, float resultValue, float time, float delay,
                                     bool unscaledTime, UpdateMethod updateMethod) {
    // StartCase takes the timing before the target and value, unlike the builder. Time, delay and
    // resultValue are all floats, so mixing them up still compiles.
    return StartCase<CanvasGroupFade>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle UITweenCases::DOPreferredHeight(LayoutElement& tweenObject, float resultValue, float time, float delay,
                                                bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<LayoutElementPrefferedHeight>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle UITweenCases::DOHorizontalNormalizedPos(ScrollRect& tweenObject, float resultValue, float time,
                                                        float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<ScrollRectNormPosHorizontal>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle UITweenCases::DOVerticalNormalizedPos(ScrollRect& tweenObject, float resultValue, float time,
                                                      float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<ScrollRectNormPosVertical>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
