// Builds a minimal legacy BIFF8 workbook (an OLE2 compound file holding one
// "Workbook" stream) with one sheet, for the import tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XlsCell {
    int row;  // from 0
    int col;  // from 0
    bool isNumber;
    double number;
    std::string text;  // Latin-1 only
};

// The sheet's dimensions as its DIMENSION record states them.
struct XlsDimensions {
    uint32_t rows;
    uint16_t cols;
};

// claimed: dimensions to state instead of the cells' own.
std::string BuildXls(const std::string& sheetName, const std::vector<XlsCell>& cells,
                     const XlsDimensions* claimed = nullptr);
