/*
 * Wires the main menu's buttons, animates its elements in and out, and tells UIController when the
 * page has opened or closed. A show slides the side buttons in after a short delay and a hide
 * slides them out; both keep that delay in one handle, so a new request cancels the pending one.
 * The tap-to-play element has a second handle for its pop-in, pulse and pop-out. While enabled,
 * the page also listens for forced adverts being switched off and then removes the no-ads button.
 */
#include "game/screens/UIMainMenu.h"

#include "engine/core/GameObject.h"
#include "framework/services/AdsManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/screens/ScreenAudio.h"
#include "game/screens/UILevelNumberText.h"

namespace Kelvane {

namespace {

constexpr float SIDE_BUTTONS_SHOW_DELAY = 0.12f;
constexpr float SIDE_BUTTONS_HIDE_DELAY = 0.1f;
constexpr float HIDE_DURATION = 0.5f;
constexpr float PUSH_SCALE = 1.2f;
constexpr float PUSH_LONG = 0.35f;
constexpr float PUSH_SHORT = 0.2f;
constexpr float PULSE_MAX = 1.05f;
constexpr float PULSE_TIME = 0.9f;

// Passes over a side button that has no Button. The click handler holds the page by reference, so
// the page has to live as long as clicks can arrive.
void Subscribe(const UIMainMenuButton& sideButton, void (UIMainMenu::*handler)(), UIMainMenu& page) {
    if (Engine::Button* button = sideButton.Button())
        button->onClick.Subscribe([&page, handler] { (page.*handler)(); });
}

}  // namespace

void UIMainMenu::Init() {
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get()) panel->Init();
    // Each Init records the button's present x as its on-screen place, so it must run before a
    // Show or Hide moves the button.
    iapStoreButton.Init(STORE_AD_RIGHT_OFFSET_X);
    noAdsButton.Init(STORE_AD_RIGHT_OFFSET_X);
    skinsButton.Init(STORE_AD_RIGHT_OFFSET_X);
    Subscribe(iapStoreButton, &UIMainMenu::IAPStoreButton, *this);
    Subscribe(noAdsButton, &UIMainMenu::NoAdButton, *this);
    Subscribe(skinsButton, &UIMainMenu::SkinsStoreButton, *this);
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get(); panel && panel->AddButton())
        panel->AddButton()->onClick.Subscribe([this] { AddCoinsButton(); });
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIMainMenu::OnEnable() {
    // The handler captures this page; the token is kept so that OnDisable can remove exactly this
    // subscription.
    forcedAdDisabledSubscription = AdsManager::ForcedAdDisabled.Subscribe([this] { ForceAdPurchased(); });
}

void UIMainMenu::OnDisable() {
    AdsManager::ForcedAdDisabled.Unsubscribe(forcedAdDisabledSubscription);
    forcedAdDisabledSubscription = {};
}

// Calls the button directly because HideAdButton acts only while forced adverts are enabled.
void UIMainMenu::ForceAdPurchased() { noAdsButton.Hide(true); }

void UIMainMenu::PlayShowAnimation() {
    // A delayed slide left from an earlier show or hide would otherwise still fire after this one.
    TweenExtensions::KillActive(showHideStoreAdButtonDelayTweenCase);
    // Immediate hides put the side buttons off screen, so they are not seen at rest during the
    // 0.12 seconds before they slide in. A button that is still sliding ignores them.
    HideAdButton(true);
    iapStoreButton.Hide(true);
    skinsButton.Hide(true);
    ShowTapToPlay(false);
    UILevelNumberText::Show(true);
    showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(*this, SIDE_BUTTONS_SHOW_DELAY, [this] {
        ShowAdButton(false);
        iapStoreButton.Show(false);
        skinsButton.Show(false);
    });
    // The page is reported open at once, while the pop-in has only started and the side buttons
    // still wait for their delay.
    UIController::OnPageOpened(*this);
}

