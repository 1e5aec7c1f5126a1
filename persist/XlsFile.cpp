// Legacy BIFF8 workbooks, read by the kwxlsreader child beside the program: a crash, a
// hang or a runaway allocation there ends only the child, and the file counts as unreadable.
#include "persist/WorkbookFile.h"

#include "persist/XlsChildReader.h"
#include "platform/ChildProcess.h"
#include "platform/ModulePath.h"

#include <chrono>
#include <cstring>
#include <string>

namespace {

// What the child may take; a legacy device list needs a small part of each.
constexpr std::chrono::milliseconds kTimeLimit{5000};
constexpr long kResidentLimitKB = 80 * 1024;
constexpr size_t kStreamLimit = 64u * 1024u * 1024u;

std::string ReaderPath()
{
    char self[4096] = {};
    if (GetModuleFileNameA(nullptr, self, sizeof self) == 0)
        return std::string();
    std::string dir(self);
    const size_t slash = dir.find_last_of('/');
    return slash == std::string::npos ? std::string() : dir.substr(0, slash) + "/kwxlsreader";
}

// Builds the workbook from the child's records as they arrive.
class RecordReader {
public:
    RecordReader(CWorkbook& book, const WorkbookReadLimits& limits) : m_book(book), m_limits(limits) {}

    // Takes more bytes; false once the stream is malformed.
    bool Feed(const char* data, size_t n)
    {
        m_buf.append(data, n);
        size_t pos = 0;
        while (m_ok && !m_ended) {
            const size_t used = One(m_buf.data() + pos, m_buf.size() - pos);
            if (used == 0)
                break;
            pos += used;
        }
        m_buf.erase(0, pos);
        return m_ok;
    }
    bool Complete() const { return m_ok && m_ended && m_buf.empty(); }

private:
    // Consumes one whole record from p; 0 when it is not all there yet (or is malformed).
    size_t One(const char* p, size_t n)
    {
        if (n < 1)
            return 0;
        uint32_t a = 0, b = 0, len = 0;
        switch (p[0]) {
        case kwxls::kSheet:
            if (n < 5)
                return 0;
            std::memcpy(&len, p + 1, 4);
            if (len > 255 || m_book.GetSheetCount() >= m_limits.maxSheets)
                return Bad();
            if (n < 5 + len)
                return 0;
            m_sheet = m_book.AddSheet(std::string(p + 5, len));
            return 5 + len;
        case kwxls::kNumber: {
            if (n < 17)
                return 0;
            std::memcpy(&a, p + 1, 4);
            std::memcpy(&b, p + 5, 4);
            double v = 0;
            std::memcpy(&v, p + 9, 8);
            if (!Place(a, b))
                return Bad();
            if (KeepCell(m_limits, static_cast<int>(b)))
                m_sheet->SetNumber(static_cast<int>(a), static_cast<int>(b), v);
            return 17;
        }
        case kwxls::kText:
            if (n < 13)
                return 0;
            std::memcpy(&a, p + 1, 4);
            std::memcpy(&b, p + 5, 4);
            std::memcpy(&len, p + 9, 4);
            if (!Place(a, b) || len > kStreamLimit)
                return Bad();
            if (n < 13 + static_cast<size_t>(len))
                return 0;
            if (KeepCell(m_limits, static_cast<int>(b)))
                m_sheet->SetText(static_cast<int>(a), static_cast<int>(b), CutText(m_limits, std::string(p + 13, len)));
            return 13 + static_cast<size_t>(len);
        case kwxls::kActive:
            if (n < 5)
                return 0;
            std::memcpy(&a, p + 1, 4);
            m_book.SetActiveIndex(static_cast<int>(a));
            return 5;
        case kwxls::kEnd:
            m_ended = true;
            return 1;
        default:
            return Bad();
        }
    }
    bool Place(uint32_t row, uint32_t col) const
    {
        return m_sheet && row >= 1 && row <= kwxls::kMaxRow && col >= 1 && col <= kwxls::kMaxColumn;
    }
    size_t Bad()
    {
        m_ok = false;
        return 0;
    }

    CWorkbook& m_book;
    const WorkbookReadLimits& m_limits;
    CWorksheet* m_sheet = nullptr;
    std::string m_buf;
    bool m_ok = true;
    bool m_ended = false;
};

}  // namespace

WorkbookReadResult ReadXlsFile(const std::string& path, CWorkbook& book, const WorkbookReadLimits& limits)
{
    RecordReader records(book, limits);
    size_t received = 0;
    const auto take = [&](const char* data, size_t n) {
        received += n;
        return received <= kStreamLimit && records.Feed(data, n);
    };
    const int code = RunChildWithLimits(ReaderPath(),
                                        {path, std::to_string(limits.maxColumn), std::to_string(limits.maxTextBytes)},
                                        {kTimeLimit, kResidentLimitKB}, take);
    if (code != 0 || !records.Complete())
        return WorkbookReadResult::NotWorkbook;
    if (limits.maxRows > 0)
        for (int i = 0; i < book.GetSheetCount(); ++i)
            if (static_cast<int>(book.GetSheet(i)->StoredRows().size()) > limits.maxRows)
                return WorkbookReadResult::TooManyRows;
    return WorkbookReadResult::Ok;
}
