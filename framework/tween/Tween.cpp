/*
 * Steps tween cases from one live component and offers the static calls that build, group, pause
 * and remove them. A builder makes a case and passes it to TweenCase::StartTween, which brings it
 * back through AddTween into the holder at its update method's index; the matching engine pass
 * then steps that holder. The instance handle, the holders and the collection being recorded are
 * static state shared by these calls, so Init has to run before a case can be started.
 */
#include "framework/tween/Tween.h"

#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/tween/SystemTweenCases.h"

namespace Kelvane {

Engine::Handle<Tween> Tween::instance;
std::vector<TweensHolder> Tween::tweens;
std::shared_ptr<TweenCaseCollection> Tween::activeTweenCaseCollection;
bool Tween::isActiveTweenCaseCollectionEnabled = false;

namespace {
// Used as the duration of cases that must not end by time. TweenCase::UpdateState adds deltaTime /
// duration, so a 0.016 s step adds about 5e-41 and the state stays practically at 0 until
// something else completes the case.
constexpr float ENDLESS = std::numeric_limits<float>::max();
}  // namespace

int Tween::ExecutionOrder() const { return std::numeric_limits<int>::max(); }

void Tween::Init(int32_t tweensUpdateCount, int32_t tweensFixedUpdateCount, int32_t tweensLateUpdateCount, bool) {
    // Checked before anything is touched, so a second component can't clear the holders that the
    // live one is stepping.
    if (instance.Get()) return;
    instance = this;
    Engine::SceneManager::DontDestroyOnLoad(&GetGameObject());

    // UnloadHolders leaves the holder objects in the vector, so without the clear a later Init
    // would append three more behind the old ones.
    tweens.clear();
    tweens.reserve(UPDATE_METHODS_COUNT);
    // The order must match the numeric values of UpdateMethod, because all lookups cast the enum
    // straight to an index.
    tweens.emplace_back(UpdateMethod::Update, tweensUpdateCount);
    tweens.emplace_back(UpdateMethod::FixedUpdate, tweensFixedUpdateCount);
    tweens.emplace_back(UpdateMethod::LateUpdate, tweensLateUpdateCount);
}

void Tween::AddTween(std::unique_ptr<TweenCase> tween) {
    const int32_t index = tween->UpdateMethodIndex();
    // The range is tested while the index is still signed; a negative one cast to size_t would
    // become a huge offset. On this return the unique_ptr deletes the case, whose destructor
    // releases its registry id, so the handle StartTween gives back reads as null.
    if (tweens.empty() || index < 0 || index >= UPDATE_METHODS_COUNT) {
        Engine::Log::Error("[Tween]: The tween can't be started: the tween engine isn't initialized.");
        return;
    }
    // Taken before the move, since the unique_ptr is null afterwards and the collection still
    // needs a way to reach the case.
    const TweenCaseHandle handle(tween.get());
    tweens[static_cast<size_t>(index)].AddTween(std::move(tween));
    if (isActiveTweenCaseCollectionEnabled) activeTweenCaseCollection->AddTween(handle);
}

void Tween::Pause(UpdateMethod tweenType) {
    // Before Init there is no element to index, so the call does nothing. The same guard stands in
    // Remove and MarkForKilling; the variants for all passes need none because their loops simply
    // have no elements.
    if (!tweens.empty()) tweens[static_cast<size_t>(tweenType)].Pause();
}

void Tween::Resume(UpdateMethod tweenType) {
    if (!tweens.empty()) tweens[static_cast<size_t>(tweenType)].Resume();
}

void Tween::PauseAll() {
    for (TweensHolder& holder : tweens) holder.Pause();
}

void Tween::ResumeAll() {
    for (TweensHolder& holder : tweens) holder.Resume();
}

void Tween::Remove(UpdateMethod tweenType) {
    if (!tweens.empty()) tweens[static_cast<size_t>(tweenType)].Kill();
}

void Tween::RemoveAll() {
    for (TweensHolder& holder : tweens) holder.Kill();
}

void Tween::MarkForKilling(TweenCase& tween) {
    if (!tweens.empty()) tweens[static_cast<size_t>(tween.UpdateMethodIndex())].MarkForKilling(tween);
}

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = true;
    // A Begin without an End in between replaces the recorded collection: later cases join the new
    // one, while the earlier one keeps the members it already has.
    activeTweenCaseCollection = TweenCaseCollection::Create();
    return activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = false;
    // Drops only this reference. The collection lives on through the caller's pointer and through
    // the completion callbacks of its members.
    activeTweenCaseCollection.reset();
}

