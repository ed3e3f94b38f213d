#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/CurrencyType.h"

namespace Kelvane {

class Currency;

// A panel that shows one balance: the currency's icon and its amount, redrawn on every change
// while it is active (with updateOnChange). Screens call Init when they are set up and may
// Activate and Disable it as they show and hide.
class CurrencyUIPanelSimple final : public Engine::Component {
public:
    Kelvane::CurrencyType currencyType = Kelvane::CurrencyType::Coins;
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Button> addButton;

    // Once: takes the controller's record, shows its icon, draws the balance, activates.
    void Init();
    // Switches the panel to another currency.
    void Init(Kelvane::CurrencyType type);
    void Redraw();
    // Follows the balance from now on (with updateOnChange).
    void Activate();
    // Stops following it.
    void Disable();
    // Shows a given number instead of the balance, for count-up animations.
    void SetAmount(int32_t amount, bool format);

    const std::string& Text() const { return text->GetText(); }
    void SetText(const std::string& value) { text->SetText(value); }
    const std::shared_ptr<const Engine::Sprite>& Icon() const { return icon->GetSprite(); }
    void SetIcon(std::shared_ptr<const Engine::Sprite> sprite) { icon->SetSprite(std::move(sprite)); }
    Engine::Image* Image() const { return icon.Get(); }
    Engine::Button* AddButton() const { return addButton.Get(); }
    Kelvane::Currency* Currency() const { return currency; }
    Engine::RectTransform* RectTransform() const { return rectTransformRef.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyAmountChanged(Kelvane::Currency& changed, int32_t amountDifference);

    Kelvane::Currency* currency = nullptr;
    Engine::Handle<Engine::RectTransform> rectTransformRef;
    bool isInitialized = false;
    Engine::EventToken subscription;
};

}  // namespace Kelvane
