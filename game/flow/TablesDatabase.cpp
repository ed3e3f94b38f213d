/*
 * Finds a table by key with a linear search; the returned pointer goes stale if the list
 * reallocates.
 */
#include "game/flow/TablesDatabase.h"

#include <algorithm>
#include <utility>

const TableSettings* TablesDatabase::GetTableSettings(std::string_view tableKey) const {
    const auto found = std::ranges::find(tables, tableKey, &TableSettings::tableKey);
    return found == tables.end() ? nullptr : &*found;
}

// The cast only restores the access that as_const removed, since this object itself is not const.
TableSettings* TablesDatabase::GetTableSettings(std::string_view tableKey) {
    return const_cast<TableSettings*>(std::as_const(*this).GetTableSettings(tableKey));
}
