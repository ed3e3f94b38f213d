/*
 * Checks a table's cell grid and the lookup of tables by key. Setting the row and column counts
 * makes no cells; InitTable builds the grid, and the cell calls work on what it built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/TableSettings.h"
#include "game/flow/TablesDatabase.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TableSettings Table(std::string key, int32_t rows, int32_t columns) {
    TableSettings table;
    table.tableKey = std::move(key);
    table.rowsAmount = rows;
    table.columnsAmount = columns;
    return table;
}

TEST(TableSettingsTest, InitTableMakesEmptyCellsAndDiscardsThePreviousOnes) {
    TableSettings table = Table("levels", 3, 2);
    EXPECT_TRUE(table.DataRows().empty());
    table.InitTable();
    EXPECT_EQ(table.DataRows(), (Rows{{"", ""}, {"", ""}, {"", ""}}));

    table.SetCellValue(2, 1, "cup");
    EXPECT_EQ(table.DataRows(), (Rows{{"", ""}, {"", ""}, {"", "cup"}}));
    ASSERT_EQ(table.GetRow(2).size(), 2u);
    EXPECT_EQ(table.GetRow(2)[1], "cup");

    // The new count is followed by InitTable, which builds a fresh single row, so "cup" is lost.
    table.SetRowsAmount(1);
    table.InitTable();
    EXPECT_EQ(table.DataRows(), (Rows{{"", ""}}));
}

TEST(TableSettingsTest, CellsOutsideTheTableAreLoggedAndLeaveItUnchanged) {
    Engine::LogCapture log;
    TableSettings table = Table("levels", 2, 2);
    table.InitTable();
    // One step past each end and one below zero, for the row and the column in turn.
    for (const auto& [row, column] : std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 2}, {-1, 0}, {0, -1}})
        table.SetCellValue(row, column, "x");
    EXPECT_EQ(table.DataRows(), (Rows{{"", ""}, {"", ""}}));
    EXPECT_TRUE(table.GetRow(2).empty());
    // Four refused writes and one refused GetRow make five errors.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
}

// With a repeated key the earlier table wins. The key must match whole and in case, and the result
// points into the database's own list, not to a copy.
TEST(TablesDatabaseTest, TheFirstTableWithTheKeyIsFound) {
    TablesDatabase database;
    database.tables = {Table("parts", 1, 1), Table("props", 2, 1), Table("parts", 3, 1)};
    const TableSettings* parts = database.GetTableSettings("parts");
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts, &database.tables[0]);
    EXPECT_EQ(database.GetTableSettings("props"), &database.tables[1]);
    EXPECT_EQ(database.GetTableSettings("Parts"), nullptr);
    EXPECT_EQ(database.GetTableSettings("part"), nullptr);
}

}  // namespace
