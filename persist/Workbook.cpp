#include "persist/Workbook.h"

#include "persist/ConfigValueParse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string CWorkbookCell::ToString() const
{
    if (type == Text)
        return text;
    if (type == Empty)
        return std::string();
    char buf[64];
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
        std::snprintf(buf, sizeof(buf), "%.0f", number);
    else
        std::snprintf(buf, sizeof(buf), "%.15g", number);
    return buf;
}

int CWorkbookCell::ToInt() const
{
    if (type == Number) {
        if (!std::isfinite(number) || number >= 2147483648.0 || number <= -2147483649.0)
            return 0;
        return static_cast<int>(number);
    }
    if (type == Text)
        return kwpersist::ParseConfigInt(text.c_str()).value_or(0);
    return 0;
}

namespace {

// Display width of UTF-8 text in character cells: wide scripts count double.
double DisplayWidth(const std::string& text)
{
    double width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        width += len >= 3 ? 2.0 : 1.0;
        i += len;
    }
    return width;
}

}  // namespace

void CWorksheet::NoteWidth(int col, const CWorkbookCell& cell)
{
    if (static_cast<int>(m_contentWidths.size()) < col)
        m_contentWidths.resize(col, 0.0);
    double width = 0;
    if (cell.type == CWorkbookCell::Text) {
        width = DisplayWidth(cell.text);
    } else if (std::isfinite(cell.number) && cell.number == std::trunc(cell.number) && std::fabs(cell.number) < 1e15) {
        // A whole number is its digits and sign, as ToString writes it.
        for (double v = std::fabs(cell.number); v >= 1; v = std::trunc(v / 10))
            ++width;
        width = std::max(width, 1.0) + (cell.number < 0 ? 1 : 0);
    } else {
        width = DisplayWidth(cell.ToString());
    }
    m_contentWidths[col - 1] = std::max(m_contentWidths[col - 1], width);
}

CWorksheet::CWorksheet(std::string name) : m_strName(std::move(name)) {}

CWorksheet::Row& CWorksheet::RowAt(int row)
{
    // Files and exports give their rows in order, mostly of as many cells as the row before.
    if (m_cells.empty() || m_cells.rbegin()->first < row) {
        Row cells;
        if (!m_cells.empty())
            cells.reserve(m_cells.rbegin()->second.size());
        return m_cells.emplace_hint(m_cells.end(), row, std::move(cells))->second;
    }
    return m_cells.rbegin()->first == row ? m_cells.rbegin()->second : m_cells[row];
}

CWorkbookCell& CWorksheet::CellAt(int row, int col)
{
    Row& r = RowAt(row);
    if (r.empty() || r.back().first < col) {
        r.emplace_back(col, CWorkbookCell());
        return r.back().second;
    }
    auto it = std::lower_bound(r.begin(), r.end(), col,
                               [](const std::pair<int, CWorkbookCell>& c, int wanted) { return c.first < wanted; });
    if (it == r.end() || it->first != col)
        it = r.emplace(it, col, CWorkbookCell());
    return it->second;
}

void CWorksheet::Touch(int row, int col)
{
    if (m_nFirstRow == 0) {
        m_nFirstRow = m_nLastRow = row;
        m_nFirstCol = m_nLastCol = col;
        return;
    }
    m_nFirstRow = std::min(m_nFirstRow, row);
    m_nLastRow = std::max(m_nLastRow, row);
    m_nFirstCol = std::min(m_nFirstCol, col);
    m_nLastCol = std::max(m_nLastCol, col);
}

void CWorksheet::SetText(int row, int col, const std::string& text)
{
    if (row < 1 || col < 1)
        return;
    if (text.empty()) {
        auto r = m_cells.find(row);
        if (r != m_cells.end()) {
            Row& cells = r->second;
            cells.erase(std::remove_if(cells.begin(), cells.end(),
                                       [col](const std::pair<int, CWorkbookCell>& c) { return c.first == col; }),
                        cells.end());
        }
        return;
    }
    CWorkbookCell& c = CellAt(row, col);
    c.type = CWorkbookCell::Text;
    c.text = text;
    c.number = 0;
    Touch(row, col);
    NoteWidth(col, c);
}

void CWorksheet::SetNumber(int row, int col, double value)
{
    if (row < 1 || col < 1)
        return;
    CWorkbookCell& c = CellAt(row, col);
    c.type = CWorkbookCell::Number;
    c.number = value;
    c.text.clear();
    Touch(row, col);
    NoteWidth(col, c);
}

void CWorksheet::MarkRow(int row)
{
    if (row < 1)
        return;
    RowAt(row);
    if (m_nFirstRow == 0) {
        m_nFirstRow = m_nLastRow = row;
        m_nFirstCol = m_nLastCol = 1;
        return;
    }
    m_nFirstRow = std::min(m_nFirstRow, row);
    m_nLastRow = std::max(m_nLastRow, row);
}

std::vector<int> CWorksheet::StoredRows() const
{
    std::vector<int> rows;
    rows.reserve(m_cells.size());
    for (const auto& r : m_cells)
        rows.push_back(r.first);
    return rows;
}

const CWorkbookCell& CWorksheet::GetCell(int row, int col) const
{
    static const CWorkbookCell kEmpty;
    auto r = m_cells.find(row);
    if (r == m_cells.end())
        return kEmpty;
    const Row& cells = r->second;
    auto c = std::lower_bound(cells.begin(), cells.end(), col,
                              [](const std::pair<int, CWorkbookCell>& cell, int wanted) { return cell.first < wanted; });
    return c == cells.end() || c->first != col ? kEmpty : c->second;
}

bool CWorksheet::GetUsedRange(int& firstRow, int& lastRow, int& firstCol, int& lastCol) const
{
    if (m_nFirstRow == 0)
        return false;
    firstRow = m_nFirstRow;
    lastRow = m_nLastRow;
    firstCol = m_nFirstCol;
    lastCol = m_nLastCol;
    return true;
}


void CWorksheet::AutoFit(int firstCol, int lastCol)
{
    if (firstCol < 1 || lastCol < firstCol)
        return;
    if (static_cast<int>(m_widths.size()) < lastCol)
        m_widths.resize(lastCol, 0.0);
    for (int col = firstCol; col <= lastCol; ++col) {
        double widest = col <= static_cast<int>(m_contentWidths.size()) ? m_contentWidths[col - 1] : 0.0;
        m_widths[col - 1] = widest > 0 ? widest + 1.0 : 0.0;
    }
}

double CWorksheet::GetColumnWidth(int col) const
{
    if (col < 1 || col > static_cast<int>(m_widths.size()))
        return 0.0;
    return m_widths[col - 1];
}

CWorkbook::CWorkbook() = default;

CWorksheet* CWorkbook::GetSheet(int index)
{
    if (index < 0 || index >= static_cast<int>(m_sheets.size()))
        return nullptr;
    return &m_sheets[index];
}

const CWorksheet* CWorkbook::GetSheet(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_sheets.size()))
        return nullptr;
    return &m_sheets[index];
}

CWorksheet* CWorkbook::AddSheet(const std::string& name)
{
    m_sheets.emplace_back(name);
    return &m_sheets.back();
}

void CWorkbook::SetActiveIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_sheets.size()))
        m_nActive = index;
}
