/*
 * Fills a table built with a size of 4 with 3402 distinct ids, then looks each one up and tries to
 * insert it again. Each entry's index is its insertion position, so a lookup that lands on the
 * wrong entry shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/save/SaveObjectTable.h"

namespace Kelvane {
namespace {

TEST(SaveObjectTableTest, FindsEveryIdAcrossGrowthAndRefusesDuplicates) {
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= 3000; ++i) {
        ids.push_back(i);
    }
    // Strided and extreme ids, which collide in a table indexed by low bits alone.
    for (int32_t i = 1; i <= 200; ++i) {
        ids.push_back(i * 65536);
        ids.push_back(-i * 4096);
    }
    ids.push_back(std::numeric_limits<int32_t>::max());
    ids.push_back(std::numeric_limits<int32_t>::min());

    SaveObjectTable table(4);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_TRUE(table.Insert({ids[i], SaveObjectKind::String, static_cast<uint32_t>(i), 7})) << ids[i];
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const SaveObjectTable::Entry* entry = table.Find(ids[i]);
        ASSERT_NE(entry, nullptr) << ids[i];
        EXPECT_EQ(entry->index, i);
        EXPECT_EQ(entry->layout, 7u);
        // The kind and index differ from the stored entry, so the refusal rests on the id alone.
        EXPECT_FALSE(table.Insert({ids[i], SaveObjectKind::Container, 0, 0})) << ids[i];
    }
    EXPECT_EQ(table.Find(3001), nullptr);
    EXPECT_EQ(table.Find(0), nullptr);
    // One above the stored 65536, just as 3001 is one past the dense run.
    EXPECT_EQ(table.Find(65537), nullptr);
}

}  // namespace
}  // namespace Kelvane
