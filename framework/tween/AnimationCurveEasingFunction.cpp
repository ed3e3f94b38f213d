/*
 * Maps progress onto the curve's time by scaling it with the last key's time: with a last key at
 * 2, p = 0.25 samples at 0.5.
 */
#include "framework/tween/AnimationCurveEasingFunction.h"

#include <utility>

namespace Kelvane {

// The this-> matters: the parameter of the same name has already been moved from. It also relies
// on easingCurve being declared before totalEasingTime.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::AnimationCurve easingCurve)
    : easingCurve(std::move(easingCurve)), totalEasingTime(this->easingCurve.LastKeyTime()) {}

float AnimationCurveEasingFunction::Interpolate(float p) const { return easingCurve.Evaluate(totalEasingTime * p); }

}  // namespace Kelvane
