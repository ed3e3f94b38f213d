/*
 * Keeps a map from currency to the panel showing it and updates it from the global currency
 * callback. Init fills the map from the static panels, then from the pool; afterwards a reported
 * change redraws the listed panel or, if there is none, takes one from the pool. A balance of 0
 * starts a delayed hide unless the currency is displayed always, and Release then drops a pooled
 * panel from the map but keeps a static one.
 */
#include "framework/economy/CurrencyUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/economy/Currency.h"

namespace Kelvane {

void CurrencyUIController::Init(std::span<Currency> value) {
    currencies = value;
    panelPool = std::make_unique<PoolGeneric<CurrencyUI>>(panelObject, parentTrasnform.Get());
    activePanelsUI.clear();
    // Static panels come first, so that the loop over all currencies finds theirs listed and takes
    // no pooled panel for them.
    for (const StaticCurrencyUI& panel : staticPanels) {
        Currency* currency = CurrencyController::GetCurrency(panel.currencyType);
        if (!currency || !panel.currencyPanel) continue;
        panel.currencyPanel->Init(*currency);
        panel.currencyPanel->Show();
        activePanelsUI[panel.currencyType] = panel.currencyPanel;
    }
    for (const Currency& currency : currencies)
        if (!activePanelsUI.contains(currency.CurrencyType()) &&
            (currency.Data().displayAlways || currency.Amount() >= 1))
            ActivateCurrency(currency.CurrencyType());
    subscription = CurrencyController::SubscribeGlobalCallback(
        [this](Currency& currency, int32_t amount) { RedrawCurrency(currency, amount); });
}

void CurrencyUIController::RedrawCurrency(Currency& currency, int32_t) {
    const CurrencyType type = currency.CurrencyType();
    CurrencyUI* panel = GetCurrencyUI(type);
    // A panel taken here draws the current balance in its own Init, so it needs no Redraw.
    if (!panel) return ActivateCurrency(type);
    panel->Redraw();
    if (currency.Amount() != 0) {
        panel->KillDisable();
        // A static panel stays listed while hidden, so it comes back here.
        if (!panel->GetGameObject().ActiveSelf()) panel->Show();
    } else if (!currency.Data().displayAlways) {
        // Another change at 0 restarts the 5 seconds, as DisableAfter cancels the pending hide
        // first; a change to a non-zero balance cancels it above.
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [this, type] { Release(type); });
    }
}

void CurrencyUIController::ActivateCurrency(CurrencyType type) {
    Currency* currency = CurrencyController::GetCurrency(type);
    if (!currency || !panelPool) return;
    CurrencyUI* panel = panelPool->GetPooledComponent();
    if (!panel) return;
    Engine::Transform& node = panel->GetTransform();
    node.SetAsLastSibling();
    node.SetLocalPosition(Engine::Vector3(0.0f));
    panel->GetGameObject().SetActive(true);
    panel->Init(*currency);
    panel->Show();
    activePanelsUI[type] = panel;
}

void CurrencyUIController::DisableCurrency(CurrencyType type) {
    CurrencyUI* panel = GetCurrencyUI(type);
    if (!panel) return;
    panel->KillDisable();
    panel->Hide();
    // The map forgets a pooled panel while it is still fading, so a change in the meantime takes
    // another panel from the pool.
    Release(type);
}

void CurrencyUIController::ActivateAllExistingCurrencies() {
    for (const Currency& currency : currencies)
        if (!GetCurrencyUI(currency.CurrencyType())) ActivateCurrency(currency.CurrencyType());
}

CurrencyUI* CurrencyUIController::GetCurrencyUI(CurrencyType type) const {
    const auto found = activePanelsUI.find(type);
    return found == activePanelsUI.end() ? nullptr : found->second.Get();
}

void CurrencyUIController::OnDestroy() {
    // The callback captures this component, so it must not outlive it.
    CurrencyController::UnsubscribeGlobalCallback(subscription);
    subscription.clear();
    activePanelsUI.clear();
}

bool CurrencyUIController::IsStatic(CurrencyType type) const {
    return std::any_of(staticPanels.begin(), staticPanels.end(),
                       [type](const StaticCurrencyUI& panel) { return panel.currencyType == type; });
}

void CurrencyUIController::Release(CurrencyType type) {
    if (!IsStatic(type)) activePanelsUI.erase(type);
}

}  // namespace Kelvane
