/*
 * Checks the page shown after a completed level, from the counted-up reward to the way on to the
 * next level. The coins are credited when the first flying coin arrives, a moment that varies with
 * the scattering, so the tests wait for the balance to change and time the later steps from there.
 * The multiply button opens with the credit and the decline button follows after a delay.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

// A button without a CanvasGroup counts as fully opaque.
float Alpha(const Engine::Button& button) {
    const auto* group = button.GetGameObject().GetComponent<Engine::CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
}

class UICompleteTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        page = UIController::GetPage<UIComplete>();
        ASSERT_NE(page, nullptr);
    }

    Engine::Button& Multiply() const { return *page->multiplyRewardButton.Get(); }
    Engine::Button& Decline() const { return *page->noThanksButton.Get(); }

    // Frames until the balance moves; the seconds that took.
    float UntilCredited(float limit) {
        // Compares with the balance at the call, so a credit made earlier goes unnoticed. When
        // nothing changes it returns about `limit` instead of failing, and the caller has to check
        // the balance. The result is exact to one frame.
        const int32_t before = Coins();
        float waited = 0.0f;
        while (Coins() == before && waited < limit) {
            Step();
            waited += FRAME;
        }
        return waited;
    }

    UIComplete* page = nullptr;
};

TEST_F(UICompleteTest, TheRewardIsCountedUpAndCreditedOnceWhenTheFirstCoinArrives) {
    UIController::ShowPage<UIComplete>();
    // Count-up 0.3 s, pulse 0.4 s, then the coins scatter for at least 0.6 s, hang 0.1 s and
    // fly 0.5 s: none can have arrived before 1.9 s.
    Advance(0.35f);
    EXPECT_EQ(page->rewardAmountText->GetText(), "+25");
    // Brings the time to 0.35 + 1.45 = 1.8 s, just short of the earliest arrival.
    Advance(1.45f);
    EXPECT_EQ(Coins(), START_COINS);
    EXPECT_FALSE(Multiply().Interactable());

    const float credited = 1.8f + UntilCredited(1.0f);
    EXPECT_EQ(Coins(), START_COINS + UIComplete::LEVEL_REWARD);
    // A scatter takes 0.8 s at most, which puts an arrival at 2.1 s; the bound leaves three frames
    // beyond that.
    EXPECT_LT(credited, 2.15f);
    EXPECT_TRUE(Multiply().Interactable());
    EXPECT_FALSE(Decline().Interactable());

    Advance(5.0f);
    EXPECT_EQ(Coins(), START_COINS + UIComplete::LEVEL_REWARD) << "credited once, not per coin";
    EXPECT_EQ(page->noThanksButtonText->GetText(), "NO, THANKS");
}

TEST_F(UICompleteTest, TheDeclineButtonAppearsOneAndAHalfSecondsAfterTheCredit) {
    UIController::ShowPage<UIComplete>();
    UntilCredited(3.0f);
    ASSERT_EQ(Coins(), START_COINS + UIComplete::LEVEL_REWARD);
    // 1.4 s and 1.6 s lie on either side of the 1.5 s delay. The button already takes taps at 1.6
    // s, while full opacity is expected only by 2.1 s.
    Advance(1.4f);
    EXPECT_FALSE(Decline().Interactable());
    EXPECT_EQ(Alpha(Decline()), 0.0f);
    Advance(0.2f);
    EXPECT_TRUE(Decline().Interactable());
    Advance(0.5f);
    EXPECT_EQ(Alpha(Decline()), 1.0f);
}

// Both ways out without an advert go on to the next level: the complete page closes and the
// in-game page follows; only the base reward was paid.
TEST_F(UICompleteTest, DecliningAndMultiplyingWithoutAnAdvertBothGoOnToTheNextLevel) {
    struct Case {
        const char* name;
        bool multiply;
    };
    for (const Case& c : {Case{"decline", false}, Case{"multiply, no advert", true}}) {
        SCOPED_TRACE(c.name);
        // The first round leaves the in-game page open. Closing it lets the check below prove that
        // this round opened it again.
        UIController::HidePage<UIGame>();
        UIController::ShowPage<UIComplete>();
        // Read anew in each round, since the first one has raised the balance from 100 to 125.
        const int32_t before = Coins();
        UntilCredited(3.0f);
        ASSERT_EQ(Coins(), before + UIComplete::LEVEL_REWARD);
        // Multiplying is possible right after the credit, whereas declining has to wait for its
        // button.
        if (!c.multiply) Advance(1.6f);

        Tap(c.multiply ? Multiply() : Decline());
        Advance(0.5f);
        EXPECT_FALSE(page->IsPageDisplayed());
        EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
        // Leaves time for a late second payment or a multiplied one to show up in the balance.
        Advance(3.0f);
        EXPECT_EQ(Coins(), before + UIComplete::LEVEL_REWARD);
    }
}

TEST_F(UICompleteTest, MultiplyingBeforeTheDeclineButtonShowsCancelsItsShowing) {
    UIController::ShowPage<UIComplete>();
    UntilCredited(3.0f);
    // Comes right after the credit, well inside the 1.5 s delay. The wait then runs past the
    // moment when the decline button would have appeared.
    page->MultiplyRewardButton();
    Advance(3.0f);
    EXPECT_FALSE(Decline().Interactable());
    EXPECT_EQ(Alpha(Decline()), 0.0f);
}

TEST_F(UICompleteTest, AnImmediateRewardLineShowsTheWholeAmountAtOnce) {
    bool completed = false;
    // No frame runs in this test, so the callback and the text have to be done when the call
    // returns, whatever the 0.3 s passed as duration.
    page->ShowRewardLabel(75.0f, true, 0.3f, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(page->rewardAmountText->GetText(), "+75");
}

}  // namespace
}  // namespace Kelvane::Testing
