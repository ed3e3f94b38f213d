/*
 * Checks how PartPlacement deals a level's loose parts out to its open snap points. MakeLevel
 * turns a table row into a Level, which goes through OpenSnapPoints and Assign; the row gives the
 * expected open points, unfilled points and number of parts left over. The slot chosen for a loose
 * part is not compared with a fixed answer, since several can be right; the test checks the rules
 * that an answer must keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/records/PartPlacement.h"
#include "game/flow/Level.h"

namespace Kelvane::Testing {
namespace {

// In the table {{4}, 4} is a part allowed on point 4 and already there; {{0, 1}}, without the
// second value, is a loose part.
struct PartSpec {
    std::vector<int32_t> allowed;
    // A placed part's slot, or NONE for a loose part.
    int32_t placedOn = PartPlacement::NONE;
};

struct PlacementCase {
    const char* name;
    std::vector<int32_t> activeSlots;
    std::vector<PartSpec> parts;
    std::vector<int32_t> openPoints;
    std::vector<int32_t> unfilled;
    // Loose parts that get no point.
    int leftOver = 0;
};

Level MakeLevel(const PlacementCase& given) {
    Level level;
    level.activeSlots = given.activeSlots;
    const auto record = std::make_shared<RoverPart>();
    for (const PartSpec& part : given.parts) {
        RoverPartData& data = level.parts.emplace_back();
        data.part = record;
        data.alowedSlots = part.allowed;
        data.isPlacedAlready = part.placedOn != PartPlacement::NONE;
        // A loose part gets slot 0, which is also a real point, so only isPlacedAlready tells the
        // two apart.
        data.slot = data.isPlacedAlready ? part.placedOn : 0;
    }
    return level;
}

class PartPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PartPlacementTest, PutsEveryLoosePartItCanOnAnAllowedOpenPointOfItsOwn) {
    const PlacementCase& given = GetParam();
    const Level level = MakeLevel(given);
    // Vectors compare in order: active slots 4, 1, 0 with a part placed on 1 must give 4, 0.
    EXPECT_EQ(PartPlacement::OpenSnapPoints(level), given.openPoints);

    const PartPlacement::Result result = PartPlacement::Assign(level);
    EXPECT_EQ(result.unfilled, given.unfilled);
    // The loop reads both lists by the same index, so a wrong length has to end the test here.
    ASSERT_EQ(result.slots.size(), given.parts.size());
    std::vector<int32_t> taken;
    int leftOver = 0;
    for (size_t i = 0; i < given.parts.size(); ++i) {
        const int32_t slot = result.slots[i];
        // Placed parts stay out of taken, so the sum at the end counts loose parts only.
        if (given.parts[i].placedOn != PartPlacement::NONE) {
            EXPECT_EQ(slot, given.parts[i].placedOn) << "a placed part stays where the level put it";
            continue;
        }
        if (slot == PartPlacement::NONE) {
            ++leftOver;
            continue;
        }
        EXPECT_NE(std::find(given.parts[i].allowed.begin(), given.parts[i].allowed.end(), slot),
                  given.parts[i].allowed.end())
            << "part " << i << " on a point it is not allowed on";
        EXPECT_NE(std::find(given.openPoints.begin(), given.openPoints.end(), slot), given.openPoints.end())
            << "part " << i << " on a point that is not open";
        EXPECT_EQ(std::find(taken.begin(), taken.end(), slot), taken.end()) << "two parts on point " << slot;
        taken.push_back(slot);
    }
    EXPECT_EQ(leftOver, given.leftOver);
    // In TwoPartsForOnePoint this is 1 taken + 1 unfilled = 2 open points.
    EXPECT_EQ(taken.size() + given.unfilled.size(), given.openPoints.size()) << "every open point is filled or listed";
}

// AChainOfMovesAside has just one full answer: the third part needs 0, which sends the first to 1
// and the second to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartPlacementTest,
    ::testing::Values(PlacementCase{"TwoWheelsOnTwoPoints", {0, 1}, {{{0, 1}}, {{0, 1}}}, {0, 1}, {}},
                      // Taken in order, the first part would block the only point of the second.
                      PlacementCase{"APartWithOneChoiceGetsIt", {0, 1}, {{{0, 1}}, {{0}}}, {0, 1}, {}},
                      PlacementCase{"AChainOfMovesAside", {0, 1, 2}, {{{0, 1}}, {{1, 2}}, {{0}}}, {0, 1, 2}, {}},
                      PlacementCase{"APlacedPartTakesItsPoint", {0, 1, 4}, {{{0, 1}}, {{4}, 4}, {{0, 1}}}, {0, 1}, {}},
                      PlacementCase{"OpenPointsKeepTheirOrder", {4, 1, 0}, {{{4, 0}}, {{1}, 1}, {{0, 4}}}, {4, 0}, {}},
                      PlacementCase{"ALoosePartTooMany", {0, 1}, {{{0, 1}}, {{0, 1}}, {{0, 1}}}, {0, 1}, {}, 1},
                      PlacementCase{"APointNoPartMayTake", {0, 1, 3}, {{{0, 1}}, {{0, 1}}}, {0, 1, 3}, {3}},
                      PlacementCase{"TwoPartsForOnePoint", {0, 5}, {{{0}}, {{0}}}, {0, 5}, {5}, 1},
                      PlacementCase{"NothingOpen", {6}, {{{6}, 6}}, {}, {}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Kelvane::Testing
