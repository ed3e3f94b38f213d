/*
 * Connects the generic tween behaviour to a canvas group's alpha; TargetComponent() must yield a
 * group, since it is dereferenced without a null check.
 */
#include "framework/tween/FadeTweenBehavior.h"

#include "framework/tween/UITweenCases.h"

namespace Kelvane {

float FadeTweenBehavior::TargetValue() { return TargetComponent()->Alpha(); }

void FadeTweenBehavior::SetTargetValue(const float& value) { TargetComponent()->SetAlpha(value); }

TweenCaseHandle FadeTweenBehavior::StartTweenCase(const float& value, float time) {
    return UITweenCases::DOFade(*TargetComponent(), value, time);
}

}  // namespace Kelvane
