/*
 * Checks weighted random picks and the messages logged when the weights can't decide. The fixture
 * seeds the shared random state and captures the log for each test. A pick is returned as a
 * pointer, which is null for an empty list, so the tests check it before reading where that
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/WeightedList.h"

namespace Kelvane {
namespace {

class WeightedListTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(21u); }
    // Each test gets a new fixture and so a new capture, which lets the tests count entries
    // exactly.
    Engine::LogCapture capture;
};

TEST_F(WeightedListTest, EmptyListLogsAndReturnsNothing) {
    const WeightedList<int> list;
    EXPECT_EQ(list.GetRandomItem(), nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].message, "Weighted list can't be empty");
}

TEST_F(WeightedListTest, AllZeroWeightsWarnAndReturnTheFirstItem) {
    const WeightedList<std::string> list({{0.0f, "first"}, {0.0f, "second"}});
    const std::string* item = list.GetRandomItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item, "first");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(capture.Entries()[0].message, "All weights are 0. Returning element with index 0.");
}

TEST_F(WeightedListTest, ZeroWeightItemsAreNeverDrawnPastAPositiveDraw) {
    // The items without weight stand in front, so a pick that stopped too early would return 1 or
    // 2.
    const WeightedList<int> list({{0.0f, 1}, {0.0f, 2}, {1.0f, 3}});
    for (int i = 0; i < 1000; ++i) {
        const int* item = list.GetRandomItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(*item, 3);
    }
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(WeightedListTest, DrawsFollowTheWeights) {
    WeightedList<char> list;
    list.Add({1.0f, 'a'});
    list.Add({3.0f, 'b'});
    list.Add(WeightedItem<char>{});  // weight 1 when not given
    EXPECT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.TotalWeight(), 5.0f);
    EXPECT_EQ(list.Items()[2].Weight(), 1.0f);

    int counts[3] = {0, 0, 0};
    constexpr int DRAWS = 50000;
    for (int i = 0; i < DRAWS; ++i) {
        const char item = *list.GetRandomItem();
        // The default item holds neither 'a' nor 'b' and lands in the last slot.
        ++counts[item == 'a' ? 0 : (item == 'b' ? 1 : 2)];
    }
    // Weights of 1, 3 and 1 out of 5 give shares of 0.2, 0.6 and 0.2. At 50000 draws the standard
    // deviation is about 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(counts[0] / static_cast<double>(DRAWS), 0.2, 0.01);
    EXPECT_NEAR(counts[1] / static_cast<double>(DRAWS), 0.6, 0.01);
    EXPECT_NEAR(counts[2] / static_cast<double>(DRAWS), 0.2, 0.01);
}

}  // namespace
}  // namespace Kelvane
