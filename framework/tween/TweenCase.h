#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/AnimationCurveEasingFunction.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCaseRegistry.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// One running animation: advances `state` from 0 to 1 over `duration`, maps it through an
// easing and applies the result to something (Invoke); DefaultComplete applies the exact end.
//
// Ownership: until it starts, a case belongs to the unique_ptr that built it; StartTween
// moves it to the holder of its update method, which deletes it when it removes it at the end
// of the pass in which it completed, was killed or lost its target. Callers keep a
// TweenCaseHandle (a registry slot plus a generation), which reads as null once the case is
// deleted, so a handle kept across frames can be handed to TweenExtensions::KillActive after
// the case has finished: it finds nothing and does nothing. A raw pointer would dangle after
// removal; shared ownership would keep finished cases alive and cost a reference count on
// every copy. The registry and the slot arrays are reused, so stepping and removing cases
// allocates nothing; only building a case allocates it.
class TweenCase {
public:
    struct CallbackData {
        SimpleCallback callback;
        float t = 0.0f;
    };

    TweenCase();
    virtual ~TweenCase();
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Hands the case to the engine, which registers it with the holder of its update method.
    // Static because it takes ownership. Settings made afterwards take effect from the case's
    // next step.
    template <class T>
    static TweenHandle<T> StartTween(std::unique_ptr<T> tweenCase) {
        TweenHandle<T> handle(tweenCase.get());
        Register(std::move(tweenCase));
        return handle;
    }
    // The builders' start: the settings every builder takes, then StartTween.
    template <class T>
    static TweenHandle<T> StartTween(std::unique_ptr<T> tweenCase, float duration, float delay, bool unscaledTime,
                                     Kelvane::UpdateMethod updateMethod) {
        TweenCase& settings = *tweenCase;
        settings.delay = delay;
        settings.currentDelay = 0.0f;
        settings.duration = duration;
        settings.isUnscaled = unscaledTime;
        settings.updateMethodIndex = static_cast<int32_t>(updateMethod);
        return StartTween(std::move(tweenCase));
    }

    // False once the animated target is gone; the case is then dropped without callbacks.
    virtual bool Validate() = 0;
    // Applies the value for the current state.
    virtual void Invoke(float deltaTime) = 0;
    // Applies the exact end value.
    virtual void DefaultComplete() = 0;

    TweenCaseHandle SetEasing(Ease::Type ease);
    TweenCaseHandle SetCurveEasing(Engine::AnimationCurve easingCurve);
    // The function is not owned and must outlive the case (the shared and authored easings do).
    TweenCaseHandle SetCustomEasing(const Ease::IEasingFunction& easingFunction);
    TweenCaseHandle SetDelay(float value);
    TweenCaseHandle SetDuration(float value);
    // Only before the case is started: a running case stays in the holder it was registered
    // with, so a later change is logged and ignored.
    TweenCaseHandle SetUpdateMethod(Kelvane::UpdateMethod updateMethod);
    TweenCaseHandle SetUnscaledMode(bool value);
    TweenCaseHandle OnComplete(SimpleCallback callback);
    // Fires once, on the first step at which state >= t before the completing step.
    TweenCaseHandle OnTimeReached(float t, SimpleCallback callback);
    // Binds the case to a component: once that component is destroyed the case stops silently
    // at its next step, so callbacks capturing the component never run on a dead one.
    TweenCaseHandle BindTo(Engine::Component& owner);

    void Kill();
    // Jumps to the end; the end value and the completion callbacks come at the next step.
    void Complete();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    // Rewinds a running case to the beginning.
    void Reset() { state = 0.0f; }

    // The eased progress. The completing step may pass a progress above 1; curves such as
    // CircIn are undefined there, so the easing sees at most 1.
    float Interpolate(float p) const { return easeFunction->Interpolate(p < 1.0f ? p : 1.0f); }
    void InvokeCompleteEvent() { tweenCompleted.Invoke(); }
    void UpdateState(float deltaTime) {
        // Written as a comparison so that 0 / 0 (a zero duration in a zero-length step) counts
        // as a full step.
        const float step = deltaTime / duration;
        state += step < 1.0f ? step : 1.0f;
        if (state >= 1.0f) {
            isCompleted = true;
            return;
        }
        if (callbackData) RunProgressCallbacks();
    }

    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float State() const { return state; }
    int32_t UpdateMethodIndex() const { return updateMethodIndex; }
    Kelvane::UpdateMethod UpdateMethod() const { return static_cast<Kelvane::UpdateMethod>(updateMethodIndex); }
    float Duration() const { return duration; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    Engine::GameObject* ParentObject() const { return parentObject.Get(); }
    TweenCaseId Id() const { return id; }

    // The fields read by every step come first, so that one cache line holds them; the
    // derived cases' values follow the cold fields.

    // Slot of the case in its holder; -1 before registration and once removed.
    int32_t ActiveID = -1;
    bool IsActive = false;

protected:
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;

private:
    bool isBound = false;

protected:
    float currentDelay = 0.0f;
    float delay = 0.0f;
    float state = 0.0f;
    int32_t updateMethodIndex = 0;
    float duration = 0.0f;
    const Ease::IEasingFunction* easeFunction;
    std::unique_ptr<std::vector<CallbackData>> callbackData;

private:
    Engine::Handle<Engine::Component> boundComponent;

public:
    Engine::Event<> tweenCompleted;

protected:
    Engine::Handle<Engine::GameObject> parentObject;

private:
    friend class TweensHolder;

    static void Register(std::unique_ptr<TweenCase> tweenCase);
    // False once the component the case is bound to has been destroyed.
    bool OwnerAlive() const { return !isBound || boundComponent.Get() != nullptr; }
    void RunProgressCallbacks();

    std::unique_ptr<AnimationCurveEasingFunction> curveEasing;
    TweenCaseId id;
};

}  // namespace Kelvane
