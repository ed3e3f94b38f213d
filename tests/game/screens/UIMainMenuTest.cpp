/*
 * Checks how the main menu opens, is reopened and hands over to the in-game page. The tests show
 * the menu, let 1 s pass so that the side buttons have arrived, then act and compare the anchored
 * x of those buttons, or the displayed state of both pages, at chosen moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Transform.h"
#include "framework/ui/UIController.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIMainMenu.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

class UIMainMenuTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        menu = UIController::GetPage<UIMainMenu>();
        ASSERT_NE(menu, nullptr);
    }

    // Returns pointers to the page's own buttons, so each read sees the current state and not a
    // copy.
    std::array<UIMainMenuButton*, 3> Sides() const {
        return {&menu->iapStoreButton, &menu->noAdsButton, &menu->skinsButton};
    }
    static float X(const UIMainMenuButton& button) { return button.rect->AnchoredPosition().x; }

    UIMainMenu* menu = nullptr;
};

TEST_F(UIMainMenuTest, TheSideButtonsSlideInFromOffScreenAndTheTapElementPulses) {
    UIController::ShowPage<UIMainMenu>();
    // No time has passed since ShowPage, so this reads where the slide starts.
    for (const UIMainMenuButton* side : Sides()) EXPECT_EQ(X(*side), UIMainMenu::STORE_AD_RIGHT_OFFSET_X);
    Advance(1.0f);
    for (const UIMainMenuButton* side : Sides()) {
        // Without this check the next one would also pass for a button whose saved place is off
        // screen and which never moved.
        EXPECT_NE(side->SavedRectPosX(), UIMainMenu::STORE_AD_RIGHT_OFFSET_X);
        EXPECT_EQ(X(*side), side->SavedRectPosX());
    }
    // Pulsing between 1 and 1.05 in unscaled time.
    float smallest = 2.0f, largest = 0.0f;
    // The extremes start at 2 and 0, beyond the expected range of 1 to 1.05, so the first sample
    // replaces both.
    for (int i = 0; i < 60; ++i) {
        Step();
        const float scale = menu->tapToPlayRect->LocalScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
    }
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_NEAR(largest, 1.05f, 0.01f);
}

// A slide in progress drops both the immediate hide of the new show and its delayed show, so
// every side button ends where its slide out ends.
TEST_F(UIMainMenuTest, ReopenedWhileTheButtonsSlideOutTheyStayOut) {
    UIController::ShowPage<UIMainMenu>();
    Advance(1.0f);
    UIController::HidePage<UIMainMenu>();
    // Short enough to land inside the slide out; had it ended, the new show would not be dropped.
    Advance(0.15f);
    menu->PlayShowAnimation();
    Advance(1.0f);
    for (const UIMainMenuButton* side : Sides()) EXPECT_EQ(X(*side), UIMainMenu::STORE_AD_RIGHT_OFFSET_X);
}

TEST_F(UIMainMenuTest, TappingPlaysWithTheInGamePageOnceTheMenuHasClosed) {
    UIController::ShowPage<UIMainMenu>();
    Advance(1.0f);
    Tap(Engine::Vector2(300.0f, 1100.0f));
    // The menu must still be open 0.4 s after the tap and closed at 0.6 s, with the in-game page
    // following it and not overlapping it.
    Advance(0.4f);
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_FALSE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    Advance(0.2f);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
}

}  // namespace
}  // namespace Kelvane::Testing
