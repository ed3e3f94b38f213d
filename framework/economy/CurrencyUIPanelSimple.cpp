/*
 * Binds a text and an icon to one currency record and listens to its change event. Awake runs
 * Init, which finds the record, draws it and subscribes; if a screen has already initialized the
 * panel, that call does nothing. OnDestroy unsubscribes, since the callback captures the panel.
 */
#include "framework/economy/CurrencyUIPanelSimple.h"

#include "engine/core/GameObject.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyHelper.h"

namespace Kelvane {

void CurrencyUIPanelSimple::Awake() {
    rectTransformRef = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    Init();
}

void CurrencyUIPanelSimple::OnDestroy() { Disable(); }

void CurrencyUIPanelSimple::Init() {
    if (isInitialized) return;
    currency = CurrencyController::GetCurrency(currencyType);
    // Leaves isInitialized false, so a later Init looks the currency up again.
    if (!currency) return;
    if (icon) icon->SetSprite(currency->Icon());
    isInitialized = true;
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Init(Kelvane::CurrencyType type) {
    if (isInitialized) {
        isInitialized = false;
        // Must run while currency still points at the old record, which holds the subscription.
        Disable();
    }
    currencyType = type;
    Init();
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::Activate() {
    // An existing subscription is kept, so repeated calls add no second listener.
    if (!updateOnChange || !currency || subscription) return;
    subscription = currency->OnCurrencyChanged.Subscribe(
        [this](Kelvane::Currency& changed, int32_t difference) { OnCurrencyAmountChanged(changed, difference); });
}

void CurrencyUIPanelSimple::Disable() {
    if (!subscription) return;
    currency->OnCurrencyChanged.Unsubscribe(subscription);
    subscription = {};
}

void CurrencyUIPanelSimple::SetAmount(int32_t amount, bool format) {
    if (text) text->SetText(format ? CurrencyHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::OnCurrencyAmountChanged(Kelvane::Currency& changed, int32_t) {
    SetAmount(changed.Amount(), useFormattedAmount);
}

}  // namespace Kelvane
