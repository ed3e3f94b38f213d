/*
 * Starts font size, alpha and colour tweens on text labels. Each builder only picks the case type;
 * StartCase takes the timing first, then the label and its target value.
 */
#include "framework/tween/TextTweenCases.h"

namespace Kelvane {

TweenCaseHandle TextTweenCases::DOFontSize(Text& tweenObject, float resultValue, float time, float delay,
                                           bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<TextFontSize>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TextTweenCases::DOFade(Text& tweenObject, float resultValue, float time, float delay, bool unscaledTime,
                                       UpdateMethod updateMethod) {
    // RichTextFade and RichTextColor both write through Text::SetColor, so a fade and a colour
    // tween overwrite each other when they overlap on one label.
    return StartCase<RichTextFade>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TextTweenCases::DOColor(Text& tweenObject, Engine::Color resultValue, float time, float delay,
                                        bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<RichTextColor>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
