#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/CurrencyUIPanelSimple.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/UIPage.h"
#include "game/screens/UIMainMenuButton.h"

namespace Kelvane {

// The page of the start and of the way back from a level: a pulsing tap-to-play element, three
// side buttons sliding in from the right edge (in-app store, no-ads offer, skin store) and the
// coin panel with its add button. The store pages are not part of the game yet: their buttons
// only click.
class UIMainMenu final : public UIPage {
public:
    // The anchored x of a side button off screen.
    static constexpr float STORE_AD_RIGHT_OFFSET_X = 300.0f;

    // Authored.
    Engine::Handle<Engine::RectTransform> safeAreaRectTransform;
    Engine::Handle<Engine::RectTransform> tapToPlayRect;
    Engine::Handle<CurrencyUIPanelSimple> coinsPanel;
    UIMainMenuButton iapStoreButton;
    UIMainMenuButton noAdsButton;
    UIMainMenuButton skinsButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // The no-ads offer goes once forced adverts are switched off.
    void ForceAdPurchased();
    void TapToPlayButton();
    void IAPStoreButton();
    void AddCoinsButton();
    void SkinsStoreButton();
    void NoAdButton();

    void ShowTapToPlay(bool immediately);
    void HideTapToPlayText(bool immediately);
    void ShowAdButton(bool immediately);
    void HideAdButton(bool immediately);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTapToPlayPulse();

    TweenCaseHandle tapToPlayPingPong;
    TweenCaseHandle showHideStoreAdButtonDelayTweenCase;
    Engine::EventToken forcedAdDisabledSubscription;
};

}  // namespace Kelvane
