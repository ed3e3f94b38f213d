/*
 * Keeps the live currency records in one static vector and funnels balance changes through a
 * single path. Init copies the authored records, indexes them by type and attaches a save object
 * to each; until then lookups find nothing and log an error. Add, Substract and Set look the
 * record up with Find and pass the new balance and the reported difference to Change, which
 * stores, marks the save and notifies. Analytics follow once the listeners have run.
 */
#include "framework/economy/CurrencyController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/save/SaveController.h"
#include "framework/services/AnalyticsController.h"
#include "framework/services/CurrencyRemoteConfigData.h"
#include "framework/services/RemoteConfigController.h"

namespace Kelvane {
namespace {

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::vector<Currency> CurrencyController::currencies;
std::unordered_map<CurrencyType, std::size_t> CurrencyController::currenciesLink;
bool CurrencyController::isInitialized = false;

void CurrencyController::Init(const CurrencyDatabase& currenciesDatabase) {
    if (isInitialized) return;
    // The vector is not resized after this copy, so record addresses stay valid until
    // UnloadStatic; Find and GetCurrency hand out such pointers.
    currencies = currenciesDatabase.currencies;
    for (Currency& currency : currencies) currency.Init();

    const std::optional<CurrencyRemoteConfigData> remote =
        RemoteConfigController::TryGetConfig<CurrencyRemoteConfigData>("currencies");

    currenciesLink.clear();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        Currency& currency = currencies[i];
        const CurrencyType type = currency.CurrencyType();
        // emplace keeps the existing entry, so lookups go to the first record of a duplicated
        // type; the later one stays in the list and uses the same save key.
        if (!currenciesLink.emplace(type, i).second)
            Engine::Log::Error(std::string(LOG_PREFIX) + "Currency with type " + CurrencyTypeName(type) +
                               " added to database twice!");

        const std::string key = std::string(SAVE_KEY_PREFIX) + std::to_string(static_cast<int32_t>(type));
        Currency::Save* save = SaveController::GetSaveObject<Currency::Save>(key);
        // Only the -1 marker triggers a starting value, so a saved balance of 0 is kept.
        if (save && save->Amount() == Currency::Save::NOT_INITIALISED) {
            const CurrencyRemoteConfigData::Currency* entry = remote ? remote->GetCurrencyOverride(type) : nullptr;
            save->SetAmount(entry ? entry->defaultCount : currency.DefaultAmount());
        }
        currency.SetSave(save);
    }
    isInitialized = true;
}

int32_t CurrencyController::Get(CurrencyType type) {
    const Currency* currency = Find(type);
    return currency ? currency->Amount() : 0;
}

void CurrencyController::Set(CurrencyType type, int32_t amount) {
    if (Currency* currency = Find(type)) Change(*currency, amount, 0);
}

void CurrencyController::Add(CurrencyType type, int32_t amount, std::string_view analyticsEvent) {
    Currency* currency = Find(type);
    if (!currency) return;
    // The sum is widened before it is clamped: 2147483000 + 1000 is stored as 2147483647, while
    // the event still reports the requested 1000.
    Change(*currency, static_cast<int64_t>(currency->Amount()) + amount, amount);
    if (!analyticsEvent.empty()) AnalyticsController::OnCurrencySource(std::string(analyticsEvent), {{type, amount}});
}

void CurrencyController::Substract(CurrencyType type, int32_t amount, std::string_view analyticsEvent) {
    Currency* currency = Find(type);
    if (!currency) return;
    // Negated in 64 bits because the negative of the lowest int32_t does not fit in 32.
    Change(*currency, static_cast<int64_t>(currency->Amount()) - amount, -static_cast<int64_t>(amount));
    if (!analyticsEvent.empty()) AnalyticsController::OnCurrencySink(std::string(analyticsEvent), {{type, amount}});
}

bool CurrencyController::HasAmount(CurrencyType type, int32_t amount) {
    const Currency* currency = Find(type);
    return currency && currency->Amount() >= amount;
}

Currency* CurrencyController::GetCurrency(CurrencyType type) { return Find(type); }

CurrencyController::GlobalSubscription CurrencyController::SubscribeGlobalCallback(const CurrencyCallback& callback) {
    GlobalSubscription subscription;
    subscription.reserve(currencies.size());
    for (Currency& currency : currencies) subscription.push_back(currency.OnCurrencyChanged.Subscribe(callback));
    return subscription;
}

void CurrencyController::UnsubscribeGlobalCallback(const GlobalSubscription& subscription) {
    // Tokens pair with records by position; after UnloadStatic the list is empty and nothing is
    // unsubscribed.
    const std::size_t count = std::min(subscription.size(), currencies.size());
    for (std::size_t i = 0; i < count; ++i) currencies[i].OnCurrencyChanged.Unsubscribe(subscription[i]);
}

void CurrencyController::UnloadStatic() {
    currencies.clear();
    currenciesLink.clear();
    isInitialized = false;
}

Currency* CurrencyController::Find(CurrencyType type) {
    const auto found = currenciesLink.find(type);
    if (found == currenciesLink.end()) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "Currency with type " + CurrencyTypeName(type) +
                           " is not in the database!");
        return nullptr;
    }
    return &currencies[found->second];
}

void CurrencyController::Change(Currency& currency, int64_t balance, int64_t difference) {
    // The order matters: listeners run last, so they read the new balance and find the save
    // already marked.
    currency.SetAmount(ClampToInt32(balance));
    SaveController::MarkAsSaveIsRequired();
    currency.InvokeChangeEvent(ClampToInt32(difference));
}

}  // namespace Kelvane
