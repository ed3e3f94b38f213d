#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

// One side button of the main menu, sliding in from and out to the right edge along its
// anchored x. While it slides, further show and hide requests are dropped.
class UIMainMenuButton {
public:
    // Authored.
    Engine::Handle<Engine::RectTransform> rect;
    Engine::Handle<Engine::Button> button;
    Engine::AnimationCurve showStoreAdButtonsCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve hideStoreAdButtonsCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float showHideDuration = 0.3f;

    // Takes the on-screen x from the layout as it is now.
    void Init(float rectXPosBehindOfTheScreen);
    void Show(bool immediately);
    void Hide(bool immediately);

    Engine::Button* Button() const { return button.Get(); }
    bool IsSliding() const;
    float SavedRectPosX() const { return savedRectPosX; }

private:
    void Slide(float from, float to, const Engine::AnimationCurve& curve, bool immediately);

    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = 0.0f;
    TweenCaseHandle showHideCase;
};

}  // namespace Kelvane
