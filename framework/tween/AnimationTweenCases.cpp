/*
 * Builds tween cases that act on an Animator, either blending a layer's weight or waiting for an
 * animation to end. The static functions forward their timing options and the case's own arguments
 * to StartCase. For a blend, the constructor captures the starting weight, Invoke sets the weights
 * in between and DefaultComplete sets the last one.
 */
#include "framework/tween/AnimationTweenCases.h"

#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenInterpolation.h"

namespace Kelvane {

bool AnimationTweenCases::HasEnded(const Animator& animator) {
    // Without layers there is no state to query, so this counts as ended.
    if (animator.LayerCount() == 0) return true;
    const Animator::StateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    // A looping state never counts as ended, however far its time has run; only layer 0 is looked
    // at.
    return !state.loop && state.normalizedTime >= 1.0f;
}

AnimationTweenCases::AnimatorWeight::AnimatorWeight(Animator& tweenObject, int layerID, float resultValue)
    : TweenCaseFunction(tweenObject, resultValue), layerID(layerID) {
    // Read at construction, so a weight changed later, for instance during the delay, does not
    // move the starting point.
    startValue = tweenObject.GetLayerWeight(layerID);
}

// The argument is ignored: progress comes from the case's state, passed through its easing.
void AnimationTweenCases::AnimatorWeight::Invoke(float) {
    tweenObject->SetLayerWeight(layerID,
                                TweenInterpolation::LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

// Sets the exact target, whatever value the easing last produced.
void AnimationTweenCases::AnimatorWeight::DefaultComplete() { tweenObject->SetLayerWeight(layerID, resultValue); }

TweenCaseHandle AnimationTweenCases::DOLayerWeight(Animator& tweenObject, std::string_view layerName, float resultValue,
                                                   float time, float delay, bool unscaledTime,
                                                   UpdateMethod updateMethod) {
    // The name is resolved once, here; the case then works with the index alone.
    return DOLayerWeight(tweenObject, tweenObject.GetLayerIndex(layerName), resultValue, time, delay, unscaledTime,
                         updateMethod);
}

TweenCaseHandle AnimationTweenCases::DOLayerWeight(Animator& tweenObject, int layerID, float resultValue, float time,
                                                   float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<AnimatorWeight>(time, delay, unscaledTime, updateMethod, tweenObject, layerID, resultValue);
}

TweenCaseHandle AnimationTweenCases::WaitForEnd(Animator& tweenObject, float delay, bool unscaledTime,
                                                UpdateMethod updateMethod) {
    // The caller gives no time: the duration is the case's own constant.
    return StartCase<WaitForEndCase>(WaitForEndCase::WAIT_DURATION, delay, unscaledTime, updateMethod, tweenObject);
}

}  // namespace Kelvane
