#pragma once

#include <cstdint>
#include <string>

#include "framework/economy/CurrencyType.h"

namespace Kelvane {

// Placeholder until the remote configuration service exists: the "currencies" section.
class CurrencyRemoteConfigData {
public:
    struct Currency {
        std::string name;
        int32_t defaultCount = 0;
    };

    const Currency* GetCurrencyOverride(CurrencyType type) const;
};

}  // namespace Kelvane
