/*
 * Evaluates an authored curve over normalised progress: with a last key at 2 seconds, p = 0.25
 * samples the curve at 0.5.
 */
#include "framework/tween/CustomEasingFunction.h"

#include <utility>

namespace Kelvane {

CustomEasingFunction::CustomEasingFunction(std::string name, Engine::AnimationCurve easingCurve)
    : name(std::move(name)), easingCurve(std::move(easingCurve)) {
    Init();
}

void CustomEasingFunction::Init() { totalEasingTime = easingCurve.LastKeyTime(); }

float CustomEasingFunction::Interpolate(float p) const { return easingCurve.Evaluate(totalEasingTime * p); }

}  // namespace Kelvane
