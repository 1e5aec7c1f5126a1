// Legacy BIFF8 workbooks through freexl.
#include "persist/WorkbookFile.h"

#include <freexl.h>

namespace {

struct FreexlHandle {
    const void* handle = nullptr;
    ~FreexlHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};

}  // namespace

bool ReadXlsFile(const std::string& path, CWorkbook& book)
{
    FreexlHandle xl;
    if (freexl_open(path.c_str(), &xl.handle) != FREEXL_OK)
        return false;
    unsigned int count = 0;
    if (freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
        return false;
    for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xl.handle, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            return false;
        CWorksheet* sheet = book.AddSheet(name ? name : "");
        if (freexl_select_active_worksheet(xl.handle, static_cast<unsigned short>(i)) != FREEXL_OK)
            return false;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(xl.handle, &rows, &cols) != FREEXL_OK)
            return false;
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xl.handle, r, c, &v) != FREEXL_OK)
                    return false;
                const int row = static_cast<int>(r) + 1;
                const int col = c + 1;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    sheet->SetNumber(row, col, v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet->SetNumber(row, col, v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    sheet->SetText(row, col, v.value.text_value ? v.value.text_value : "");
                    break;
                default:
                    break;
                }
            }
        }
    }
    book.SetActiveIndex(0);
    return true;
}