TweenCaseHandle Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    if (delay <= 0.0f) {
        if (callback) callback();
        return {};
    }
    auto tweenCase = std::make_unique<SystemTweenCases::Default>();
    tweenCase->OnComplete(std::move(callback));
    // The wait is passed as the duration, with a start delay of 0. A delay of 2 stepped by 0.5 s
    // adds 0.25 to the state each time, so the case completes, and the callback runs, on the
    // fourth step.
    return TweenCase::StartTween(std::move(tweenCase), delay, 0.0f, unscaledTime, tweenType);
}

TweenCaseHandle Tween::DelayedCall(Engine::Component& owner, float delay, SimpleCallback callback, bool unscaledTime,
                                   UpdateMethod tweenType) {
    TweenCaseHandle tweenCase = DelayedCall(delay, std::move(callback), unscaledTime, tweenType);
    // The handle is null when the callback already ran for a delay <= 0 or when AddTween dropped
    // the case; in both situations there is nothing left to bind.
    if (tweenCase) tweenCase->BindTo(owner);
    return tweenCase;
}

TweenCaseHandle Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                               float delay, bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_unique<SystemTweenCases::Float>(startValue, resultValue, std::move(callback));
    return TweenCase::StartTween(std::move(tweenCase), time, delay, unscaledTime, tweenType);
}

TweenCaseHandle Tween::DoColor(Engine::Color startValue, Engine::Color resultValue, float time,
                               TweenColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_unique<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback));
    return TweenCase::StartTween(std::move(tweenCase), time, 0.0f, unscaledTime, tweenType);
}

TweenCaseHandle Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_unique<SystemTweenCases::Condition>(std::move(callback));
    // Time can't finish this case, so the callback has to end it through the TweenCase it
    // receives, by calling Complete or Kill.
    return TweenCase::StartTween(std::move(tweenCase), ENDLESS, 0.0f, unscaledTime, tweenType);
}

TweenCaseHandle Tween::NextFrame(SimpleCallback callback, int32_t framesOffset, bool unscaledTime,
                                 UpdateMethod updateMethod) {
    auto tweenCase = std::make_unique<SystemTweenCases::NextFrame>(std::move(callback), framesOffset);
    return TweenCase::StartTween(std::move(tweenCase), ENDLESS, 0.0f, unscaledTime, updateMethod);
}

Engine::RoutineHandle Tween::InvokeRoutine(Engine::Routine routine) {
    Tween* tween = instance.Get();
    if (!tween) return {};
    return tween->StartRoutine(std::move(routine));
}

Engine::RoutineHandle Tween::InvokeRoutine(Engine::Routine routine, Engine::Component& owner) {
    // The routine runs on the owner, yet a live tween component is still required, so both
    // overloads refuse to start once the engine component is gone.
    if (!instance.Get()) return {};
    return owner.StartRoutine(std::move(routine));
}

void Tween::StopCustomRoutine(Engine::RoutineHandle routine) {
    if (Tween* tween = instance.Get()) tween->StopRoutine(routine);
}

void Tween::DestroyObject() {
    if (Tween* tween = instance.Get()) tween->StopAllRoutines();
    UnloadHolders();
}

void Tween::UnloadStatic() {
    // With the handle empty, IsEngineComponent is false, so a component that still exists stops
    // stepping although the vector keeps its holders.
    instance.Reset();
    UnloadHolders();
    EndTweenCaseCollection();
}

void Tween::UnloadHolders() {
    for (TweensHolder& holder : tweens) holder.Unload();
}

void Tween::Update() {
    // Keeps a component whose Init was ignored from stepping the shared holders a second time in
    // the same frame, which would advance each case at double speed.
    if (!IsEngineComponent()) return;
    // Both times are passed because scaled and unscaled cases share one holder.
    tweens[static_cast<size_t>(UpdateMethod::Update)].Update(Engine::Time::DeltaTime(),
                                                             Engine::Time::UnscaledDeltaTime());
}

void Tween::FixedUpdate() {
    if (!IsEngineComponent()) return;
    tweens[static_cast<size_t>(UpdateMethod::FixedUpdate)].Update(Engine::Time::FixedDeltaTime(),
                                                                  Engine::Time::FixedUnscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (!IsEngineComponent()) return;
    tweens[static_cast<size_t>(UpdateMethod::LateUpdate)].Update(Engine::Time::DeltaTime(),
                                                                 Engine::Time::UnscaledDeltaTime());
}

void Tween::OnDestroy() {
    // Destroying a surplus component must not stop the routines or delete the cases of the live
    // one.
    if (instance.Get() == this) DestroyObject();
}

}  // namespace Kelvane
