#pragma once

#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/tween/Ease.h"
#include "framework/tween/LoopType.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweenInterpolation.h"
#include "framework/tween/TweenTargetType.h"

namespace Kelvane {

// A configured tween on a component of its own object: plays from the start value to the end
// value each time it is enabled, for loopAmount loops (0 or less: for ever).
template <class TComponent, class TValue>
class TweenBehavior : public Engine::Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::AnimationCurve customCurve;
    int32_t loopAmount = 1;
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    TValue target{};

    TComponent* TargetComponent() {
        if (!targetComponent) targetComponent = GetGameObject().template GetComponent<TComponent>();
        return targetComponent;
    }
    virtual TValue TargetValue() = 0;
    virtual void SetTargetValue(const TValue& value) = 0;

protected:
    void Awake() override { initialValue = TargetValue(); }

    void OnEnable() override {
        if (type == TweenTargetType::From) {
            startValue = target;
            endValue = initialValue;
        } else {
            startValue = initialValue;
            endValue = target;
        }
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

    // Starts the subclass's builder toward value over time.
    virtual TweenCaseHandle StartTweenCase(const TValue& value, float time) = 0;

    virtual void StartLoop(float loopDelay) {
        SetTargetValue(startValue);
        tweenCase = StartTweenCase(endValue, duration);
        TweenCase* running = tweenCase.Get();
        if (!running) return;
        ++loopId;
        running->SetDelay(loopDelay);
        if (hasCustomCurve)
            running->SetCurveEasing(customCurve);
        else
            running->SetEasing(easing);
        if (loopId != loopAmount) running->OnComplete([this] { OnComplete(); });
        // The loop callback captures this component.
        running->BindTo(*this);
    }

    virtual void OnComplete() {
        if (loopType == LoopType::Increment) {
            IncrementLoopChangeValues();
        } else if (loopType == LoopType::Yoyo) {
            const TValue previousStart = startValue;
            startValue = endValue;
            endValue = previousStart;
        }
        StartLoop(0.0f);
    }

    // The next loop carries on by the same change: old end + (old end - old start), written as
    // an extrapolation so that every value kind the tweens interpolate (colours too) works.
    virtual void IncrementLoopChangeValues() {
        const TValue next = TweenInterpolation::LerpUnclamped(startValue, endValue, 2.0f);
        startValue = endValue;
        endValue = next;
    }

    TComponent* targetComponent = nullptr;
    int32_t loopId = 0;
    TweenCaseHandle tweenCase;
    TValue initialValue{};
    TValue startValue{};
    TValue endValue{};
};

}  // namespace Kelvane