// The level label stays: the in-game page keeps it.
void UIMainMenu::PlayHideAnimation() {
    TweenExtensions::KillActive(showHideStoreAdButtonDelayTweenCase);
    HideTapToPlayText(false);
    HideAdButton(false);
    showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(*this, SIDE_BUTTONS_HIDE_DELAY, [this] {
        iapStoreButton.Hide(false);
        skinsButton.Hide(false);
    });
    // A slide takes 0.3 seconds by default, so buttons that start after 0.1 are out at 0.4, before
    // the page is reported closed at 0.5.
    Tween::DelayedCall(*this, HIDE_DURATION, [this] { UIController::OnPageClosed(*this); });
}

void UIMainMenu::TapToPlayButton() {
    ScreenAudio::PlayButtonSound();
    GameController::OnPlayButtonPressed();
}

// The in-app store comes with the store pages.
void UIMainMenu::IAPStoreButton() { ScreenAudio::PlayButtonSound(); }

void UIMainMenu::AddCoinsButton() { IAPStoreButton(); }

// The skin store comes with the store pages.
void UIMainMenu::SkinsStoreButton() { ScreenAudio::PlayButtonSound(); }

// The no-ads offer comes with the store pages.
void UIMainMenu::NoAdButton() { ScreenAudio::PlayButtonSound(); }

// The pop-in and the pulse share one handle, so whichever runs is the one a new request stops.
void UIMainMenu::ShowTapToPlay(bool immediately) {
    // A pulse left running would go on writing the scale against the values set below.
    TweenExtensions::KillActive(tapToPlayPingPong);
    Engine::RectTransform* rect = tapToPlayRect.Get();
    if (!rect) return;
    if (immediately) {
        rect->SetLocalScale(Engine::Vector3(1.0f));
        StartTapToPlayPulse();
        return;
    }
    rect->SetLocalScale(Engine::Vector3(0.0f));
    // Grows from 0 to 1.2 in 0.35 seconds, then settles to 1 in 0.2.
    tapToPlayPingPong = TransformTweenCases::DOPushScale(*rect, PUSH_SCALE, 1.0f, PUSH_LONG, PUSH_SHORT,
                                                         Ease::Type::CubicOut, Ease::Type::CubicIn);
    // The pulse waits for the pop-in to end at scale 1, which is where its own range of 1 to 1.05
    // begins.
    tapToPlayPingPong->OnComplete([this] { StartTapToPlayPulse(); });
}

void UIMainMenu::StartTapToPlayPulse() {
    if (Engine::RectTransform* rect = tapToPlayRect.Get())
        tapToPlayPingPong = TransformTweenCases::DOPingPongScale(*rect, 1.0f, PULSE_MAX, PULSE_TIME, Ease::Type::QuadIn,
                                                                 Ease::Type::QuadOut, 0.0f, true);
}

void UIMainMenu::HideTapToPlayText(bool immediately) {
    TweenExtensions::KillActive(tapToPlayPingPong);
    Engine::RectTransform* rect = tapToPlayRect.Get();
    if (!rect) return;
    if (immediately) {
        rect->SetLocalScale(Engine::Vector3(0.0f));
        return;
    }
    // The pop-in's timings swapped: a quick swell to 1.2 in 0.2 seconds, then a slower shrink to 0
    // in 0.35.
    tapToPlayPingPong = TransformTweenCases::DOPushScale(*rect, PUSH_SCALE, 0.0f, PUSH_SHORT, PUSH_LONG,
                                                         Ease::Type::CubicOut, Ease::Type::CubicIn);
}

void UIMainMenu::ShowAdButton(bool immediately) {
    // With forced adverts off there is nothing to offer, so even a show request puts the button
    // off screen.
    if (AdsManager::IsForcedAdEnabled())
        noAdsButton.Show(immediately);
    else
        noAdsButton.Hide(true);
}

void UIMainMenu::HideAdButton(bool immediately) {
    // An animated hide first sets the button to its on-screen x. Once forced adverts are off the
    // button is already away, and hiding it again would bring it back into view.
    if (AdsManager::IsForcedAdEnabled()) noAdsButton.Hide(immediately);
}

}  // namespace Kelvane
