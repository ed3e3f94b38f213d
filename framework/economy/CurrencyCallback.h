#pragma once

#include <cstdint>
#include <functional>

namespace Kelvane {

class Currency;

// Told after a balance changed: the currency, whose balance already holds the new value, and
// the signed change (+amount for an addition, -amount for a subtraction, 0 for a direct set).
using CurrencyCallback = std::function<void(Currency& currency, int32_t difference)>;

}  // namespace Kelvane
