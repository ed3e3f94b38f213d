/*
 * Ties the generic tween behavior to a RectTransform's anchored position: values are read from and
 * written to the component directly, and RectTransformTweenCases builds the animation.
 * TargetComponent must yield a component for each call.
 */
#include "framework/tween/AnchoredPositionTweenBehavior.h"

#include "framework/tween/RectTransformTweenCases.h"

namespace Kelvane {

Engine::Vector2 AnchoredPositionTweenBehavior::TargetValue() { return TargetComponent()->AnchoredPosition(); }

void AnchoredPositionTweenBehavior::SetTargetValue(const Engine::Vector2& value) {
    TargetComponent()->SetAnchoredPosition(value);
}

TweenCaseHandle AnchoredPositionTweenBehavior::StartTweenCase(const Engine::Vector2& value, float time) {
    return RectTransformTweenCases::DOAnchoredPosition(*TargetComponent(), value, time);
}

}  // namespace Kelvane
