#pragma once

namespace Kelvane {

class Currency;

// Placeholder until rewards exist: how a reward of one currency is previewed.
class CurrencyRewardPreviewSettings {
public:
    void Init(Currency& currency);
};

}  // namespace Kelvane
