#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/SceneManager.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Engine {
class Component;
}

namespace Kelvane {

// Cases that need no scene target: timers, callbacks with a value, waits.
class SystemTweenCases {
public:
    // Does nothing per step or at the end; a timer for its completion callbacks.
    class Default final : public TweenCase {
    public:
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override {}
        void DefaultComplete() override {}
    };

    // Hands start + (result - start) * eased progress to the callback on every step.
    class Float final : public TweenCase {
    public:
        Float(float startValue, float resultValue, TweenFloatCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        float startValue;
        float resultValue;
        TweenFloatCallback callback;
    };

    // The same per colour channel.
    class ColorCase final : public TweenCase {
    public:
        ColorCase(Engine::Color startValue, Engine::Color resultValue, TweenColorCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        Engine::Color startValue;
        Engine::Color resultValue;
        TweenColorCallback callback;
    };

    // Runs the callback in the (framesOffset + 1)-th pass of its holder that steps it.
    class NextFrame final : public TweenCase {
    public:
        NextFrame(SimpleCallback callback, int32_t framesOffset);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        SimpleCallback callback;
        int32_t framesOffset;
    };

    // Calls the callback with the case on every step until the callback completes it.
    class Condition final : public TweenCase {
    public:
        explicit Condition(TweenConditionCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}

        TweenConditionCallback callback;
    };

    // Completes once the operation's progress reaches 1.
    class AsyncOperationTweenCase final : public TweenCase {
    public:
        explicit AsyncOperationTweenCase(std::shared_ptr<Engine::AsyncOperation> asyncOperation);
        // A missing operation (an unknown scene name) has nothing to wait for.
        bool Validate() override { return asyncOperation != nullptr; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}

        float Progress() const { return asyncOperation->Progress(); }
        bool IsOperationDone() const { return asyncOperation->IsDone(); }

        std::shared_ptr<Engine::AsyncOperation> asyncOperation;
    };

    // Runs onCompleted once the operation has finished (unscaled, each frame).
    static TweenHandle<AsyncOperationTweenCase> OnCompleted(std::shared_ptr<Engine::AsyncOperation> tweenObject,
                                                            SimpleCallback onCompleted);
    // A float tween that hands its value to the action while tweenObject exists.
    static TweenCaseHandle DOAction(Engine::Component& tweenObject, TweenFloatCallback action, float startValue,
                                    float resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
                                    Kelvane::UpdateMethod updateMethod = Kelvane::UpdateMethod::Update);
};

}  // namespace Kelvane
