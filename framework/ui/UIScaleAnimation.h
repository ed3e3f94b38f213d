#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// Pops one UI element in and out by its local scale, on scaled time: it overshoots to
// scaleMultiplier, then settles. A new show or hide stops the running one first.
class UIScaleAnimation {
public:
    explicit UIScaleAnimation(Engine::Transform& node);
    explicit UIScaleAnimation(Engine::GameObject& element);
    explicit UIScaleAnimation(const Engine::Component& element);

    // From 0 to scaleMultiplier in 64% of `duration` (cubic out), then to 1 (cubic in);
    // `immediately`: straight to 1. onCompleted runs at the end in every case.
    void Show(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // From the current scale to scaleMultiplier in 36% of `duration`, then to 0;
    // `immediately`: straight to 0.
    void Hide(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // Stops a running animation where it is.
    void Unload();

    Engine::Transform* ScaledNode() const { return transform.Get(); }

private:
    void Pop(float scaleMultiplier, float endScale, float firstShare, float duration, float delay, bool immediately,
             SimpleCallback onCompleted);

    Engine::Handle<Engine::Transform> transform;
    TweenCaseHandle scaleTweenCase;
};

}  // namespace Kelvane
