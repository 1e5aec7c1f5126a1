#include "persist/XlsChildReader.h"

#include <freexl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kwxls {

namespace {

struct FreexlHandle {
    const void* handle = nullptr;
    ~FreexlHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};

class RecordWriter {
public:
    explicit RecordWriter(std::FILE* file) : m_file(file) {}
    ~RecordWriter() { Flush(); }

    void Byte(char c) { m_buf.push_back(c); }
    void U32(uint32_t v) { Raw(&v, sizeof v); }
    void F64(double v) { Raw(&v, sizeof v); }
    void Raw(const void* p, size_t n)
    {
        const char* c = static_cast<const char*>(p);
        m_buf.insert(m_buf.end(), c, c + n);
        if (m_buf.size() >= 65536)
            Flush();
    }
    // Hands what is buffered on to the file at once, so the reader sees it as it is read.
    bool Flush()
    {
        if (m_ok && !m_buf.empty() && std::fwrite(m_buf.data(), 1, m_buf.size(), m_file) != m_buf.size())
            m_ok = false;
        if (m_ok && std::fflush(m_file) != 0)
            m_ok = false;
        m_buf.clear();
        return m_ok;
    }

private:
    std::FILE* m_file;
    std::vector<char> m_buf;
    bool m_ok = true;
};

std::string Cut(const char* text, size_t maxBytes)
{
    std::string t = text ? text : "";
    if (maxBytes > 0 && t.size() > maxBytes) {
        size_t n = maxBytes;
        while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
            --n;
        t.resize(n);
    }
    return t;
}

}  // namespace

int WriteXlsRecords(const std::string& path, std::FILE* file, int maxColumn, size_t maxTextBytes)
{
    FreexlHandle xl;
    if (freexl_open(path.c_str(), &xl.handle) != FREEXL_OK)
        return 1;
    unsigned int count = 0;
    if (freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
        return 1;
    RecordWriter out(file);
    for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xl.handle, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            return 1;
        const std::string sheetName = Cut(name, 255);
        out.Byte(kSheet);
        out.U32(static_cast<uint32_t>(sheetName.size()));
        out.Raw(sheetName.data(), sheetName.size());
        if (freexl_select_active_worksheet(xl.handle, static_cast<unsigned short>(i)) != FREEXL_OK)
            return 1;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(xl.handle, &rows, &cols) != FREEXL_OK)
            return 1;
        // The dimensions are the file's claim, not its content: a sheet may claim billions of rows.
        unsigned int lastCol = std::min<unsigned int>(cols, kMaxColumn);
        if (maxColumn > 0)
            lastCol = std::min(lastCol, static_cast<unsigned int>(maxColumn));
        const unsigned int lastRow = lastCol > 0 ? std::min<unsigned int>(rows, kMaxRow) : 0;
        for (unsigned int r = 0; r < lastRow; ++r) {
            for (unsigned int c = 0; c < lastCol; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xl.handle, r, static_cast<unsigned short>(c), &v) != FREEXL_OK)
                    return 1;
                switch (v.type) {
                case FREEXL_CELL_INT:
                case FREEXL_CELL_DOUBLE:
                    out.Byte(kNumber);
                    out.U32(r + 1);
                    out.U32(c + 1);
                    out.F64(v.type == FREEXL_CELL_INT ? v.value.int_value : v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    const std::string text = Cut(v.value.text_value, maxTextBytes);
                    out.Byte(kText);
                    out.U32(r + 1);
                    out.U32(c + 1);
                    out.U32(static_cast<uint32_t>(text.size()));
                    out.Raw(text.data(), text.size());
                    break;
                }
                default:
                    break;
                }
            }
        }
    }
    out.Byte(kActive);
    out.U32(0);
    out.Byte(kEnd);
    return out.Flush() ? 0 : 1;
}

}  // namespace kwxls
