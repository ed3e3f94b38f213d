#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/tween/Ease.h"

namespace Kelvane {

// An easing built in code around a curve; the curve's time span is mapped onto [0, 1].
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Engine::AnimationCurve easingCurve);

    float Interpolate(float p) const override;

    Engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Kelvane
