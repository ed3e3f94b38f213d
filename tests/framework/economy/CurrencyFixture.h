#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyDatabase.h"
#include "framework/economy/CurrencyType.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane::Testing {

// A second currency for tests of several currencies; the game itself has coins only.
inline constexpr CurrencyType GEMS = static_cast<CurrencyType>(1);

// A clean engine with a loaded save in a fresh data directory, the tween component set up,
// the currency controller unloaded, and the log captured.
class CurrencyTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Currency Record(CurrencyType type, int32_t defaultAmount, bool displayAlways = false);
    static CurrencyDatabase Database(std::vector<Currency> currencies);
    // Starts the controller on a database of coins alone.
    static void StartCoins(int32_t defaultAmount);
    // A new run on the same data directory: the save written and loaded again, the
    // controller started afresh on `database`.
    static void Restart(const CurrencyDatabase& database);
    // Frames of 1/60 s until `seconds` have passed.
    static void Advance(float seconds);

    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;
};

}  // namespace Kelvane::Testing
