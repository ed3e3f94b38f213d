/*
 * Formats a record's live balance for display and passes the record to its optional preview
 * settings.
 */
#include "framework/economy/Currency.h"

#include "framework/economy/CurrencyHelper.h"

namespace Kelvane {

std::string Currency::AmountFormatted() const { return CurrencyHelper::Format(Amount()); }

void Currency::Init() {
    if (previewSettings) previewSettings->Init(*this);
}

}  // namespace Kelvane
