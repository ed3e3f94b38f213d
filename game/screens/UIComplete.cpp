/*
 * Runs the level-won page as a chain of callbacks, each step starting the next. Showing the page
 * resets its parts, counts the reward up, pulses the line and sends the coins off; the credit then
 * brings in the buttons. The multiply button runs the same count and flight again with a larger
 * amount once the advert has paid out. currentReward carries the base amount between these steps,
 * and Init has to run first because it creates the button and coin panel animations that the later
 * steps use.
 */
#include "game/screens/UIComplete.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/economy/CurrencyController.h"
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
#include "game/world/FloatingCloud.h"

namespace Kelvane {

namespace {

constexpr float SCALE_MULTIPLIER = 1.1f;
constexpr float SCALE_DURATION = 0.5f;
constexpr float BUTTON_FADE_DURATION = 0.4f;
constexpr float BACKGROUND_SHOW_DURATION = 0.3f;
constexpr float BACKGROUND_HIDE_DURATION = 0.25f;
constexpr float COUNT_UP_DURATION = 0.3f;
constexpr float REWARD_PULSE_SCALE = 1.1f;
// Passed for both the push out and the return, so the pulse takes 0.4 s and the coins leave about
// 0.7 s after the count starts.
constexpr float REWARD_PULSE_HALF = 0.2f;

// The shortest text that reads back as the same float: 25 gives "25", 2.5 gives "2.5".
std::string FloatText(float value) {
    // 32 characters hold the shortest form of any float. to_chars writes no terminator, which is
    // why the string is built up to the returned end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// "+" and the amount.
std::string RewardText(std::string_view amount) {
    std::string text = "+";
    text += amount;
    return text;
}

void Show(std::optional<UIScaleAnimation>& animation, bool immediately = false) {
    if (animation) animation->Show(SCALE_MULTIPLIER, SCALE_DURATION, 0.0f, immediately);
}

void Hide(std::optional<UIScaleAnimation>& animation, bool immediately = false) {
    if (animation) animation->Hide(SCALE_MULTIPLIER, SCALE_DURATION, 0.0f, immediately);
}

void SetText(const Engine::Handle<Engine::Text>& label, std::string_view text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool interactable) {
    if (Engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

}  // namespace

// An unassigned button or panel leaves its animation empty, and the Show, Hide and SetFade helpers
// skip empty ones, so a layout may omit parts.
void UIComplete::Init() {
    if (Engine::Button* multiply = multiplyRewardButton.Get()) {
        multiply->onClick.Subscribe([this] { MultiplyRewardButton(); });
        multiplyRewardButtonFade.emplace(*multiply);
    }
    if (Engine::Button* decline = noThanksButton.Get()) {
        decline->onClick.Subscribe([this] { NoThanksButton(); });
        noThanksButtonFade.emplace(*decline);
    }
    if (CurrencyUIPanelSimple* panel = coinsPanelUI.Get()) {
        coinsPanelScalable.emplace(*panel);
        panel->Init();
    }
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIComplete::SetFade(std::optional<UIFadeAnimation>& fade, const Engine::Handle<Engine::Button>& button, bool shown,
                         bool immediately) {
    if (fade) {
        if (shown)
            fade->Show(BUTTON_FADE_DURATION, 0.0f, immediately);
        else
            fade->Hide(BUTTON_FADE_DURATION, 0.0f, immediately);
    }
    // Set at once and even without a fade: a button being shown takes presses while it is still
    // fading in, and one being hidden stops taking them immediately.
    SetInteractable(button, shown);
}

void UIComplete::PlayShowAnimation() {
    // Everything jumps to its hidden state first, so a page shown again does not start with the
    // last level's buttons, or with the decline button still reading "CONTINUE".
    Hide(rewardLabel, true);
    SetFade(multiplyRewardButtonFade, multiplyRewardButton, false, true);
    SetFade(noThanksButtonFade, noThanksButton, false, true);
    Hide(coinsPanelScalable, true);
    SetText(noThanksButtonText, NO_THANKS_TEXT);

    if (backgroundFade) backgroundFade->Show(BACKGROUND_SHOW_DURATION);
    Show(levelCompleteLabel);
    Show(coinsPanelScalable);

    // Set before the count starts, because the callbacks below and the later multiplication read
    // it.
    currentReward = LEVEL_REWARD;
    ShowRewardLabel(static_cast<float>(LEVEL_REWARD), false, COUNT_UP_DURATION, [this] {
        Engine::Transform* line = rewardLabel ? rewardLabel->ScaledNode() : nullptr;
        // With no reward line there is nothing to pulse. The coins are sent directly, since the
        // buttons appear only after the credit.
        if (!line) {
            FlyCoins(currentReward, [this] { OnRewardCredited(); });
            return;
        }
        TransformTweenCases::DOPushScale(*line, REWARD_PULSE_SCALE, 1.0f, REWARD_PULSE_HALF, REWARD_PULSE_HALF)
            ->BindTo(*this)
            ->OnComplete([this] { FlyCoins(currentReward, [this] { OnRewardCredited(); }); });
    });
    UIController::OnPageOpened(*this);
}

void UIComplete::OnRewardCredited() {
    SetFade(multiplyRewardButtonFade, multiplyRewardButton, true, false);
    // The handle is kept so that MultiplyRewardButton can cancel the delayed appearance.
    noThanksAppearTween = Tween::DelayedCall(*this, NO_THANKS_DELAY,
                                             [this] { SetFade(noThanksButtonFade, noThanksButton, true, false); });
}

void UIComplete::FlyCoins(int32_t amount, SimpleCallback onCredited) {
    // The flight needs a RectTransform to start from; a scaled node of another type gives null and
    // takes the direct credit below.
    auto* from = rewardLabel ? dynamic_cast<Engine::RectTransform*>(rewardLabel->ScaledNode()) : nullptr;
    CurrencyUIPanelSimple* panel = coinsPanelUI.Get();
    Engine::RectTransform* to = nullptr;
    if (panel) to = panel->Image() ? &panel->Image()->GetRectTransform() : panel->RectTransform();
    // The coins are credited whatever becomes of the page; only its buttons need it alive.
    const Engine::Handle<UIComplete> page(this);
    // The amount is captured by value, and the balance is raised before onCredited brings in the
    // next buttons.
    SimpleCallback credit = [page, amount, onCredited = std::move(onCredited)] {
        CurrencyController::Add(CurrencyType::Coins, amount, "");
        if (page.Get()) onCredited();
    };
    // Without both ends of the flight the credit runs synchronously, so the reward is still paid
    // and the page still moves on.
    if (!from || !to) {
        credit();
        return;
    }
    FloatingCloud::SpawnCurrency(COINS_HASH, *from, *to, FLYING_COINS, "", std::move(credit));
}

void UIComplete::PlayHideAnimation() {
    if (backgroundFade) backgroundFade->Hide(BACKGROUND_HIDE_DURATION);
    Hide(coinsPanelScalable);
    // The page reports itself closed only when the 0.25 s background fade has had its time.
    Tween::DelayedCall(*this, BACKGROUND_HIDE_DURATION, [this] { UIController::OnPageClosed(*this); });
}

void UIComplete::ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted) {
    Show(rewardLabel, immediately);
    // The immediate path writes the final amount and runs the callback before returning; the
    // animated one returns first and runs it when the count ends.
    if (immediately) {
        SetText(rewardAmountText, RewardText(FloatText(rewardAmounts)));
        if (onComplted) onComplted();
        return;
    }
    // Replaces the previous amount, which would otherwise stay visible until the first step of the
    // count.
    SetText(rewardAmountText, RewardText("0"));
    const Engine::Handle<Engine::Text> label = rewardAmountText;
    TweenCaseHandle countUp = Tween::DoFloat(0.0f, rewardAmounts, duration, [label](float value) {
        // The cast drops the fraction, so 24.9 still reads "+24" and the full "+25" appears only
        // at the end.
        SetText(label, RewardText(std::to_string(static_cast<int32_t>(value))));
    });
    countUp->BindTo(*this);
    if (onComplted) countUp->OnComplete(std::move(onComplted));
}

void UIComplete::MultiplyRewardButton() {
    ScreenAudio::PlayButtonSound();
    // Stops a decline button that is still waiting for its delay; otherwise it would fade in and
    // become pressable while the advert is pending.
    TweenExtensions::KillActive(noThanksAppearTween);
    SetInteractable(multiplyRewardButton, false);
    SetInteractable(noThanksButton, false);

    const Engine::Handle<UIComplete> page(this);
    AdsManager::ShowRewardBasedVideo(
        [page](bool hasReward) {
            UIComplete* self = page.Get();
            if (!self) return;
            // No reward counts as declining: the base reward was credited before this button
            // appeared, so the player simply moves on.
            if (!hasReward) {
                self->NoThanksButton();
                return;
            }
            SetFade(self->multiplyRewardButtonFade, self->multiplyRewardButton, false, true);
            SetFade(self->noThanksButtonFade, self->noThanksButton, false, true);
            // With the base reward of 25 this is 75, credited in addition to the 25 already paid,
            // so the level yields 100.
            const int32_t multiplied = self->currentReward * REWARD_MULTIPLIER;
            self->ShowRewardLabel(static_cast<float>(multiplied), false, COUNT_UP_DURATION, [self, multiplied] {
                self->FlyCoins(multiplied, [self] { self->OnMultipliedRewardCredited(); });
            });
        },
        "Default", true);
}

void UIComplete::OnMultipliedRewardCredited() {
    // Only the label changes. The press still goes to NoThanksButton, and the next
    // PlayShowAnimation restores the text.
    SetText(noThanksButtonText, CONTINUE_TEXT);
    if (Engine::Button* decline = noThanksButton.Get()) decline->GetGameObject().SetActive(true);
    SetFade(noThanksButtonFade, noThanksButton, true, false);
}

void UIComplete::NoThanksButton() {
    ScreenAudio::PlayButtonSound();
    GameController::OnLevelCompleteClosed();
}

void UIComplete::HomeButton() { ScreenAudio::PlayButtonSound(); }

}  // namespace Kelvane
