/*
 * Keeps a grid of strings that InitTable sizes from the row and column amounts. Changing an amount
 * alone does not resize the grid, so InitTable must run before cells are set.
 */
#include "game/flow/TableSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

void TableSettings::InitTable() {
    // Negative amounts count as 0.
    const size_t rows = static_cast<size_t>(std::max(rowsAmount, 0));
    const size_t columns = static_cast<size_t>(std::max(columnsAmount, 0));
    dataRows.assign(rows, std::vector<std::string>(columns));
}

void TableSettings::SetCellValue(int32_t row, int32_t column, std::string_view value) {
    // The row is checked first because the column test reads that row.
    if (!InRange(row, dataRows.size()) || !InRange(column, dataRows[static_cast<size_t>(row)].size())) {
        Engine::Log::Error("Table " + tableKey + " has no cell " + std::to_string(row) + ", " + std::to_string(column));
        return;
    }
    dataRows[static_cast<size_t>(row)][static_cast<size_t>(column)] = value;
}

std::span<const std::string> TableSettings::GetRow(int32_t index) const {
    if (!InRange(index, dataRows.size())) {
        Engine::Log::Error("Table " + tableKey + " has no row " + std::to_string(index));
        return {};
    }
    // The span points into the stored row, so a later InitTable invalidates it.
    return dataRows[static_cast<size_t>(index)];
}
