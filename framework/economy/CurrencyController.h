#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyCallback.h"
#include "framework/economy/CurrencyDatabase.h"
#include "framework/economy/CurrencyType.h"

namespace Kelvane {

// The balances of every currency. Started once by the currencies start-up module; every other
// part of the game reads and changes balances through it. Each change writes the balance,
// marks the save as required, then raises the currency's OnCurrencyChanged, so a listener
// reads the new balance. Changes are computed in 64 bits and clamped to the 32-bit range, so
// a balance never wraps around. A type the database does not hold is a programming error:
// it is logged, reads give 0 (or null, or false) and changes do nothing.
class CurrencyController {
public:
    // One subscription per currency, in the order of Currencies().
    using GlobalSubscription = std::vector<Engine::EventToken>;

    // Copies the records, links each type to its first record and gives every record its
    // balance from the save ("currency:<type value>"); a balance never initialised starts at
    // the remote override's defaultCount, else at the record's defaultAmount. Runs once.
    static void Init(const CurrencyDatabase& currenciesDatabase);

    // The records in database order; empty before Init.
    static std::span<Currency> Currencies() { return currencies; }

    static int32_t Get(CurrencyType type);
    // Sets the balance; the change event reports 0.
    static void Set(CurrencyType type, int32_t amount);
    // Adds; the change event reports +amount. A non-empty event name reports a currency
    // source to analytics.
    static void Add(CurrencyType type, int32_t amount, std::string_view analyticsEvent = {});
    // Subtracts with no lower bound: callers check HasAmount first. The change event reports
    // -amount. A non-empty event name reports a currency sink to analytics.
    static void Substract(CurrencyType type, int32_t amount, std::string_view analyticsEvent = {});
    static bool HasAmount(CurrencyType type, int32_t amount);
    static Currency* GetCurrency(CurrencyType type);

    // The callback joins every currency's change event.
    static GlobalSubscription SubscribeGlobalCallback(const CurrencyCallback& callback);
    static void UnsubscribeGlobalCallback(const GlobalSubscription& subscription);

    // Back to the state before Init (tests).
    static void UnloadStatic();

private:
    static constexpr std::string_view LOG_PREFIX = "[Currency Syste]: ";
    static constexpr std::string_view SAVE_KEY_PREFIX = "currency:";

    // The record of the type; null, logged, when the database has none.
    static Currency* Find(CurrencyType type);
    // Writes the balance clamped to 32 bits, marks the save and raises the change event.
    static void Change(Currency& currency, int64_t balance, int64_t difference);

    static std::vector<Currency> currencies;
    static std::unordered_map<CurrencyType, std::size_t> currenciesLink;
    static bool isInitialized;
};

}  // namespace Kelvane
