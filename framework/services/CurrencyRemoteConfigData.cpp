#include "framework/services/CurrencyRemoteConfigData.h"

namespace Kelvane {

// Placeholder: the section holds no entries yet.
const CurrencyRemoteConfigData::Currency* CurrencyRemoteConfigData::GetCurrencyOverride(CurrencyType) const {
    return nullptr;
}

}  // namespace Kelvane
