#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane {

// The game's currencies. A member's name is also the currency's text key: the remote
// override list and the flying-coins effect look a currency up by it ("Coins").
enum class CurrencyType : int32_t { Coins = 0 };

// Every member, in declaration order.
inline constexpr std::array<CurrencyType, 1> CURRENCY_TYPES = {CurrencyType::Coins};

// The member's name; a value that names no member gives its decimal number, as an enum's
// text does.
inline std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins:
            return "Coins";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The member of that name; nothing for a name no member has.
inline std::optional<CurrencyType> ParseCurrencyType(std::string_view name) {
    for (const CurrencyType type : CURRENCY_TYPES)
        if (CurrencyTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace Kelvane
