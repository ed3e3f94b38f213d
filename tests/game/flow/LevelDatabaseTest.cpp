/*
 * Checks how LevelDatabase turns numbers into entries: level numbers start at 1 and wrap around
 * the list, while part and prop indices start at 0 and give null when out of range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/flow/LevelDatabase.h"

namespace Kelvane {
namespace {

struct MappingCase {
    int32_t levels;
    int32_t levelNumber;
    int32_t index;
};

class LevelMappingTest : public ::testing::TestWithParam<MappingCase> {};

// With 20 levels, number 45 is 44 places past the first, and 44 modulo 20 is index 4. Zero and
// negative numbers don't wrap backwards; they give the first level.
TEST_P(LevelMappingTest, LevelNumbersCountOnAndWrapOntoTheList) {
    LevelDatabase database;
    for (int32_t i = 0; i < GetParam().levels; ++i) database.levels.push_back(std::make_shared<Level>());
    // The levels are all default-made and alike, so only their addresses tell them apart.
    EXPECT_EQ(&database.GetLevel(GetParam().levelNumber), database.levels[static_cast<size_t>(GetParam().index)].get());
}

INSTANTIATE_TEST_SUITE_P(Numbers, LevelMappingTest,
                         ::testing::Values(MappingCase{3, 1, 0}, MappingCase{3, 3, 2}, MappingCase{3, 4, 0},
                                           MappingCase{3, 0, 0}, MappingCase{3, -5, 0}, MappingCase{20, 21, 0},
                                           MappingCase{20, 45, 4}, MappingCase{1, 9, 0}));

TEST(LevelDatabaseTest, PartsAndPropsOutsideTheListsAreNone) {
    LevelDatabase database;
    database.roverParts = {std::make_shared<RoverPart>(), std::make_shared<RoverPart>()};
    database.prop = {Prop(Item::Shelf)};
    EXPECT_EQ(database.GetPart(1), database.roverParts[1].get());
    EXPECT_EQ(database.GetPart(2), nullptr);
    // A negative index gives null too, just like one past the end.
    EXPECT_EQ(database.GetPart(-1), nullptr);
    EXPECT_EQ(database.GetProp(0)->Type(), Item::Shelf);
    EXPECT_EQ(database.GetProp(1), nullptr);
    EXPECT_EQ(database.GetProp(-1), nullptr);
}

}  // namespace
}  // namespace Kelvane
