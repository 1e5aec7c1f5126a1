// The in-memory workbook that the device-list export and import work on:
// sheets of cells holding numbers or texts (UTF-8), addressed from row 1, column 1.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct CWorkbookCell {
    enum Type { Empty, Number, Text };
    Type type = Empty;
    double number = 0.0;
    std::string text;

    // The cell's string form: texts as they are, numbers without a needless fraction.
    std::string ToString() const;
    // The cell's integer form: numbers truncated, texts parsed as decimal, else 0.
    int ToInt() const;
};

class CWorksheet {
public:
    explicit CWorksheet(std::string name = "Sheet1");

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

    // An empty text clears the cell, as in a spreadsheet application.
    void SetText(int row, int col, const std::string& text);
    void SetNumber(int row, int col, double value);
    // An empty cell for positions that hold nothing (or are below 1). Valid until the sheet
    // is next changed.
    const CWorkbookCell& GetCell(int row, int col) const;

    // Records that the file holds the row, even when none of its cells has a value.
    void MarkRow(int row);
    // The numbers of the rows that hold a cell or were marked, in ascending order.
    std::vector<int> StoredRows() const;

    // The smallest rectangle holding every non-empty cell and marked row; false when the
    // sheet is empty.
    bool GetUsedRange(int& firstRow, int& lastRow, int& firstCol, int& lastCol) const;

    // Fits the widths of columns first..last to their contents.
    void AutoFit(int firstCol, int lastCol);
    // Column width in characters; 0 when never fitted.
    double GetColumnWidth(int col) const;

private:
    void Touch(int row, int col);
    void NoteWidth(int col, const CWorkbookCell& cell);
    CWorkbookCell& CellAt(int row, int col);

    std::string m_strName;
    // The cells of one row, by ascending column.
    using Row = std::vector<std::pair<int, CWorkbookCell>>;
    Row& RowAt(int row);

    // Sparse, so a file naming far-away cells costs only the cells it holds.
    std::map<int, Row> m_cells;
    std::vector<double> m_widths;                     // m_widths[col - 1]
    std::vector<double> m_contentWidths;              // widest content written, per column
    int m_nFirstRow = 0, m_nLastRow = 0, m_nFirstCol = 0, m_nLastCol = 0;
};

class CWorkbook {
public:
    CWorkbook();

    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    // index from 0; null when out of range.
    CWorksheet* GetSheet(int index);
    const CWorksheet* GetSheet(int index) const;
    CWorksheet* AddSheet(const std::string& name);
    void Clear() { m_sheets.clear(); m_nActive = 0; }

    CWorksheet* GetActiveSheet() { return GetSheet(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    void SetActiveIndex(int index);

private:
    std::vector<CWorksheet> m_sheets;
    int m_nActive = 0;
};
