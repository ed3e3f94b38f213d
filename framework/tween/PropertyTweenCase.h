#pragma once

#include <memory>
#include <utility>

#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweenInterpolation.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// One property of a component, read and written through Access (see PropertyAccess), from
// its value when the case was built to resultValue, unclamped.
template <class TComponent, class Access>
class PropertyTweenCase final : public TweenCaseFunction<TComponent, typename Access::Value> {
    using Base = TweenCaseFunction<TComponent, typename Access::Value>;

public:
    PropertyTweenCase(TComponent& tweenObject, typename Access::Value resultValue) : Base(tweenObject, resultValue) {
        this->startValue = Access::Read(tweenObject);
    }
    void Invoke(float) override {
        Access::Write(*this->tweenObject, TweenInterpolation::LerpUnclamped(this->startValue, this->resultValue,
                                                                            this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Access::Write(*this->tweenObject, this->resultValue); }
};

// Builds a case from args, gives it the settings every builder takes and starts it.
template <class Case, class... Args>
TweenCaseHandle StartCase(float time, float delay, bool unscaledTime, UpdateMethod updateMethod, Args&&... args) {
    return TweenCase::StartTween(std::make_unique<Case>(std::forward<Args>(args)...), time, delay, unscaledTime,
                                 updateMethod);
}

}  // namespace Kelvane
