/*
 * Drives GameController's static calls through whole attempts (start-up, play, completion,
 * restart, skip, return to the menu) and checks the level number, the coin balance, the loaded
 * level and the page on display. The scene tests call Build first, then make the calls the pages
 * would make and advance simulated time so that page changes and the pause after a finish can run.
 * The level number lives in the save, so a stored value has to be planted before Build. The coin
 * tests share one body that takes the way of leaving an attempt as a function.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/economy/CurrencyController.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/save/SimpleIntSave.h"
#include "framework/services/AdsManager.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIMainMenu.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/support/RoverRig.h"

namespace Kelvane::Testing {
namespace {

// Number 4 already wraps back to the first level, which the wrap and completion tests rely on.
constexpr int LEVELS = 3;
// With 40 starting coins the balance reads 45 after picking, so coins kept and coins taken back
// differ by 5.
constexpr int PICKED = 5;

// A null page counts as not shown, so a false result doesn't prove that the page exists.
template <class T>
bool Shown() {
    const T* page = UIController::GetPage<T>();
    return page && page->IsPageDisplayed();
}

// Crash and the lambdas in the case tables stand outside the fixture class, so they can't reach
// its protected STEP, Steps or Seconds and pass this frame length instead.
constexpr float FRAME = 0.02f;

// A launch with nothing under the rover: it falls onto the floor and crashes.
void Crash() {
    // Needs a loaded level and a floor in the world.
    LevelController::LaunchVehicle();
    // Runs at most 200 frames of 0.02 s, 4 simulated seconds, and stops as soon as the page shows.
    // A rover that doesn't crash therefore fails the assert instead of looping forever.
    for (int i = 0; i < 200 && !Shown<UIGameOver>(); ++i) Engine::PlayerLoop::Advance(FRAME, 1);
    // A failed ASSERT returns from Crash only; the calling lambda carries on with its next call.
    ASSERT_TRUE(Shown<UIGameOver>());
}

// Looks the object up again on every call, under the controller's own key, so after the save has
// been reloaded it reads the new object and not a stale reference.
SimpleIntSave& SavedLevel() { return *SaveController::GetSaveObject<SimpleIntSave>(GameController::LEVEL_NUMBER_HASH); }

class GameControllerTest : public FlowTest {
protected:
    // Levels told apart by their finish positions.
    void Build() {
        // Comes before EmptyLevel, which puts the body part made here into each level.
        MakeParts();
        std::vector<std::shared_ptr<const Level>> levels;
        // i = 0, 1, 2 puts the finishes at x = 10, 20 and 30.
        for (int i = 0; i < LEVELS; ++i) levels.push_back(EmptyLevel(10.0f * static_cast<float>(i + 1)));
        BuildGame(levels);
    }
    // Compares addresses, not contents, and returns a zero-based index: level number 1 is index 0.
    // If the current level isn't one from the database the result is -1, which no test expects.
    int LoadedIndex() const {
        for (size_t i = 0; i < database->levels.size(); ++i)
            if (LevelController::Level() == database->levels[i].get()) return static_cast<int>(i);
        return -1;
    }
    // Reports the pick-ups straight to the controller; no coin objects or collisions are involved.
    static void PickCoins() {
        for (int i = 0; i < PICKED; ++i) GameController::OnCoinPicked();
    }
};

struct StartCase {
    const char* name;
    // False leaves the save untouched, as on a first launch; savedValue is then ignored.
    bool saved;
    int32_t savedValue;
    // Must hold both in the controller and in the save object, so a repaired number is also
    // written back.
    int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const StartCase& value, std::ostream* out) { *out << value.name; }

class StartUpTest : public GameControllerTest, public ::testing::WithParamInterface<StartCase> {};

// Zero and -3 become 1, but 7 stays 7 although there are only three levels: a number past the end
// is valid and is mapped onto the list when a level loads.
TEST_P(StartUpTest, TheSavedLevelNumberIsKeptOrRepairedToOneAndTheMainMenuShows) {
    // Has to happen before Build, because the number is settled while the scene starts.
    if (GetParam().saved) SavedLevel().SetValue(GetParam().savedValue);
    Build();
    EXPECT_EQ(GameController::CurrentLevelNumber(), GetParam().expected);
    EXPECT_EQ(SavedLevel().Value(), GetParam().expected);
    EXPECT_TRUE(Shown<UIMainMenu>());
    EXPECT_FALSE(Shown<UIGame>());
    // The second part record has its pool before any level is loaded.
    EXPECT_TRUE(PoolManager::HasPool("Rover Part 1"));
}

// The case name becomes the end of the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Saves, StartUpTest,
                         ::testing::Values(StartCase{"FirstLaunch", false, 0, 1}, StartCase{"Zero", true, 0, 1},
                                           StartCase{"Negative", true, -3, 1}, StartCase{"Seven", true, 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, PlayLoadsTheSavedLevelAndSwitchesToTheGamePage) {
    Build();
    GameController::OnPlayButtonPressed();
    // Gives the page change time to end, so that the menu is gone as well as the game page shown.
    Seconds(1.0f);
    EXPECT_EQ(LoadedIndex(), 0);
    EXPECT_TRUE(Shown<UIGame>());
    EXPECT_FALSE(Shown<UIMainMenu>());
    // The finish stands where the first level puts it, not at the 20 or 30 of the others.
    EXPECT_EQ(finish->GetTransform().Position().x, 10.0f);
}

TEST_F(GameControllerTest, LevelNumbersPastTheLastLevelStartAgainAtTheFirst) {
    Build();
    // Number 4 with three levels loads index 0, while the number itself stays 4 and isn't reset to
    // 1.
    GameController::SetCurrentLevelNumber(LEVELS + 1);
    GameController::OnPlayButtonPressed();
    EXPECT_EQ(LoadedIndex(), 0);
    EXPECT_EQ(GameController::CurrentLevelNumber(), LEVELS + 1);

    // Goes from 4 to 5, which is index 1. No frame runs between the call and the checks, so the
    // level must be loaded within the call.
    GameController::SkipLevel();
    EXPECT_EQ(LoadedIndex(), 1);
    EXPECT_EQ(GameController::CurrentLevelNumber(), LEVELS + 2);
}

TEST_F(GameControllerTest, CompletingRaisesTheLevelAtOnceAndShowsTheCompletePageHalfASecondLater) {
    Build();
    // Starts on the last level, so completing it also covers the wrap: number 4 loads index 0
    // further down.
    GameController::SetCurrentLevelNumber(3);
    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    GameController::OnLevelCompleted();
    // Checked before any time passes: the number must not wait for the complete page.
    EXPECT_EQ(GameController::CurrentLevelNumber(), 4);
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(confetti->GetTransform().Position(), finish->GetTransform().Position());

    // 0.4 s is still inside the half-second pause; the 0.2 s that follow bring the total to 0.6 s,
    // just past it.
    Seconds(0.4f);
    EXPECT_FALSE(Shown<UIComplete>());
    EXPECT_TRUE(Shown<UIGame>());
    Seconds(0.2f);
    EXPECT_TRUE(Shown<UIComplete>());
    // That the game page is gone is checked only after this further second, not at the moment the
    // complete page appears.
    Seconds(1.0f);
    EXPECT_FALSE(Shown<UIGame>());

    GameController::OnLevelCompleteClosed();
    Seconds(1.0f);
    EXPECT_EQ(LoadedIndex(), 0);
    EXPECT_TRUE(Shown<UIGame>());
    EXPECT_FALSE(Shown<UIComplete>());
}

TEST_F(GameControllerTest, ALevelCompletedBeforeQuittingIsTheNextRunsLevel) {
    Build();
    GameController::OnPlayButtonPressed();
    // Whatever was pending is on disk; the completion alone must ask for the next write.
    SaveController::Save(true, false);
    // Waits for the earlier write to finish, so that it can't be confused with the one the
    // completion causes.
    SaveController::WaitForWrites();
    GameController::OnLevelCompleted();
    // Losing focus is what triggers the write here; the test makes no save call of its own after
    // the completion.
    Engine::PlayerLoop::SendApplicationFocus(false);
    SaveController::WaitForWrites();

    // Drops the state in memory, then starts the save system again, so the value below has to come
    // from disk.
    GameController::UnloadStatic();
    SaveController::UnloadStatic();
    SaveController::Init(0.0f, false, 0.0f);
    // Level 1 was completed, so the next run starts at 2.
    EXPECT_EQ(SavedLevel().Value(), 2);
}

struct LeaveCase {
    const char* name;
    // The calls that end the attempt, run after a level has been played for a second and five
    // coins picked.
    std::function<void()> leave;
    bool keepsCoins;
    // How far the level number rises: 1 after a completion or a skip, 0 when the same level is to
    // be played again.
    int32_t levelStep;
};

void PrintTo(const LeaveCase& value, std::ostream* out) { *out << value.name; }

class CoinAccountTest : public GameControllerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CoinAccountTest, LeavingAnAttemptKeepsOrTakesBackExactlyItsCoins) {
    Build();
    // The crash cases need something for the rover to hit.
    RoverRig::AddFloor(-3.0f);
    int32_t rewards = 0;
    // Balance changes reported through the callback are summed, so the expected balance doesn't
    // depend on how large a reward is.
    CurrencyController::SubscribeGlobalCallback([&rewards](Currency&, int32_t difference) { rewards += difference; });
    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    PickCoins();
    EXPECT_EQ(GameController::Coins(), START_COINS + PICKED);

    GetParam().leave();
    Steps(1);

    // With rewards r, the balance is 45 + r when the coins are kept and 40 + r when they are taken
    // back.
    EXPECT_EQ(GameController::Coins(), START_COINS + (GetParam().keepsCoins ? PICKED : 0) + rewards);
    // The tally of the attempt returns to zero in every case, also where the coins are kept, so
    // they can't be counted or taken back a second time.
    EXPECT_EQ(GameController::CoinsPickedInLastLevel(), 0);
    EXPECT_EQ(GameController::CurrentLevelNumber(), 1 + GetParam().levelStep);
}

// The first four ways leave the attempt unfinished and give its coins back. The other four
// complete or skip the level and keep them, even when the player leaves before the complete page
// has appeared.
INSTANTIATE_TEST_SUITE_P(Ways, CoinAccountTest,
                         ::testing::Values(LeaveCase{"Restart", [] { GameController::ReplayCurrentLevel(); }, false, 0},
                                           LeaveCase{"DeclineAfterCrash",
                                                     [] {
                                                         Crash();
                                                         GameController::ReplayCurrentLevel();
                                                     },
                                                     false, 0},
                                           LeaveCase{"RefusedSkipAfterCrash",
                                                     [] {
                                                         Crash();
                                                         // The case passes only if the callback gets false: a
                                                         // reward would skip the level, keep the coins and
                                                         // raise the number.
                                                         AdsManager::ShowRewardBasedVideo(
                                                             [](bool rewarded) {
                                                                 if (rewarded)
                                                                     GameController::SkipLevel();
                                                                 else
                                                                     GameController::ReplayCurrentLevel();
                                                             },
                                                             "Default", true);
                                                     },
                                                     false, 0},
                                           LeaveCase{"MenuButton", [] { GameController::ReturnToMainMenu(); }, false,
                                                     0},
                                           LeaveCase{"Completion",
                                                     [] {
                                                         GameController::OnLevelCompleted();
                                                         // One second outlasts the half-second pause, so the
                                                         // complete page is up before it is closed.
                                                         Engine::PlayerLoop::AdvanceSeconds(1.0f, FRAME);
                                                         GameController::OnLevelCompleteClosed();
                                                     },
                                                     true, 1},
                                           LeaveCase{"RewardedSkipAfterCrash",
                                                     [] {
                                                         Crash();
                                                         GameController::SkipLevel();
                                                     },
                                                     true, 1},
                                           LeaveCase{"MenuDuringTheFinishPause",
                                                     [] {
                                                         GameController::OnLevelCompleted();
                                                         // Five frames of 0.02 s are 0.1 s, well inside the
                                                         // half-second pause, so the complete page is still
                                                         // pending when the menu is asked for.
                                                         Engine::PlayerLoop::Advance(FRAME, 5);
                                                         GameController::ReturnToMainMenu();
                                                     },
                                                     true, 1},
                                           LeaveCase{"RestartDuringTheFinishPause",
                                                     [] {
                                                         GameController::OnLevelCompleted();
                                                         Engine::PlayerLoop::Advance(FRAME, 5);
                                                         GameController::ReplayCurrentLevel();
                                                     },
                                                     true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, TheMenuDuringTheFinishPauseStaysOnTheMenu) {
    Build();
    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    GameController::OnLevelCompleted();
    Steps(5);
    GameController::ReturnToMainMenu();
    // Twice the length of the pause: a complete page that was still scheduled would have opened
    // over the menu by now.
    Seconds(1.0f);
    EXPECT_TRUE(Shown<UIMainMenu>());
    EXPECT_FALSE(Shown<UIComplete>());

    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    // The completion had already raised the number to 2, so Play loads the second level.
    EXPECT_EQ(LoadedIndex(), 1);
    EXPECT_TRUE(Shown<UIGame>());
}

TEST_F(GameControllerTest, ARestartDuringTheFinishPauseStaysInTheGame) {
    Build();
    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    GameController::OnLevelCompleted();
    Steps(5);
    GameController::ReplayCurrentLevel();
    // Long enough for a complete page left over from the finished attempt to show up over the
    // restarted game.
    Seconds(1.0f);
    EXPECT_TRUE(Shown<UIGame>());
    EXPECT_FALSE(Shown<UIComplete>());
}

TEST_F(GameControllerTest, TheMenuAndPlayAgainReloadTheSameLevelNumber) {
    Build();
    GameController::SetCurrentLevelNumber(2);
    GameController::OnPlayButtonPressed();
    Seconds(1.0f);
    GameController::ReturnToMainMenu();
    Seconds(1.0f);
    EXPECT_TRUE(Shown<UIMainMenu>());
    // Going back to the menu also switches off the rover's body, so the vehicle doesn't stay
    // active behind the page.
    EXPECT_FALSE(LevelController::Rover()->Body()->GetGameObject().ActiveSelf());

    GameController::OnPlayButtonPressed();
    EXPECT_EQ(GameController::CurrentLevelNumber(), 2);
    EXPECT_EQ(LoadedIndex(), 1);
}

struct PresetCase {
    int32_t levelNumber;
    const char* name;
};

// Needs no scene or engine set-up, since the name depends on the number alone.
class LevelPresetNameTest : public ::testing::TestWithParam<PresetCase> {};

// Three digits are a minimum, not a limit: 7 is padded to 007, while 1234 keeps all four digits.
TEST_P(LevelPresetNameTest, TheNumberHasAtLeastThreeDigits) {
    EXPECT_EQ(GameController::LevelPresetName(GetParam().levelNumber), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LevelPresetNameTest,
                         ::testing::Values(PresetCase{1, "Level 001"}, PresetCase{7, "Level 007"},
                                           PresetCase{45, "Level 045"}, PresetCase{100, "Level 100"},
                                           PresetCase{1234, "Level 1234"}));

}  // namespace
}  // namespace Kelvane::Testing
