/*
 * Runs the crash page, whose intro, decline button and pulse are timed by separate tweens with
 * their own handles. Showing the page resets it, waits for the intro delay, then brings in the
 * title and both buttons. Either button leads back to the game page, with the level skipped after
 * a rewarded advert or replayed otherwise. Hiding cancels an unfinished intro and stops the pulse
 * once the background has faded.
 */
#include "game/screens/UIGameOver.h"

#include "framework/services/AdsManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/screens/ScreenAudio.h"
#include "game/screens/UIGame.h"

namespace Kelvane {

namespace {

constexpr float TITLE_MULTIPLIER = 1.1f;
constexpr float CONTINUE_MULTIPLIER = 1.05f;
constexpr float SCALE_DURATION = 0.5f;
constexpr float PULSE_TIME = 0.9f;

}  // namespace

void UIGameOver::Init() {
    if (Engine::Button* button = continueButton.Get()) {
        button->onClick.Subscribe([this] { ContinueButton(); });
        // Only the continue button is scaled in; the decline button is switched on and off as a
        // whole.
        continueButtonScalable.emplace(*button);
    }
    if (Engine::Button* button = noThanksButton.Get()) button->onClick.Subscribe([this] { NoThanksButton(); });
}

void UIGameOver::SetButtonsInteractable(bool interactable) {
    if (Engine::Button* button = continueButton.Get()) button->SetInteractable(interactable);
    if (Engine::Button* button = noThanksButton.Get()) button->SetInteractable(interactable);
}

void UIGameOver::PlayShowAnimation() {
    // ContinueButton leaves both buttons disabled, so a page shown again has to enable them.
    SetButtonsInteractable(true);
    if (levelFailed) levelFailed->Hide(TITLE_MULTIPLIER, SCALE_DURATION, 0.0f, true);
    if (continueButtonScalable) continueButtonScalable->Hide(CONTINUE_MULTIPLIER, SCALE_DURATION, 0.0f, true);
    // Also cancels a delayed appearance left from an earlier showing.
    HideNoThanksButton();
    if (backgroundFade) backgroundFade->Show(BACKGROUND_FADE_DURATION);

    // The handle lets PlayHideAnimation cancel the intro. If the page is hidden within these 0.24
    // s, the title and buttons do not come in and the page is not reported open.
    introCase = Tween::DelayedCall(*this, INTRO_DURATION, [this] {
        if (levelFailed) levelFailed->Show(TITLE_MULTIPLIER, SCALE_DURATION);
        // Counted from the end of the intro: with the default delay of 2 s the decline button
        // appears 2.24 s after the page is shown.
        ShowNoThanksButton(noThanksDelay, false);
        if (continueButtonScalable) {
            // The pulse starts once the button has popped in: both move the same scale.
            continueButtonScalable->Show(CONTINUE_MULTIPLIER, SCALE_DURATION, 0.0f, false, [this] {
                // Looked up again because the callback runs after the pop-in, when the button may
                // be gone.
                Engine::Button* button = continueButton.Get();
                if (!button) return;
                // One pulse at a time; the old handle is about to be overwritten and could no
                // longer be stopped.
                TweenExtensions::KillActive(continuePingPongCase);
                continuePingPongCase =
                    TransformTweenCases::DOPingPongScale(button->GetTransform(), 1.0f, CONTINUE_MULTIPLIER, PULSE_TIME,
                                                         Ease::Type::QuadIn, Ease::Type::QuadOut, 0.0f, true);
            });
        }
        UIController::OnPageOpened(*this);
    });
}

void UIGameOver::PlayHideAnimation() {
    TweenExtensions::KillActive(introCase);
    if (backgroundFade) backgroundFade->Hide(BACKGROUND_FADE_DURATION);
    // The button keeps its pulse during the 0.3 s fade. Its scale animation and pulse end before
    // the page is reported closed.
    Tween::DelayedCall(*this, BACKGROUND_FADE_DURATION, [this] {
        if (continueButtonScalable) continueButtonScalable->Unload();
        TweenExtensions::KillActive(continuePingPongCase);
        UIController::OnPageClosed(*this);
    });
}

void UIGameOver::ContinueButton() {
    ScreenAudio::PlayButtonSound();
    // Until the advert answers, a second press of either button would start another outcome.
    SetButtonsInteractable(false);
    // The advert answers later, possibly after the page is gone, so the callback holds a handle
    // and checks it instead of capturing this.
    const Engine::Handle<UIGameOver> page(this);
    AdsManager::ShowRewardBasedVideo(
        [page](bool hasReward) {
            UIGameOver* self = page.Get();
            if (!self) return;
            // An advert without a reward ends like a decline: the level is replayed, not skipped.
            if (!hasReward) {
                self->NoThanksButton();
                return;
            }
            // The level changes first, then the pages are swapped, the same order as in
            // NoThanksButton.
            GameController::SkipLevel();
            UIController::HidePage(self);
            UIController::ShowPage<UIGame>();
        },
        "Default", true);
}

void UIGameOver::NoThanksButton() {
    ScreenAudio::PlayButtonSound();
    GameController::ReplayCurrentLevel();
    UIController::HidePage(this);
    UIController::ShowPage<UIGame>();
}

void UIGameOver::ShowNoThanksButton(float delayToShow, bool immediately) {
    // A new request replaces the waiting one, so the delay starts over and an immediate show is
    // not followed by a second one.
    TweenExtensions::KillActive(noThanksShowCase);
    if (immediately) {
        SetNoThanksShown(true);
        return;
    }
    noThanksShowCase = Tween::DelayedCall(*this, delayToShow, [this] { SetNoThanksShown(true); });
}

void UIGameOver::HideNoThanksButton() {
    // Without this a delayed call still waiting would bring the button back after it was hidden.
    TweenExtensions::KillActive(noThanksShowCase);
    SetNoThanksShown(false);
}

void UIGameOver::SetNoThanksShown(bool shown) {
    if (Engine::Button* button = noThanksButton.Get()) button->GetGameObject().SetActive(shown);
    if (Engine::GameObject* label = noThanksText.Get()) label->SetActive(shown);
}

}  // namespace Kelvane
