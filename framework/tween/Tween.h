#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweensHolder.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// The tween engine: one component on the persistent start-up object steps three holders, one
// per update pass, and static entry points start and control the cases.
class Tween final : public Engine::Component {
public:
    // After every other component in each pass, so the physics-step pass sees the state that
    // every physics-step callback has left, right before the world steps.
    int ExecutionOrder() const override;

    // Sets up the engine on this component; ignored while another live instance is set up.
    void Init(int32_t tweensUpdateCount, int32_t tweensFixedUpdateCount, int32_t tweensLateUpdateCount,
              bool systemLogs);

    static Tween* Instance() { return instance.Get(); }
    // Indexed by UpdateMethod; empty before Init.
    static std::span<TweensHolder> Tweens() { return tweens; }

    // Registers a case with the holder of its update method (and the collection being
    // recorded). Without a set-up engine the case is dropped with an error.
    static void AddTween(std::unique_ptr<TweenCase> tween);
    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void Remove(UpdateMethod tweenType);
    static void RemoveAll();
    static void MarkForKilling(TweenCase& tween);

    // Every case started until EndTweenCaseCollection joins the returned collection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // With delay <= 0 the callback runs now and no case is returned.
    static TweenCaseHandle DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                       UpdateMethod tweenType = UpdateMethod::Update);
    // The same, bound to a component: the callback never runs once that component is destroyed.
    static TweenCaseHandle DelayedCall(Engine::Component& owner, float delay, SimpleCallback callback,
                                       bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCaseHandle DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                                   float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCaseHandle DoColor(Engine::Color startValue, Engine::Color resultValue, float time,
                                   TweenColorCallback callback, bool unscaledTime = false,
                                   UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCaseHandle DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCaseHandle NextFrame(SimpleCallback callback, int32_t framesOffset = 1, bool unscaledTime = false,
                                     UpdateMethod updateMethod = UpdateMethod::Update);

    // Runs a routine on the tween component; an empty handle when there is none.
    static Engine::RoutineHandle InvokeRoutine(Engine::Routine routine);
    // Runs a routine owned by a component, so it stops when that component is disabled or
    // destroyed; an empty handle when there is no tween component or the owner is inactive.
    static Engine::RoutineHandle InvokeRoutine(Engine::Routine routine, Engine::Component& owner);
    static void StopCustomRoutine(Engine::RoutineHandle routine);

    // Stops the component's routines and deletes every case.
    static void DestroyObject();
    // Back to the state before Init (tests): no instance, no cases, no recorded collection.
    static void UnloadStatic();

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsEngineComponent() const { return instance.Get() == this && !tweens.empty(); }
    static void UnloadHolders();

    static Engine::Handle<Tween> instance;
    static std::vector<TweensHolder> tweens;
    static std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    static bool isActiveTweenCaseCollectionEnabled;
};

}  // namespace Kelvane
