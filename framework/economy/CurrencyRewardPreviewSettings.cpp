#include "framework/economy/CurrencyRewardPreviewSettings.h"

namespace Kelvane {

// Placeholder: the preview sprites come with the rewards.
void CurrencyRewardPreviewSettings::Init(Currency&) {}

}  // namespace Kelvane
