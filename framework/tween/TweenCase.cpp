/*
 * Holds the settings and life-cycle changes of a single tween case; the stepping itself is driven
 * by its holder. Construction takes a registry id and destruction releases it, which is what lets
 * handles detect a deleted case. The setters return a handle to the same case so that calls can be
 * chained, while Kill and Complete mainly set flags that later steps act on.
 */
#include "framework/tween/TweenCase.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/tween/Tween.h"

namespace Kelvane {

TweenCase::TweenCase() : easeFunction(&Ease::GetFunction(Ease::Type::Linear)), id(TweenCaseRegistry::Acquire(this)) {}

TweenCase::~TweenCase() { TweenCaseRegistry::Release(id); }

void TweenCase::Register(std::unique_ptr<TweenCase> tweenCase) { Tween::AddTween(std::move(tweenCase)); }

TweenCaseHandle TweenCase::SetEasing(Ease::Type ease) {
    easeFunction = &Ease::GetFunction(ease);
    // Freed only after easeFunction points elsewhere, as it may have been pointing at this curve.
    curveEasing.reset();
    return this;
}

TweenCaseHandle TweenCase::SetCurveEasing(Engine::AnimationCurve easingCurve) {
    curveEasing = std::make_unique<AnimationCurveEasingFunction>(std::move(easingCurve));
    easeFunction = curveEasing.get();
    return this;
}

TweenCaseHandle TweenCase::SetCustomEasing(const Ease::IEasingFunction& easingFunction) {
    easeFunction = &easingFunction;
    curveEasing.reset();
    return this;
}

TweenCaseHandle TweenCase::SetDelay(float value) {
    delay = value;
    currentDelay = 0.0f;
    return this;
}

TweenCaseHandle TweenCase::SetDuration(float value) {
    // The state is kept, so only the remaining part changes speed: at state 0.5, going from 2 s to
    // 4 s leaves 2 s to run instead of 1.
    duration = value;
    return this;
}

TweenCaseHandle TweenCase::SetUpdateMethod(Kelvane::UpdateMethod updateMethod) {
    if (ActiveID >= 0 || isKilling) {
        // Kill and removal find the holder through the index; changing it would empty a slot of
        // another holder.
        Engine::Log::Warning("[Tween]: The update method of a started tween can't be changed. The change is ignored.");
        return this;
    }
    updateMethodIndex = static_cast<int32_t>(updateMethod);
    return this;
}

TweenCaseHandle TweenCase::SetUnscaledMode(bool value) {
    isUnscaled = value;
    return this;
}

TweenCaseHandle TweenCase::OnComplete(SimpleCallback callback) {
    tweenCompleted.Subscribe(std::move(callback));
    return this;
}

TweenCaseHandle TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    // Created on first use, so UpdateState skips the progress check with one null test for cases
    // without such callbacks.
    if (!callbackData) callbackData = std::make_unique<std::vector<CallbackData>>();
    callbackData->push_back({std::move(callback), t});
    return this;
}

TweenCaseHandle TweenCase::BindTo(Engine::Component& owner) {
    // The separate flag lets OwnerAlive tell a case that was never bound from one whose component
    // has died, since the handle is null in both.
    isBound = true;
    boundComponent = &owner;
    return this;
}

void TweenCase::Kill() {
    if (isKilling) return;
    IsActive = false;
    // A case that never reached a holder has no slot to empty.
    if (ActiveID >= 0) Tween::MarkForKilling(*this);
    isKilling = true;
}

void TweenCase::Complete() {
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
}

void TweenCase::RunProgressCallbacks() {
    std::vector<CallbackData>& entries = *callbackData;
    // Indexed because a callback may append and reallocate the vector. After an erase i stays put,
    // as the next entry has moved into its place: at state 0.5 with t values 0.3, 0.8 and 0.5, the
    // first fires, 0.8 is skipped and 0.5 fires.
    for (size_t i = 0; i < entries.size();) {
        if (state < entries[i].t) {
            ++i;
            continue;
        }
        // Removed before it runs, so the callback may add entries of its own.
        SimpleCallback callback = std::move(entries[i].callback);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) callback();
    }
}

}  // namespace Kelvane
