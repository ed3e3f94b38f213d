#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/KeyHash.h"
#include "framework/core/SimpleCallback.h"
#include "framework/economy/CurrencyUIPanelSimple.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/UIFadeAnimation.h"
#include "framework/ui/UIPage.h"
#include "framework/ui/UIScaleAnimation.h"

namespace Kelvane {

// The level complete page: it counts up the level reward, flies the coins into the balance
// panel (the reward is credited when the first coin arrives), offers to multiply the reward
// after a rewarded advert, and then lets the player go on to the next level.
class UIComplete final : public UIPage {
public:
    static inline const int32_t COINS_HASH = KeyHash::Of("Coins");
    static constexpr std::string_view NO_THANKS_TEXT = "NO, THANKS";
    static constexpr std::string_view CONTINUE_TEXT = "CONTINUE";
    // The same for every level.
    static constexpr int32_t LEVEL_REWARD = 25;
    static constexpr int32_t REWARD_MULTIPLIER = 3;
    static constexpr int32_t FLYING_COINS = 10;
    static constexpr float NO_THANKS_DELAY = 1.5f;

    // Authored.
    std::optional<UIFadeAnimation> backgroundFade;
    Engine::Handle<Engine::RectTransform> safeAreaRectTransform;
    Engine::Handle<CurrencyUIPanelSimple> coinsPanelUI;
    std::optional<UIScaleAnimation> levelCompleteLabel;
    std::optional<UIScaleAnimation> rewardLabel;
    Engine::Handle<Engine::Text> rewardAmountText;
    Engine::Handle<Engine::Button> multiplyRewardButton;
    Engine::Handle<Engine::Button> noThanksButton;
    Engine::Handle<Engine::Text> noThanksButtonText;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void MultiplyRewardButton();
    void NoThanksButton();
    void HomeButton();
    // Shows the reward line; animated, its amount counts up from 0 over `duration` seconds
    // before onComplted runs.
    void ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted);

private:
    // Coins fly from the reward line to the coin panel; `amount` is credited when the first one
    // arrives, then onCredited runs. The multiplied reward comes on top of the base one.
    void FlyCoins(int32_t amount, SimpleCallback onCredited);
    // The offer: multiply at once, decline after NO_THANKS_DELAY.
    void OnRewardCredited();
    // Decline relabelled "CONTINUE" and shown.
    void OnMultipliedRewardCredited();
    static void SetFade(std::optional<UIFadeAnimation>& fade, const Engine::Handle<Engine::Button>& button, bool shown,
                        bool immediately);

    TweenCaseHandle noThanksAppearTween;
    std::optional<UIFadeAnimation> multiplyRewardButtonFade;
    std::optional<UIFadeAnimation> noThanksButtonFade;
    std::optional<UIScaleAnimation> coinsPanelScalable;
    int32_t currentReward = 0;
};

}  // namespace Kelvane
