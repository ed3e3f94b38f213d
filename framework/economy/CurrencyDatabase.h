#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/economy/Currency.h"

namespace Kelvane {

// The authored list of currencies, one record per currency type.
class CurrencyDatabase {
public:
    std::vector<Currency> currencies;

    const std::vector<Currency>& Currencies() const { return currencies; }

    // Reads an authored database:
    //   {"currencies": [{"currencyType": "Coins", "defaultAmount": 0,
    //                    "data": {"displayAlways": false},
    //                    "floatingCloud": {"addToCloud": true, "radius": 200.0,
    //                                      "specialProtoform": ""}}]}
    // `currencyType` (a member name) is required, the other fields keep their defaults when
    // absent; `specialProtoform` names a registered template, empty for the effect's default.
    // Every value must fit and every key must be known. A malformed file yields nothing and
    // sets `error` to one line naming the file and the field.
    static std::optional<CurrencyDatabase> Load(const std::string& path, std::string& error);
    // The same for a text already read; `fileName` names it in the error.
    static std::optional<CurrencyDatabase> FromText(std::string_view text, std::string_view fileName,
                                                    std::string& error);
};

}  // namespace Kelvane
