#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy/CurrencyType.h"

namespace Kelvane {

class Currency;
class CurrencyAmount;

// A button that spends currency: it shows its price, looks disabled while the balance is
// below it (following every change while enabled), and a click with enough currency
// subtracts the price and raises Purchased.
class UICurrencyButton final : public Engine::Component {
public:
    enum class DisableMode { Sprite = 0, Color = 1 };

    // Alpha of the price's text and icon while the balance is too low.
    static constexpr float DISABLED_ALPHA = 0.6f;

    Kelvane::CurrencyType currencyType = Kelvane::CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Sprite;
    std::shared_ptr<const Engine::Sprite> activeButtonSprite;
    std::shared_ptr<const Engine::Sprite> disabledButtonSprite;
    Engine::Color activeButtonColor = Engine::Color::White();
    Engine::Color disabledButtonColor = Engine::Color::White();
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Image> buttonImage;
    Engine::Handle<Engine::Text> buttonText;
    Engine::Handle<Engine::Image> currencyImage;
    Engine::Handle<Engine::CanvasGroup> textAndIconCanvasGroup;
    std::string analyticsSink;
    Engine::Event<> Purchased;

    // Sets the price and currency, listens to the button's clicks and follows the balance.
    void Init(int32_t price, Kelvane::CurrencyType type);
    void Init(int32_t price);
    void Init(const CurrencyAmount& currencyAmount);
    void Subscribe();
    void Unsubscribe();
    void UpdateVisuals();
    // Feedback always; the purchase only with enough currency.
    void OnButtonClicked();

    bool IsColorMode() const { return disableMode == DisableMode::Color; }
    bool IsSpriteMode() const { return disableMode == DisableMode::Sprite; }

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

private:
    int32_t currentPrice = 0;
    Kelvane::Currency* currency = nullptr;
    bool isSubscribed = false;
    Engine::EventToken currencySubscription;
    Engine::EventToken clickSubscription;
};

}  // namespace Kelvane
