#include "framework/services/AnalyticsController.h"

namespace Kelvane {

// Placeholder: no analytics module listens yet.
void AnalyticsController::OnCurrencySource(std::string, std::map<CurrencyType, int32_t>) {}
void AnalyticsController::OnCurrencySink(std::string, std::map<CurrencyType, int32_t>) {}

}  // namespace Kelvane
