#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/CurrencyUI.h"
#include "framework/pool/PoolGeneric.h"

namespace Kelvane {

class Currency;

// A stack of balance panels, one per currency worth showing: panels placed in the scene for
// some currencies, pooled panels for the others. A pooled panel appears when its currency
// changes and hides a while after its balance has dropped to 0, unless the currency is
// displayed always.
class CurrencyUIController final : public Engine::Component {
public:
    // A panel placed in the scene for one currency; it is never returned to the pool.
    struct StaticCurrencyUI {
        CurrencyType currencyType = CurrencyType::Coins;
        Engine::Handle<CurrencyUI> currencyPanel;
    };

    static constexpr float DISALBE_PANEL_IN_SECONDS = 5.0f;

    std::vector<StaticCurrencyUI> staticPanels;
    // The pooled panel; its root carries a CurrencyUI.
    Engine::Template panelObject;
    Engine::Handle<Engine::Transform> parentTrasnform;

    // Shows the static panels, a pooled panel for every other currency displayed always or
    // with a balance of at least 1, and follows every currency's changes from now on.
    void Init(std::span<Currency> currencies);
    void RedrawCurrency(Currency& currency, int32_t amount);
    // Takes a pooled panel for the currency, last in the container.
    void ActivateCurrency(CurrencyType type);
    // Hides the currency's panel and lets a pooled one go back to the pool.
    void DisableCurrency(CurrencyType type);
    void ActivateAllExistingCurrencies();
    // Null while the currency has no panel.
    CurrencyUI* GetCurrencyUI(CurrencyType type) const;

    Engine::Transform* PanelsParent() const { return parentTrasnform.Get(); }

protected:
    void OnDestroy() override;

private:
    bool IsStatic(CurrencyType type) const;
    // Forgets a pooled panel, which returns to the pool once its hide has deactivated it.
    void Release(CurrencyType type);

    std::unique_ptr<PoolGeneric<CurrencyUI>> panelPool;
    std::unordered_map<CurrencyType, Engine::Handle<CurrencyUI>> activePanelsUI;
    std::span<Currency> currencies;
    CurrencyController::GlobalSubscription subscription;
};

}  // namespace Kelvane
