#pragma once

namespace Kelvane {

// Display options of one currency.
class CurrencyData {
public:
    // A panel of the multi-currency stack stays visible even at a balance of 0.
    bool displayAlways = false;
};

}  // namespace Kelvane
