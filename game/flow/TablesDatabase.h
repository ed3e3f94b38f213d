#pragma once

#include <string_view>
#include <vector>

#include "game/flow/TableSettings.h"

// The authored string tables that the spreadsheet import fills.
class TablesDatabase {
public:
    std::vector<TableSettings> tables;

    // The first table with that key, or null.
    const TableSettings* GetTableSettings(std::string_view tableKey) const;
    TableSettings* GetTableSettings(std::string_view tableKey);
};
