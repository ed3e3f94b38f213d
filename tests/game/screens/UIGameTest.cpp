/*
 * Checks the in-game page's row of part buttons against a rover assembled in the test. One test
 * mounts parts straight on the rover, launches through LevelController and reads which record and
 * parts the first button was given. The other launches, hides the row and reads where it comes to
 * rest. Slides run on the test clock, so positions are read 0.55 s after a slide starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/RoverPartButton.h"
#include "tests/game/screens/GameFixture.h"

namespace Kelvane::Testing {
namespace {

using Parts = std::vector<Engine::Handle<RoverPartBehavior>>;

class UIGameTest : public GameTest {};

// Two wheels, whose record has no button, and two rockets of one record: one button drives
// both rockets, every other slot is hidden.
TEST_F(UIGameTest, ThePartButtonsGroupTheMountedPartsByRecord) {
    ASSERT_FALSE(wheel->HasButton());
    ASSERT_TRUE(rocket->HasButton());
    ASSERT_GE(game->partButtons.size(), 4u);
    // Wheels and rockets are mounted in turn, so the two rockets are not neighbours in mounting
    // order and can only end up on one button if the grouping goes by record.
    rover->PlacePart(*wheel, Snap(RoverPartTemplates::REAR_WHEEL_SLOT));
    RoverPartBehavior* first = rover->PlacePart(*rocket, Snap(RoverPartTemplates::ROCKET_SLOT));
    rover->PlacePart(*wheel, Snap(RoverPartTemplates::FRONT_WHEEL_SLOT));
    RoverPartBehavior* second = rover->PlacePart(*rocket, Snap(RoverPartTemplates::FAN_SLOT));
    ASSERT_TRUE(first && second);
    game->ShowPlayButton();

    LevelController::LaunchVehicle();
    RoverPartButton& button = *game->partButtons[0].Get();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    EXPECT_EQ(button.Data(), rocket.get());
    // The comparison is ordered: the button must list the rockets in the order they were mounted.
    EXPECT_EQ(button.Parts(), (Parts{first, second}));
    for (size_t k = 1; k < game->partButtons.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(game->partButtons[k]->GetGameObject().ActiveSelf());
    }

    EXPECT_FALSE(game->playButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(game->replayButton->GetGameObject().ActiveSelf());
    Advance(0.55f);
    EXPECT_EQ(game->buttonsParent->AnchoredPosition(), Engine::Vector2(0.0f)) << "the row slid in";
}

TEST_F(UIGameTest, TheButtonRowSlidesDownByItsHeightAndTheRestartButtonGoes) {
    LevelController::LaunchVehicle();
    Advance(0.55f);
    game->HidePartButtons();
    EXPECT_FALSE(game->replayButton->GetGameObject().ActiveSelf());
    Advance(0.55f);
    // Anchored y is 0 while the row is shown, so minus its own height puts it exactly one row
    // lower.
    EXPECT_EQ(game->buttonsParent->AnchoredPosition(), Engine::Vector2(0.0f, -game->buttonsParent->SizeDelta().y));
}

}  // namespace
}  // namespace Kelvane::Testing
