/*
 * Ties a price to one currency, whose balance decides how the button looks and whether a click
 * buys. Init sets both and subscribes to balance changes; OnDisable and OnEnable then drop and
 * renew that subscription, while the click listener stays until OnDestroy. A click gives feedback,
 * checks the balance, subtracts the price and raises Purchased, in that order.
 */
#include "framework/economy/UICurrencyButton.h"

#include "framework/economy/CurrencyAmount.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyHelper.h"
#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"
#include "framework/feedback/Haptic.h"

namespace Kelvane {

void UICurrencyButton::Init(int32_t price, Kelvane::CurrencyType type) {
    // Comes before currency is replaced, because Unsubscribe reaches the old record through it.
    Unsubscribe();
    currencyType = type;
    currency = CurrencyController::GetCurrency(type);
    // One listener however often the price changes: a second one would charge twice a click.
    if (button && !clickSubscription) clickSubscription = button->onClick.Subscribe([this] { OnButtonClicked(); });
    currentPrice = price;
    if (currency && currencyImage) currencyImage->SetSprite(currency->Icon());
    if (buttonText) buttonText->SetText(CurrencyHelper::Format(price));
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::Init(int32_t price) { Init(price, currencyType); }

void UICurrencyButton::Init(const CurrencyAmount& currencyAmount) {
    Init(currencyAmount.Amount(), currencyAmount.CurrencyType());
}

void UICurrencyButton::Subscribe() {
    // Init and OnEnable both come here: the flag keeps it to one listener, and before the first
    // Init there is no currency to follow.
    if (isSubscribed || !currency) return;
    isSubscribed = true;
    currencySubscription =
        currency->OnCurrencyChanged.Subscribe([this](Kelvane::Currency&, int32_t) { UpdateVisuals(); });
}

void UICurrencyButton::Unsubscribe() {
    if (!isSubscribed) return;
    isSubscribed = false;
    currency->OnCurrencyChanged.Unsubscribe(currencySubscription);
    currencySubscription = {};
}

void UICurrencyButton::UpdateVisuals() {
    if (!currency) return;
    // A balance equal to the price is enough: with a price of 100, a balance of 100 enables the
    // button and 99 dims it to DISABLED_ALPHA.
    const bool affordable = currency->Amount() >= currentPrice;
    if (button) button->SetInteractable(affordable);
    if (textAndIconCanvasGroup) textAndIconCanvasGroup->SetAlpha(affordable ? 1.0f : DISABLED_ALPHA);
    if (!buttonImage) return;
    if (IsSpriteMode())
        buttonImage->SetSprite(affordable ? activeButtonSprite : disabledButtonSprite);
    else
        buttonImage->SetColor(affordable ? activeButtonColor : disabledButtonColor);
}

void UICurrencyButton::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_HARD);
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
    if (!CurrencyController::HasAmount(currencyType, currentPrice)) return;
    CurrencyController::Substract(currencyType, currentPrice, analyticsSink);
    // Raised after the subtraction, so listeners run once the price has been taken.
    Purchased.Invoke();
}

void UICurrencyButton::OnDestroy() {
    // Init may have subscribed while the button was disabled, so OnDisable never ran.
    Unsubscribe();
    if (button) button->onClick.Unsubscribe(clickSubscription);
}

}  // namespace Kelvane
