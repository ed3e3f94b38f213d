/*
 * Checks who can collect a coin, what a pick-up changes, and that a pooled coin comes back fit for
 * use. SetUp builds a game with one empty level, starts play and takes a coin from the pool; the
 * pick-up tests then call its trigger callback directly instead of driving the rover into it. Coin
 * totals are read from GameController, and the pick-up effect is counted through the active copies
 * of its pool.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/flow/PoolsHandler.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "tests/game/flow/FlowFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

class CoinBehaviorTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        MakeParts();
        BuildGame({EmptyLevel(10.0f)});
        GameController::OnPlayButtonPressed();
        coin = LevelController::PoolsHandler()->GetCoin();
        coin->Init(Vector3(3.0f, 1.0f, 0.0f), 0.0f);
    }
    Engine::Collider2D& RoverCollider() const { return *rover->GetComponent<Engine::Collider2D>(); }
    const Engine::BoxCollider2D& Area() const { return *coin->GetComponent<Engine::BoxCollider2D>(); }
    float SpinAngle() const { return coin->coinVisuals->GetTransform().LocalEulerAngles().y; }

    CoinBehavior* coin = nullptr;
};

struct ToucherCase {
    const char* name;
    PhysicsLayer layer;
    bool carriesRover;
    bool collects;
};

void PrintTo(const ToucherCase& value, std::ostream* out) { *out << value.name; }

class CoinToucherTest : public CoinBehaviorTest, public ::testing::WithParamInterface<ToucherCase> {};

TEST_P(CoinToucherTest, OnlyTheRoverOnItsLayerCollectsTheCoin) {
    coin->OnTriggerEnter2D(Visitor(GetParam().layer, GetParam().carriesRover));

    const int32_t gained = GetParam().collects ? 1 : 0;
    EXPECT_EQ(GameController::Coins(), START_COINS + gained);
    EXPECT_EQ(GameController::CoinsPickedInLastLevel(), gained);
    EXPECT_EQ(Area().Enabled(), !GetParam().collects);
    EXPECT_EQ(Area().IsTrigger(), !GetParam().collects);
    EXPECT_EQ(ActiveCopies("CoinPickUpParticle").size(), static_cast<size_t>(gained));
}

// Both conditions are needed: the Rover layer and a RoverBehavior on the visitor. Each refused
// case lacks one of them.
INSTANTIATE_TEST_SUITE_P(Touchers, CoinToucherTest,
                         ::testing::Values(ToucherCase{"Rover", PhysicsLayer::Rover, true, true},
                                           ToucherCase{"RoverLayerWithoutRover", PhysicsLayer::Rover, false, false},
                                           ToucherCase{"RoverOnAnotherLayer", PhysicsLayer::Default, true, false},
                                           ToucherCase{"RoverOnTheGroundLayer", PhysicsLayer::Ground, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinBehaviorTest, TwoRoverCollidersInOneStepCountTheCoinOnce) {
    auto* second = rover->GetGameObject().AddComponent<Engine::CircleCollider2D>();
    coin->OnTriggerEnter2D(RoverCollider());
    coin->OnTriggerEnter2D(*second);
    // A direct third call must change nothing either, because the first pick-up already counted.
    coin->OnCoinPicked();
    EXPECT_EQ(GameController::Coins(), START_COINS + 1);
    EXPECT_EQ(GameController::CoinsPickedInLastLevel(), 1);
    EXPECT_EQ(ActiveCopies("CoinPickUpParticle").size(), 1u);
}

TEST_F(CoinBehaviorTest, ACollectedCoinShrinksAwayAndComesBackArmedAtFullSize) {
    coin->OnTriggerEnter2D(RoverCollider());
    // The shrink is still running after 0.1 seconds and has ended with the coin inactive by 0.3.
    Seconds(0.1f);
    EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());

    GameController::LoadLevel();
    CoinBehavior* again = LevelController::PoolsHandler()->GetCoin();
    // The pool must hand back the very same object, or the checks below would test a fresh coin
    // that never shrank.
    ASSERT_EQ(again, coin);
    coin->Init(Vector3(5.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(coin->GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_TRUE(Area().Enabled());
    EXPECT_TRUE(Area().IsTrigger());
    EXPECT_FALSE(coin->IsPicked());
}

TEST_F(CoinBehaviorTest, AResetDuringThePickUpDoesNotShrinkTheCoinsNextUse) {
    coin->OnTriggerEnter2D(RoverCollider());
    // Two frames leave the shrink unfinished when the level reloads. The half second below is
    // longer than a whole shrink, so an animation still tied to the coin would show as a smaller
    // scale or an inactive object.
    Steps(2);
    GameController::LoadLevel();
    CoinBehavior* again = LevelController::PoolsHandler()->GetCoin();
    ASSERT_EQ(again, coin);
    coin->Init(Vector3(5.0f, 0.0f, 0.0f), 0.0f);

    Seconds(0.5f);
    EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(coin->GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(CoinBehaviorTest, TheVisualsTurnOneDegreePerFrameFromTheHandOut) {
    const float start = SpinAngle();
    // SetUp runs no frame after taking the coin, so this first degree comes from the hand-out
    // itself; thirty frames then bring the angle to 31.
    EXPECT_FLOAT_EQ(start, 1.0f);
    Steps(30);
    EXPECT_NEAR(SpinAngle(), start + 30.0f, 1e-3f);
}

}  // namespace
}  // namespace Kelvane::Testing
