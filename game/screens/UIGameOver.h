#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/UIFadeAnimation.h"
#include "framework/ui/UIPage.h"
#include "framework/ui/UIScaleAnimation.h"

namespace Kelvane {

// The page shown when the rover crashes: skip the level after a rewarded advert, or, after a
// delay, try it again. Its buttons take no press while an advert is pending, so one advert's
// answer is the only outcome.
class UIGameOver final : public UIPage {
public:
    static constexpr float INTRO_DURATION = 0.24f;
    static constexpr float BACKGROUND_FADE_DURATION = 0.3f;

    // Authored.
    std::optional<UIFadeAnimation> backgroundFade;
    std::optional<UIScaleAnimation> levelFailed;
    Engine::Handle<Engine::Button> continueButton;
    // Seconds after the intro before the decline button appears.
    float noThanksDelay = 2.0f;
    Engine::Handle<Engine::Button> noThanksButton;
    // The decline button's label, shown and hidden with it.
    Engine::Handle<Engine::GameObject> noThanksText;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void ContinueButton();
    void NoThanksButton();
    void ShowNoThanksButton(float delayToShow, bool immediately);
    void HideNoThanksButton();

private:
    void SetNoThanksShown(bool shown);
    void SetButtonsInteractable(bool interactable);

    TweenCaseHandle introCase;
    TweenCaseHandle continuePingPongCase;
    TweenCaseHandle noThanksShowCase;
    std::optional<UIScaleAnimation> continueButtonScalable;
};

}  // namespace Kelvane
