#pragma once

class TableSettings;

// A data asset that takes over the cells of an imported table.
class ISpreadsheetParse {
public:
    virtual void ParseSpreadsheetData(const TableSettings& table) = 0;

protected:
    ~ISpreadsheetParse() = default;
};
