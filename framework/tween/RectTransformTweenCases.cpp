/*
 * Starts tweens on the anchored position and size of a UI rectangle. The two cases implemented
 * here add something to a position: a random jitter, or a height taken from a curve. Both record
 * the position when they are built and work out each step from that record, so errors and offsets
 * do not pile up from step to step.
 */
#include "framework/tween/RectTransformTweenCases.h"

#include <utility>

#include "engine/core/Random.h"
#include "framework/tween/TweenInterpolation.h"

namespace Kelvane {

// The current position is passed as the result and then copied to the start, as a shake ends where
// it began.
RectTransformTweenCases::AnchoredPositionShake::AnchoredPositionShake(Rect& tweenObject, float magnitude)
    : TweenCaseFunction(tweenObject, tweenObject.AnchoredPosition()), magnitude(magnitude) {
    startValue = resultValue;
}

// The eased value scales the radius, so the jitter grows as that value rises: with magnitude 10
// and an eased value of 0.5, the offset is at most 5 units long.
void RectTransformTweenCases::AnchoredPositionShake::Invoke(float) {
    tweenObject->SetAnchoredPosition(startValue +
                                     Engine::Random::InsideUnitCircle() * (magnitude * Interpolate(state)));
}

// Puts the rectangle back at its resting place, since the last jitter step leaves it off by a
// random amount.
void RectTransformTweenCases::AnchoredPositionShake::DefaultComplete() { tweenObject->SetAnchoredPosition(startValue); }

RectTransformTweenCases::AnchoredPositionWithVerticalOffset::AnchoredPositionWithVerticalOffset(
    Rect& tweenObject, Vector2 resultValue, Engine::AnimationCurve verticalOffset)
    : TweenCaseFunction(tweenObject, resultValue), verticalOffset(std::move(verticalOffset)) {
    startValue = tweenObject.AnchoredPosition();
}

// The curve is sampled at eased progress, not at raw time. Moving y from 0 to 100 with a curve
// value of 30 at t = 0.5 gives 50 + 30 = 80.
void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Apply(float t) {
    Vector2 position = TweenInterpolation::LerpUnclamped(startValue, resultValue, t);
    position.y += verticalOffset.Evaluate(t);
    tweenObject->SetAnchoredPosition(position);
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Invoke(float) { Apply(Interpolate(state)); }

// The curve still counts at the end: unless its value at 1 is 0, the final height differs from
// resultValue.y by that value.
void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::DefaultComplete() { Apply(1.0f); }

TweenCaseHandle RectTransformTweenCases::DOAnchoredPosition(Rect& tweenObject, Vector2 resultValue, float time,
                                                            float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<AnchoredPosition>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle RectTransformTweenCases::DOAnchoredPosition(Rect& tweenObject, Vector3 resultValue, float time,
                                                            float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<AnchoredPosition3D>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle RectTransformTweenCases::DOSize(Rect& tweenObject, Vector2 resultValue, float time, float delay,
                                                bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<SizeScale>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle RectTransformTweenCases::DOSizeScale(Rect& tweenObject, float resultValue, float time, float delay,
                                                     bool unscaledTime, UpdateMethod updateMethod) {
    // The factor is applied to the size at the call, not after the delay: (200, 50) with 1.5 fixes
    // the target at (300, 75). A second call made mid-tween scales the size reached so far.
    return DOSize(tweenObject, tweenObject.SizeDelta() * resultValue, time, delay, unscaledTime, updateMethod);
}

TweenCaseHandle RectTransformTweenCases::DOAnchoredPositionShake(Rect& tweenObject, float magnitude, float time,
                                                                 float delay, bool unscaledTime,
                                                                 UpdateMethod updateMethod) {
    return StartCase<AnchoredPositionShake>(time, delay, unscaledTime, updateMethod, tweenObject, magnitude);
}

TweenCaseHandle RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(Rect& tweenObject, Vector2 resultValue,
                                                                              Engine::AnimationCurve verticalOffset,
                                                                              float time, float delay,
                                                                              bool unscaledTime,
                                                                              UpdateMethod updateMethod) {
    return StartCase<AnchoredPositionWithVerticalOffset>(time, delay, unscaledTime, updateMethod, tweenObject,
                                                         resultValue, std::move(verticalOffset));
}

}  // namespace Kelvane
