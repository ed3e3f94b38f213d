#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

// A scale bounce played from authored per-axis curves, owned by a component.
class SimpleBounce {
public:
    // Sets the local scale to the curves' values at the eased progress, each raised to
    // `exponent`; the end applies progress 1.
    class TweenCaseSimpleBounce final : public TweenCaseFunction<Engine::Transform, float> {
    public:
        TweenCaseSimpleBounce(Engine::Transform& tweenObject, Engine::AnimationCurve bounceScaleX,
                              Engine::AnimationCurve bounceScaleY, Engine::AnimationCurve bounceScaleZ, float exponent);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        void Apply(float v);

        Engine::AnimationCurve bounceScaleX;
        Engine::AnimationCurve bounceScaleY;
        Engine::AnimationCurve bounceScaleZ;
        float exponent;
    };

    float bounceDuration = 0.3f;
    Engine::AnimationCurve bounceScaleX;
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    void Init(Engine::Transform& bounceTransform) { transform = &bounceTransform; }
    // Restarts the bounce; onComplete runs when it ends.
    void Bounce(SimpleCallback onComplete = {});
    void Clear();

protected:
    void StartBounce(float exponent, SimpleCallback onComplete);

    TweenCaseHandle bounceCase;
    Engine::Transform* transform = nullptr;
};

}  // namespace Kelvane
