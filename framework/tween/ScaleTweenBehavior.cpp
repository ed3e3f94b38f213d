/*
 * Reads, sets and animates the local scale of the target component, leaving the animation to
 * TransformTweenCases.
 */
#include "framework/tween/ScaleTweenBehavior.h"

#include "framework/tween/TransformTweenCases.h"

namespace Kelvane {

Engine::Vector3 ScaleTweenBehavior::TargetValue() { return TargetComponent()->LocalScale(); }

void ScaleTweenBehavior::SetTargetValue(const Engine::Vector3& value) { TargetComponent()->SetLocalScale(value); }

TweenCaseHandle ScaleTweenBehavior::StartTweenCase(const Engine::Vector3& value, float time) {
    // The Vector3 overload keeps a separate target for each axis.
    return TransformTweenCases::DOScale(*TargetComponent(), value, time);
}

}  // namespace Kelvane
