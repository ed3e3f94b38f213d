/*
 * Checks a price made of a currency type and an amount: its text, and its effect on the balances
 * held by the shared controller. The controller must be initialised before the balance calls,
 * whereas the text test runs without that.
 */
#include <gtest/gtest.h>

#include "framework/economy/CurrencyAmount.h"
#include "framework/economy/CurrencyController.h"
#include "tests/framework/economy/CurrencyFixture.h"

namespace Kelvane::Testing {
namespace {

using CurrencyAmountTest = CurrencyTest;

TEST_F(CurrencyAmountTest, TheTextWithIconCarriesTheFullAmount) {
    EXPECT_EQ(CurrencyAmount(CurrencyType::Coins, 150).GetTextWithIcon(), "<sprite name=Coins>150");
    const CurrencyAmount big(CurrencyType::Coins, 1500000);
    EXPECT_EQ(big.GetTextWithIcon(), "<sprite name=Coins>1500000");
    EXPECT_EQ(big.FormattedPrice(), "1.5M");
}

TEST_F(CurrencyAmountTest, ActsOnTheBalanceOfItsCurrency) {
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 100), Record(GEMS, 1)}));
    const CurrencyAmount price(CurrencyType::Coins, 60);
    // Compares pointers: the amount leads to the controller's own record, not a copy.
    EXPECT_EQ(price.Currency(), CurrencyController::GetCurrency(CurrencyType::Coins));
    EXPECT_TRUE(price.EnoughMoneyOnBalance());
    price.SubstractFromBalance("");
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 40);
    // Paying 60 out of 100 leaves 40, which no longer covers a second payment.
    EXPECT_FALSE(price.EnoughMoneyOnBalance());
    CurrencyAmount(GEMS, 2).AddToBalance("");
    EXPECT_EQ(CurrencyController::Get(GEMS), 3);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 40);
}

}  // namespace
}  // namespace Kelvane::Testing
