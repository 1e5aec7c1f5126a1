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
    m_contentWidths[col - 1] = std::max(m_contentWidths[col - 1], DisplayWidth(cell.ToString()));
}

CWorksheet::CWorksheet(std::string name) : m_strName(std::move(name)) {}

CWorkbookCell& CWorksheet::CellAt(int row, int col)
{
    return m_cells[row][col];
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
        if (r != m_cells.end())
            r->second.erase(col);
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
    m_cells[row];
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
    auto c = r->second.find(col);
    return c == r->second.end() ? kEmpty : c->second;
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
