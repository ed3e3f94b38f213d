#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ISpreadsheetParse;

// One named table of string cells, filled by a spreadsheet import.
class TableSettings {
public:
    std::string tableKey;
    int32_t rowsAmount = 0;
    int32_t columnsAmount = 0;
    // The asset that receives the table.
    std::shared_ptr<ISpreadsheetParse> targetObject;
    std::vector<std::vector<std::string>> dataRows;

    const std::string& TableKey() const { return tableKey; }
    int32_t RowsAmount() const { return rowsAmount; }
    void SetRowsAmount(int32_t value) { rowsAmount = value; }
    int32_t ColumnsAmount() const { return columnsAmount; }
    void SetColumnsAmount(int32_t value) { columnsAmount = value; }
    const std::shared_ptr<ISpreadsheetParse>& TargetObject() const { return targetObject; }
    const std::vector<std::vector<std::string>>& DataRows() const { return dataRows; }

    // Discards the cells: `rowsAmount` rows of `columnsAmount` empty strings each.
    void InitTable();
    // Outside the table: logged, nothing changes.
    void SetCellValue(int32_t row, int32_t column, std::string_view value);
    // The cells of a row; empty (logged) outside the table.
    std::span<const std::string> GetRow(int32_t index) const;
};
