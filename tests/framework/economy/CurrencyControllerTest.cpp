/*
 * Exercises the shared balance controller from first start to unloading. Databases built by the
 * fixture go into Init, balances are changed by type, and results are read back through the
 * controller, the save objects and change events. Restart writes the save and reloads everything,
 * which shows what survives a new session. Error paths are checked through the fixture's log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/economy/CurrencyController.h"
#include "framework/save/SaveController.h"
#include "tests/framework/economy/CurrencyFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::LogLevel;

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

// The key is "currency:" followed by the number of the type, 0 for the coins. The object is looked
// up anew for each check, since Restart unloads the saves.
Currency::Save* CoinsSave() { return SaveController::GetSaveObject<Currency::Save>("currency:0"); }

// What change events reported: the difference and the balance the listener read.
struct Reported {
    // The change that was asked for, held within 32 bits. It can differ from the real change of
    // the balance, and Set reports 0.
    int32_t difference;
    int32_t balance;
};

class CurrencyControllerTest : public CurrencyTest {
protected:
    // Records every change of the coins from now on.
    void Listen() {
        // Needs an earlier Init with the coins, because GetCurrency returns null for a type that
        // isn't in the database. The balance is read inside the callback, so a report sent before
        // the write would show the old amount. The callback holds this fixture, whose TearDown
        // unloads the controller before the reports are destroyed.
        CurrencyController::GetCurrency(CurrencyType::Coins)
            ->OnCurrencyChanged.Subscribe([this](Currency& currency, int32_t difference) {
                reports.push_back({difference, currency.Amount()});
            });
    }

    std::vector<Reported> reports;
};

TEST_F(CurrencyControllerTest, FirstStartGivesTheDefaultAmountAndLaterStartsKeepTheSave) {
    StartCoins(250);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 250);
    EXPECT_EQ(CoinsSave()->Amount(), 250);

    CurrencyController::Add(CurrencyType::Coins, 30);
    // A new default is for fresh saves only.
    Restart(Database({Record(CurrencyType::Coins, 999)}));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 280);
}

TEST_F(CurrencyControllerTest, ASavedZeroStaysZero) {
    StartCoins(100);
    // A saved 0 must not be mistaken for a missing save, or the default of 100 would be handed out
    // again after the restart.
    CurrencyController::Set(CurrencyType::Coins, 0);
    Restart(Database({Record(CurrencyType::Coins, 100)}));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 0);
}

TEST_F(CurrencyControllerTest, EveryChangeWritesFirstThenMarksTheSaveAndReportsItsDifference) {
    StartCoins(10);
    Listen();
    struct Step {
        const char* name;
        void (*change)();
        Reported expected;
    };
    // The steps build on one another: 10 becomes 40, 45, 40 and then -10. Set reports 0 although
    // the balance moves by 30, and subtracting reports a negative difference. Nothing stops a
    // balance from going below zero.
    const Step steps[] = {
        {"Set 40", [] { CurrencyController::Set(CurrencyType::Coins, 40); }, {0, 40}},
        {"Add 5", [] { CurrencyController::Add(CurrencyType::Coins, 5); }, {5, 45}},
        {"Substract 5", [] { CurrencyController::Substract(CurrencyType::Coins, 5); }, {-5, 40}},
        {"Substract below zero", [] { CurrencyController::Substract(CurrencyType::Coins, 50, ""); }, {-50, -10}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Saving clears the mark left by the previous step, so the mark found below can only come
        // from this change.
        SaveController::Save(true, false);
        ASSERT_FALSE(SaveController::IsSaveRequired());
        reports.clear();
        step.change();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].difference, step.expected.difference);
        EXPECT_EQ(reports[0].balance, step.expected.balance);
        EXPECT_EQ(CoinsSave()->Amount(), step.expected.balance);
        EXPECT_TRUE(SaveController::IsSaveRequired());
    }
}

TEST_F(CurrencyControllerTest, ChangesUseSixtyFourBitsAndClampToThirtyTwo) {
    struct Case {
        const char* name;
        int32_t start;
        bool add;
        int32_t amount;
        int32_t balance;
        int32_t difference;
    };
    // The balance and the reported difference are clamped separately. Adding 5 to MAX - 1 stops at
    // MAX but still reports 5. Subtracting MIN from 0 would give 2147483648, one more than fits,
    // so both become MAX. MAX plus MIN needs no clamping and gives -1.
    const Case cases[] = {
        {"add past the top", MAX - 1, true, 5, MAX, 5},
        {"add the most to the most", MAX, true, MAX, MAX, MAX},
        {"subtract past the bottom", MIN + 1, false, 5, MIN, -5},
        {"subtract the least from zero", 0, false, MIN, MAX, MAX},
        {"add the least to a debt", -10, true, MIN, MIN, MIN},
        {"extremes cancel", MAX, true, MIN, -1, MIN},
        {"subtract the most from the least", MIN, false, MAX, MIN, -MAX},
    };
    StartCoins(0);
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyController::Set(CurrencyType::Coins, c.start);
        // Set sends a report of its own, which has to go before the change under test is counted.
        reports.clear();
        if (c.add)
            CurrencyController::Add(CurrencyType::Coins, c.amount);
        else
            CurrencyController::Substract(CurrencyType::Coins, c.amount);
        EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), c.balance);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].difference, c.difference);
    }
}

TEST_F(CurrencyControllerTest, HasAmountComparesWithTheBalance) {
    StartCoins(10);
    EXPECT_TRUE(CurrencyController::HasAmount(CurrencyType::Coins, 9));
    EXPECT_TRUE(CurrencyController::HasAmount(CurrencyType::Coins, 10));
    EXPECT_FALSE(CurrencyController::HasAmount(CurrencyType::Coins, 11));
}

TEST_F(CurrencyControllerTest, ASecondRecordOfATypeIsLoggedAndSharesTheFirstOnesBalance) {
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 5), Record(CurrencyType::Coins, 99)}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Currency Syste]: Currency with type Coins added to database twice!"));
    // Lookup by type finds the first record, while the second stays in the list.
    EXPECT_EQ(CurrencyController::GetCurrency(CurrencyType::Coins), &CurrencyController::Currencies()[0]);
    CurrencyController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(CurrencyController::Currencies()[0].Amount(), 6);
    // Both records show 5 + 1 = 6. The second one's default of 99 is not used, because the balance
    // for this type already exists.
    EXPECT_EQ(CurrencyController::Currencies()[1].Amount(), 6);
}

TEST_F(CurrencyControllerTest, ATypeOutsideTheDatabaseIsLoggedAndChangesNothing) {
    StartCoins(10);
    // Drops messages from the setup so that the error count below covers only the six calls that
    // follow.
    log.Clear();
    EXPECT_EQ(CurrencyController::Get(GEMS), 0);
    EXPECT_EQ(CurrencyController::GetCurrency(GEMS), nullptr);
    // A balance of 0 would satisfy this comparison with MIN, so the result shows that a missing
    // type is refused and not treated as an empty balance.
    EXPECT_FALSE(CurrencyController::HasAmount(GEMS, MIN));
    CurrencyController::Add(GEMS, 5, "shop");
    CurrencyController::Substract(GEMS, 5);
    CurrencyController::Set(GEMS, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Currency Syste]: Currency with type 1 is not in the database!"));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 10);
}

TEST_F(CurrencyControllerTest, EachCurrencyKeepsItsOwnSaveObject) {
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 5), Record(GEMS, 7)}));
    CurrencyController::Add(GEMS, 3);
    // The new defaults are 0, so the 5 and the 10 can only come from the saves.
    Restart(Database({Record(CurrencyType::Coins, 0), Record(GEMS, 0)}));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 5);
    EXPECT_EQ(CurrencyController::Get(GEMS), 10);
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:1")->Amount(), 10);
}

TEST_F(CurrencyControllerTest, InitRunsOnceUntilUnloaded) {
    StartCoins(10);
    // The second Init is ignored: there is still one record, and it keeps 10. Only after
    // UnloadStatic does a new database take effect.
    StartCoins(20);
    EXPECT_EQ(CurrencyController::Currencies().size(), 1u);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 10);

    CurrencyController::UnloadStatic();
    EXPECT_TRUE(CurrencyController::Currencies().empty());
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 0), Record(GEMS, 4)}));
    EXPECT_EQ(CurrencyController::Get(GEMS), 4);
}

TEST_F(CurrencyControllerTest, AGlobalCallbackHearsEveryCurrencyUntilUnsubscribed) {
    // Before Init there is nothing to leave.
    CurrencyController::UnsubscribeGlobalCallback({});
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 0), Record(GEMS, 0)}));
    std::vector<CurrencyType> heard;
    // The returned subscription is the handle for leaving again and has to be kept until then.
    const CurrencyController::GlobalSubscription subscription = CurrencyController::SubscribeGlobalCallback(
        [&heard](Currency& currency, int32_t) { heard.push_back(currency.CurrencyType()); });
    CurrencyController::Add(GEMS, 1);
    CurrencyController::Add(CurrencyType::Coins, 1);
    CurrencyController::UnsubscribeGlobalCallback(subscription);
    CurrencyController::Add(GEMS, 1);
    // The events arrive in the order of the changes, and the last Add leaves no entry because the
    // callback has already been removed.
    EXPECT_EQ(heard, (std::vector<CurrencyType>{GEMS, CurrencyType::Coins}));
}

}  // namespace
}  // namespace Kelvane::Testing
