/*
 * Moves a side button between its layout x and an off-screen x. Init stores both ends and has to
 * run first; Show and Hide are the same Slide with the ends swapped, each with its own curve. The
 * tween handle in showHideCase is what marks a slide as running.
 */
#include "game/screens/UIMainMenuButton.h"

#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

void UIMainMenuButton::Init(float rectXPosBehindOfTheScreen) {
    this->rectXPosBehindOfTheScreen = rectXPosBehindOfTheScreen;
    if (const Engine::RectTransform* node = rect.Get()) savedRectPosX = node->AnchoredPosition().x;
}

bool UIMainMenuButton::IsSliding() const { return TweenExtensions::ExistsAndActive(showHideCase); }

void UIMainMenuButton::Show(bool immediately) {
    Slide(rectXPosBehindOfTheScreen, savedRectPosX, showStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(savedRectPosX, rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Slide(float from, float to, const Engine::AnimationCurve& curve, bool immediately) {
    Engine::RectTransform* node = rect.Get();
    if (!node || IsSliding()) return;
    const float y = node->AnchoredPosition().y;
    if (immediately) {
        node->SetAnchoredPosition(Engine::Vector2(to, y));
        return;
    }
    // The start is set outright, wherever the node stands: with 40 saved and 300 off screen, a
    // show jumps to 300 and then moves to 40. The y stays as it was.
    node->SetAnchoredPosition(Engine::Vector2(from, y));
    showHideCase = RectTransformTweenCases::DOAnchoredPosition(*node, Engine::Vector2(to, y), showHideDuration)
                       ->SetCurveEasing(curve);
}

}  // namespace Kelvane
