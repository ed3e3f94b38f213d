/*
 * Prepares the shared currency, save and tween state for each economy test and clears it
 * afterwards. Since that state is static, it would otherwise leak from one test to the next.
 * Helpers build databases in memory, start the controller with them and imitate a restart of the
 * game.
 */
#include "tests/framework/economy/CurrencyFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/economy/CurrencyController.h"
#include "framework/save/SaveController.h"
#include "framework/save/Serializer.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"

namespace Kelvane::Testing {

void CurrencyTest::SetUp() {
    EngineTest::SetUp();
    // Set before SaveController::Init, so that saves go into the test's own directory.
    Engine::Paths::SetPersistentDataPath(directory.Path());
    Serializer::Init();
    CurrencyController::UnloadStatic();
    SaveController::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    SaveController::Init(0.0f, false, 0.0f);
    Engine::GameObject::Create("Initializer")->AddComponent<Tween>()->Init(300, 30, 0, false);
}

void CurrencyTest::TearDown() {
    // Objects go first: panels and buttons still unsubscribe from the records.
    EngineTest::TearDown();
    CurrencyController::UnloadStatic();
    SaveController::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
}

Currency CurrencyTest::Record(CurrencyType type, int32_t defaultAmount, bool displayAlways) {
    Currency currency;
    currency.currencyType = type;
    // Fields are written directly, so the loader's checks don't apply and a negative default could
    // be given here.
    currency.defaultAmount = defaultAmount;
    currency.data.displayAlways = displayAlways;
    return currency;
}

CurrencyDatabase CurrencyTest::Database(std::vector<Currency> currencies) {
    CurrencyDatabase database;
    database.currencies = std::move(currencies);
    return database;
}

void CurrencyTest::StartCoins(int32_t defaultAmount) {
    CurrencyController::Init(Database({Record(CurrencyType::Coins, defaultAmount)}));
}

void CurrencyTest::Restart(const CurrencyDatabase& database) {
    // The save must be written before the unloading, or the changes of this session would be lost.
    // The save controller then starts before the currencies, whose Init reads the stored balances.
    SaveController::Save(true, false);
    CurrencyController::UnloadStatic();
    SaveController::UnloadStatic();
    SaveController::Init(0.0f, false, 0.0f);
    CurrencyController::Init(database);
}

void CurrencyTest::Advance(float seconds) { Engine::PlayerLoop::AdvanceSeconds(seconds); }

}  // namespace Kelvane::Testing
