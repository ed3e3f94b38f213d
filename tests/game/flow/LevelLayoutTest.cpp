/*
 * Loads one-level databases and checks what the layout puts into the scene: strips, coins, tapes,
 * props and the finish. Lay builds the game around a level and loads it; the tests then read the
 * active copies of the named pools and compare them with expected positions. Strip points, coins
 * and tapes are given relative to the strip, so the strip's own position is added before
 * comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/world/GroundRenderer.h"
#include "tests/game/flow/FlowFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

constexpr float NEAR = 1e-4f;
// Away from the origin, so a position that was left relative to the strip can't pass by chance.
const Vector3 STRIP{100.0f, 5.0f, 0.0f};

// Control points without handles, so a segment of length d from p0 runs p0 + d (3t² - 2t³).
GroundPoint Point(float x, float y, bool battery = false) {
    GroundPoint point;
    point.position = Vector3(x, y, 0.0f);
    point.battery = battery;
    return point;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, NEAR);
    EXPECT_NEAR(actual.y, expected.y, NEAR);
    EXPECT_NEAR(actual.z, expected.z, NEAR);
}

class LevelLayoutTest : public FlowTest {
protected:
    // One level built from `level`, laid out.
    void Lay(std::shared_ptr<Level> level, std::vector<Prop> props = {}) {
        // Creates the body that the next line stores in the level, so it has to run first.
        MakeParts();
        level->bodyPart = body;
        BuildGame({level}, std::move(props));
        GameController::LoadLevel();
    }
    static std::shared_ptr<Level> StripLevel(std::vector<GroundPoint> points, bool startTape = false,
                                             bool endTape = false) {
        auto level = std::make_shared<Level>();
        CardboardSave strip;
        strip.SetPoints(std::move(points), startTape, endTape);
        // The points stay relative to this position.
        strip.position = STRIP;
        level->cardboards = {strip};
        return level;
    }
    // Keeps the order of the input, because the tapes are compared index by index.
    static std::vector<Vector3> Positions(const std::vector<Engine::GameObject*>& objects) {
        std::vector<Vector3> positions;
        for (const Engine::GameObject* object : objects) positions.push_back(object->GetTransform().Position());
        return positions;
    }
};

struct CoinCase {
    const char* name;
    std::vector<GroundPoint> points;
    // Relative to the strip.
    std::vector<Vector3> coins;
    // Expected for each coin of the case; without coins it isn't looked at.
    Vector3 up;
};

void PrintTo(const CoinCase& value, std::ostream* out) { *out << value.name; }

class CoinRunTest : public LevelLayoutTest, public ::testing::WithParamInterface<CoinCase> {};

// A flagged point opens a run and the next flagged one closes it; an open run ends with the strip.
// The count is the run's length divided by two, rounded down, and no coin stands on the end
// itself. Flags at 0 and 8 give 8 / 2 = 4 coins, at 0, 2, 4 and 6.
TEST_P(CoinRunTest, FlaggedPointsOpenAndCloseRunsOfOneCoinPerTwoUnits) {
    Lay(StripLevel(GetParam().points));
    const std::vector<Engine::GameObject*> coins = ActiveCopies("Coin");
    // Stops here on a wrong count, since the loop uses the same index for both lists.
    ASSERT_EQ(coins.size(), GetParam().coins.size());
    for (size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(coins[i]->GetTransform().Position(), STRIP + GetParam().coins[i]);
        ExpectNear(coins[i]->GetTransform().Up(), GetParam().up);
        ExpectNear(coins[i]->GetTransform().LocalScale(), Vector3(1.0f));
    }
}

// About 0.707, either component of the unit normal of a 45 degree slope.
const float SLOPE = std::sqrt(0.5f);

// Coins are spaced evenly in the curve's parameter, not in distance. A length of 7.3 gives three
// coins at t = 0, 1/3 and 2/3, where 3t² - 2t³ is 0, 7/27 and 20/27. The slope from (0, 0) to (4,
// 4) is about 5.66 long and so gets two coins. A flag on the last point, or on the only one, has
// no length left to fill.
INSTANTIATE_TEST_SUITE_P(
    Strips, CoinRunTest,
    ::testing::Values(
        CoinCase{"FlagsOnZeroAndTwo",
                 {Point(0, 0, true), Point(4, 0), Point(8, 0, true), Point(12, 0)},
                 {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}},
                 {0, 1, 0}},
        CoinCase{"FlagOnOneOnly",
                 {Point(0, 0), Point(4, 0, true), Point(8, 0), Point(12, 0)},
                 {{4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}},
                 {0, 1, 0}},
        CoinCase{"OnlyTheLastPointFlagged", {Point(0, 0), Point(4, 0, true)}, {}, {0, 1, 0}},
        CoinCase{"LengthOnePointNine", {Point(0, 0, true), Point(1.9f, 0)}, {}, {0, 1, 0}},
        CoinCase{"LengthTwo", {Point(0, 0, true), Point(2.0f, 0)}, {{0, 0, 0}}, {0, 1, 0}},
        CoinCase{"LengthSevenPointThree",
                 {Point(0, 0, true), Point(7.3f, 0)},
                 {{0, 0, 0}, {7.3f * 7.0f / 27.0f, 0, 0}, {7.3f * 20.0f / 27.0f, 0, 0}},
                 {0, 1, 0}},
        CoinCase{"UpAlongTheNormal", {Point(0, 0, true), Point(4, 4)}, {{0, 0, 0}, {2, 2, 0}}, {-SLOPE, SLOPE, 0}},
        CoinCase{"SinglePoint", {Point(3, 1, true)}, {}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayoutTest, TheStripGetsItsPositionAndPointsAndIsListed) {
    const std::vector<GroundPoint> points{Point(0, 0), Point(6, 1)};
    Lay(StripLevel(points));
    const std::vector<Engine::GameObject*> strips = ActiveCopies("Cardboard");
    ASSERT_EQ(strips.size(), 1u);
    const GroundRenderer& ground = *strips[0]->GetComponent<GroundRenderer>();
    ExpectNear(ground.GetTransform().Position(), STRIP);
    ASSERT_EQ(ground.GroundPoints().size(), 2u);
    // The renderer keeps the points as the level gave them, without adding the strip's position.
    ExpectNear(ground.GroundPoints()[1].position, points[1].position);
    EXPECT_FALSE(ground.Points().empty());
    ASSERT_EQ(LevelController::Instance()->Grounds().size(), 1u);
    // The controller lists the very component on the pooled copy.
    EXPECT_EQ(LevelController::Instance()->Grounds()[0].Get(), &ground);
}

struct TapeCase {
    const char* name;
    std::vector<GroundPoint> points;
    bool startTape;
    bool endTape;
    std::vector<Vector3> tapes;
};

void PrintTo(const TapeCase& value, std::ostream* out) { *out << value.name; }

class TapeTest : public LevelLayoutTest, public ::testing::WithParamInterface<TapeCase> {};

// Tapes are compared in order, start before end. A strip with a single point has the same first
// and last point, so both flags put two tapes on the same spot.
TEST_P(TapeTest, TapesStandOnTheFirstAndLastPoints) {
    Lay(StripLevel(GetParam().points, GetParam().startTape, GetParam().endTape));
    const std::vector<Vector3> tapes = Positions(ActiveCopies("Tape"));
    ASSERT_EQ(tapes.size(), GetParam().tapes.size());
    for (size_t i = 0; i < tapes.size(); ++i) ExpectNear(tapes[i], STRIP + GetParam().tapes[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, TapeTest,
    ::testing::Values(TapeCase{"Both", {Point(0, 0), Point(5, 2)}, true, true, {{0, 0, 0}, {5, 2, 0}}},
                      TapeCase{"StartOnly", {Point(0, 0), Point(5, 2)}, true, false, {{0, 0, 0}}},
                      TapeCase{"EndOnly", {Point(0, 0), Point(5, 2)}, false, true, {{5, 2, 0}}},
                      TapeCase{"None", {Point(0, 0), Point(5, 2)}, false, false, {}},
                      TapeCase{"BothOnASinglePoint", {Point(3, 1)}, true, true, {{3, 1, 0}, {3, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayoutTest, PropsArePlacedTurnedAndResetEachTimeTheyAreLaid) {
    auto level = std::make_shared<Level>();
    level->itemSaves = {PropSave(Item::CupPyramid, Vector3(4, 1, 2), Vector3(0, 90, 0)),
                        PropSave(Item::Lamp, Vector3(-3, 0, 1), Vector3(0, 0, 30))};
    // Both kinds use the same template, yet each has its own pool, named after its item.
    Lay(level, {Prop(Item::CupPyramid, Engine::Template::Find(PROP)), Prop(Item::Lamp, Engine::Template::Find(PROP))});

    const std::vector<Engine::GameObject*> cups = ActiveCopies("Prop_CupPyramid");
    const std::vector<Engine::GameObject*> lamps = ActiveCopies("Prop_Lamp");
    ASSERT_EQ(cups.size(), 1u);
    ASSERT_EQ(lamps.size(), 1u);
    ExpectNear(cups[0]->GetTransform().Position(), Vector3(4, 1, 2));
    ExpectNear(cups[0]->GetTransform().EulerAngles(), Vector3(0, 90, 0));
    ExpectNear(lamps[0]->GetTransform().EulerAngles(), Vector3(0, 0, 30));
    EXPECT_EQ(cups[0]->GetComponent<PropProbe>()->resets, 1);

    // The second load brings the same cup back: one copy is active, and the counter on the object
    // found earlier goes from 1 to 2.
    GameController::LoadLevel();
    EXPECT_EQ(ActiveCopies("Prop_CupPyramid").size(), 1u);
    EXPECT_EQ(cups[0]->GetComponent<PropProbe>()->resets, 2);
}

// The finish doesn't depend on strips or props being there, and empty lists leave their pools
// without active copies.
TEST_F(LevelLayoutTest, ALevelWithoutStripsOrPropsStillMovesTheFinish) {
    auto level = std::make_shared<Level>();
    level->finishPosition = Vector3(7, 3, 1);
    Lay(level);
    ExpectNear(finish->GetTransform().Position(), Vector3(7, 3, 1));
    EXPECT_TRUE(ActiveCopies("Cardboard").empty());
    EXPECT_TRUE(ActiveCopies("Coin").empty());
}

}  // namespace
}  // namespace Kelvane::Testing
