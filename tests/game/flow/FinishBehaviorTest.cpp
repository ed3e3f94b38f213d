/*
 * Checks that the finish completes the level once, and only for a running rover that has not
 * crashed. SetUp puts the finish on the rover's start and begins play without launching, so after
 * the launch the physics step itself brings the contact. The refusal tests call the trigger
 * callback by hand, then wait a second and look for an unchanged level number and a hidden
 * complete page.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "framework/ui/UIController.h"
#include "game/flow/FinishBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGameOver.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/support/RoverRig.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

class FinishBehaviorTest : public FlowTest {
protected:
    // The finish stands where the rover starts.
    void SetUp() override {
        FlowTest::SetUp();
        MakeParts();
        BuildGame({EmptyLevel(0.0f)});
        finishPoint->GetTransform().SetLocalPosition(Vector3(1.0f, 0.5f, 0.0f));
        GameController::OnPlayButtonPressed();
        Steps(1);
    }
    static bool CompleteShown() {
        const UIComplete* page = UIController::GetPage<UIComplete>();
        return page && page->IsPageDisplayed();
    }
};

TEST_F(FinishBehaviorTest, TwoRoverCollidersReachingTheFinishInOneStepCompleteTheLevelOnce) {
    rover->GetGameObject().AddComponent<Engine::CircleCollider2D>()->SetRadius(0.2f);
    LevelController::LaunchVehicle();
    Steps(1);
    EXPECT_FALSE(rover->IsRunning());
    // The level number moves from 1 to 2 within this step; a second count from the other collider
    // would make it 3.
    EXPECT_EQ(GameController::CurrentLevelNumber(), 2);

    Seconds(1.0f);
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(GameController::CurrentLevelNumber(), 2);
    // The finish is at the origin and its point is offset by (1, 0.5), so the rover must end up
    // there.
    EXPECT_NEAR(rover->GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rover->GetTransform().Position().y, 0.5f, 1e-3f);
}

TEST_F(FinishBehaviorTest, ACrashedRoverDoesNotFinish) {
    // Moved out of reach, so the rover drops onto the floor instead of finishing.
    finish->GetTransform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));
    RoverRig::AddFloor(-3.0f);
    LevelController::LaunchVehicle();
    // The loop gives up after 200 frames, and the asserts then stop the test if the rover never
    // crashed. The rover must still count as running, so that the crash alone is what refuses the
    // finish.
    for (int i = 0; i < 200 && !UIController::GetPage<UIGameOver>()->IsPageDisplayed(); ++i) Steps(1);
    ASSERT_TRUE(UIController::GetPage<UIGameOver>()->IsPageDisplayed());
    ASSERT_TRUE(rover->IsRunning());

    finish->GetComponent<FinishBehavior>()->OnTriggerEnter2D(*rover->GetComponent<Engine::Collider2D>());
    Seconds(1.0f);
    EXPECT_EQ(GameController::CurrentLevelNumber(), 1);
    EXPECT_FALSE(CompleteShown());
}

struct VisitorCase {
    const char* name;
    PhysicsLayer layer;
    bool carriesRover;
};

void PrintTo(const VisitorCase& visitor, std::ostream* out) { *out << visitor.name; }

class FinishVisitorTest : public FinishBehaviorTest, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(FinishVisitorTest, OnlyTheRunningRoverFinishes) {
    finish->GetComponent<FinishBehavior>()->OnTriggerEnter2D(Visitor(GetParam().layer, GetParam().carriesRover));
    Seconds(1.0f);
    EXPECT_EQ(GameController::CurrentLevelNumber(), 1);
    EXPECT_FALSE(CompleteShown());
}

// The last case has the right layer and a RoverBehavior, and is refused because it was never
// launched.
INSTANTIATE_TEST_SUITE_P(Visitors, FinishVisitorTest,
                         ::testing::Values(VisitorCase{"RoverLayerWithoutRover", PhysicsLayer::Rover, false},
                                           VisitorCase{"RoverOnAnotherLayer", PhysicsLayer::Default, true},
                                           VisitorCase{"RoverNotLaunched", PhysicsLayer::Rover, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kelvane::Testing
