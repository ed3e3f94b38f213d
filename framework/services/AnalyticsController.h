#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/economy/CurrencyType.h"

namespace Kelvane {

// Placeholder until the analytics event bus exists: currency reports are dropped.
class AnalyticsController {
public:
    static void OnCurrencySource(std::string source, std::map<CurrencyType, int32_t> currenciesDelta);
    static void OnCurrencySink(std::string sink, std::map<CurrencyType, int32_t> currenciesDelta);
};

}  // namespace Kelvane
