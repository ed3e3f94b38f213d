#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/economy/CurrencyType.h"

namespace Kelvane {

class Currency;

// An amount of one currency, as prices and rewards are authored.
class CurrencyAmount {
public:
    // A sprite tag the text renderer replaces by the sprite of that name, then the number.
    static constexpr std::string_view TEXT_FORMAT = "<sprite name={0}>{1}";

    CurrencyAmount() = default;
    CurrencyAmount(Kelvane::CurrencyType currencyType, int32_t amount) : currencyType(currencyType), amount(amount) {}

    Kelvane::CurrencyType currencyType = Kelvane::CurrencyType::Coins;
    int32_t amount = 0;

    Kelvane::CurrencyType CurrencyType() const { return currencyType; }
    int32_t Amount() const { return amount; }
    // The controller's record of this currency.
    Kelvane::Currency* Currency() const;
    std::string FormattedPrice() const;

    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance(std::string_view sink) const;
    void AddToBalance(std::string_view source) const;
    // TEXT_FORMAT with the currency's name and the full, unshortened amount: "<sprite
    // name=Coins>150".
    std::string GetTextWithIcon() const;
};

}  // namespace Kelvane
