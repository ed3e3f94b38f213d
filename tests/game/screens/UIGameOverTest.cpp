#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/GameObject.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

class UIGameOverTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        page = UIController::GetPage<UIGameOver>();
        ASSERT_NE(page, nullptr);
    }

    bool DeclineShown() const {
        return page->noThanksButton->GetGameObject().ActiveSelf() && page->noThanksText->ActiveSelf();
    }

    UIGameOver* page = nullptr;
};

TEST_F(UIGameOverTest, TheDeclineButtonStaysHiddenForItsDelayAfterTheIntro) {
    UIController::ShowPage<UIGameOver>();
    const float shownAt = UIGameOver::INTRO_DURATION + page->noThanksDelay;
    Advance(shownAt - 0.05f);
    EXPECT_FALSE(DeclineShown());
    EXPECT_TRUE(page->IsPageDisplayed());
    Advance(0.1f);
    EXPECT_TRUE(DeclineShown());
}

// Without an advert the skip is refused, which is the decline: the attempt's coins are taken
// back and the level starts again on the in-game page.
TEST_F(UIGameOverTest, ContinueWithoutAnAdvertRetriesTheLevel) {
    for (int i = 0; i < 3; ++i) GameController::OnCoinPicked();
    ASSERT_EQ(Coins(), START_COINS + 3);
    UIController::ShowPage<UIGameOver>();
    Advance(0.5f);

    Tap(*page->continueButton.Get());
    Advance(0.5f);
    EXPECT_EQ(Coins(), START_COINS);
    EXPECT_FALSE(page->IsPageDisplayed());
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
}

// The advert's answer is the only outcome: from the press until the answer arrives (here at
// once, as no advert exists) neither button takes a press; a new showing takes them again.
TEST_F(UIGameOverTest, ItsButtonsTakeNoPressWhileAnAdvertIsPending) {
    UIController::ShowPage<UIGameOver>();
    Advance(UIGameOver::INTRO_DURATION + page->noThanksDelay + 0.1f);
    ASSERT_TRUE(DeclineShown());

    bool answered = false;
    bool continueInteractable = true;
    bool declineInteractable = true;
    UIController::PageOpened.Subscribe([&](UIPage*, std::type_index type) {
        if (type != typeid(UIGame)) return;
        answered = true;
        continueInteractable = page->continueButton->Interactable();
        declineInteractable = page->noThanksButton->Interactable();
    });
    page->ContinueButton();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(continueInteractable);
    EXPECT_FALSE(declineInteractable);

    Advance(0.5f);
    UIController::ShowPage<UIGameOver>();
    Advance(0.5f);
    EXPECT_TRUE(page->continueButton->Interactable());
    EXPECT_TRUE(page->noThanksButton->Interactable());
}

}  // namespace
}  // namespace Kelvane::Testing
