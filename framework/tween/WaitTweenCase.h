#pragma once

#include <limits>

#include "framework/tween/TweenCaseFunction.h"

namespace Kelvane {

// A case that animates nothing and completes at the first step at which Finished(target)
// holds; it stops silently once the target is gone. Started with WAIT_DURATION, so only the
// target ends it.
template <class TComponent, bool (*Finished)(const TComponent&)>
class WaitTweenCase final : public TweenCaseFunction<TComponent, bool> {
public:
    static constexpr float WAIT_DURATION = std::numeric_limits<float>::max();

    explicit WaitTweenCase(TComponent& tweenObject) : TweenCaseFunction<TComponent, bool>(tweenObject, true) {}
    void Invoke(float) override {
        if (Finished(*this->tweenObject)) this->Complete();
    }
    void DefaultComplete() override {}
};

}  // namespace Kelvane
