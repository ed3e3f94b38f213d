/*
 * Checks the pop-in, the hide and the text of the level label that the pages share. The tests
 * drive it through its static calls and read progress from the x scale of the single instance,
 * which runs from 0 when gone to 1 when fully shown.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "framework/ui/UIController.h"
#include "game/screens/UIGame.h"
#include "game/screens/UILevelNumberText.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

class UILevelNumberTextTest : public PagesTest {
protected:
    static float Scale() { return UILevelNumberText::Instance()->GetTransform().LocalScale().x; }
};

TEST_F(UILevelNumberTextTest, ShowingTwiceInARowAnimatesOnce) {
    ASSERT_NE(UILevelNumberText::Instance(), nullptr);
    ASSERT_FALSE(UILevelNumberText::IsDisplayed());
    UILevelNumberText::Show(false);
    Advance(0.2f);
    // Read in mid-pop: a second Show that restarted the animation would bring the next step's
    // scale below this value.
    const float growing = Scale();
    EXPECT_GT(growing, 0.3f);
    UILevelNumberText::Show(false);
    Step();
    EXPECT_GE(Scale(), growing) << "the second show must not start the pop again from nothing";
    Advance(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UILevelNumberTextTest, AnAnimatedHideKeepsTheLabelDisplayedUntilItHasGone) {
    UILevelNumberText::Show(true);
    UILevelNumberText::Hide(false);
    // The two waits bracket the end of the hide, which must fall between 0.4 s and 0.6 s after the
    // call.
    Advance(0.4f);
    EXPECT_TRUE(UILevelNumberText::IsDisplayed());
    EXPECT_TRUE(UILevelNumberText::LevelNumberText()->Enabled());
    Advance(0.2f);
    EXPECT_FALSE(UILevelNumberText::IsDisplayed());
    EXPECT_FALSE(UILevelNumberText::LevelNumberText()->Enabled());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(UILevelNumberTextTest, TheInGamePageWritesTheLevelIntoTheSharedLabel) {
    UIController::GetPage<UIGame>()->UpdateLevelText(12);
    EXPECT_EQ(UILevelNumberText::LevelNumberText()->GetText(), "LEVEL 12");
}

}  // namespace
}  // namespace Kelvane::Testing
