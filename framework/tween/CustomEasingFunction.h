#pragma once

#include <string>

#include "engine/core/AnimationCurve.h"
#include "framework/tween/Ease.h"

namespace Kelvane {

// An easing authored as a curve under a name; the curve's time span is mapped onto [0, 1].
class CustomEasingFunction : public Ease::IEasingFunction {
public:
    // Authored records are filled field by field and then given Init() by Ease::Init.
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, Engine::AnimationCurve easingCurve);

    // Takes the curve's span from its last key.
    void Init();
    float Interpolate(float p) const override;

    const std::string& Name() const { return name; }

    std::string name;
    Engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Kelvane
