#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// Fades one UI element in and out through the canvas group on its object (added when it has
// none), on unscaled time. A new show or hide stops the running one first.
class UIFadeAnimation {
public:
    explicit UIFadeAnimation(Engine::GameObject& element);
    // From the element's node, one of its graphics or any other of its components.
    explicit UIFadeAnimation(const Engine::Component& element);

    // From alpha 0 to 1 over `duration` seconds after `delay`; `immediately`: straight to 1.
    // onCompleted runs at the end in every case.
    void Show(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    // From alpha 1 to 0, the mirror of Show.
    void Hide(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});

    Engine::CanvasGroup* FadeCanvasGroup() const { return fadeCanvasGroup.Get(); }

private:
    void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    Engine::Handle<Engine::CanvasGroup> fadeCanvasGroup;
    TweenCaseHandle fadeTweenCase;
};

}  // namespace Kelvane
