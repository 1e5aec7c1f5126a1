#include "persist/WorkbookFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

WorkbookReadLimits DeviceListReadLimits()
{
    WorkbookReadLimits limits;
    limits.maxColumn = 9;
    limits.maxRows = kMaxImportDeviceRows + 1;  // the header row and the devices
    limits.maxTextBytes = 127;                  // the widest device field
    const size_t rows = static_cast<size_t>(limits.maxRows);
    const size_t columns = static_cast<size_t>(limits.maxColumn);
    limits.maxSheetBytes = kSheetOutsideRowsBytes + rows * (kSheetRowMarkupBytes + columns * kSheetCellBytes);
    // Every cell of the rows its own string, each as long as a cell may be.
    limits.maxSharedStrings = rows * columns;
    limits.maxSharedStringsBytes = limits.maxPartBytes + limits.maxSharedStrings * kSheetCellBytes;
    // One such sheet with its strings, and as much again as the old part limit for the rest.
    limits.maxTotalBytes = limits.maxSheetBytes + limits.maxSharedStringsBytes + limits.maxPartBytes;
    return limits;
}

bool KeepCell(const WorkbookReadLimits& limits, int col)
{
    return limits.maxColumn <= 0 || col <= limits.maxColumn;
}

std::string CutText(const WorkbookReadLimits& limits, std::string text)
{
    if (limits.maxTextBytes == 0 || text.size() <= limits.maxTextBytes)
        return text;
    size_t n = limits.maxTextBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;  // never split a UTF-8 character
    text.resize(n);
    return text;
}

WorkbookReadResult ReadWorkbookFile(const std::string& path, CWorkbook& book, const WorkbookReadLimits& limits)
{
    book.Clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return errno == ENOENT ? WorkbookReadResult::Missing : WorkbookReadResult::NotWorkbook;
    unsigned char magic[8] = {};
    size_t n = std::fread(magic, 1, sizeof(magic), f);
    std::fclose(f);

    static const unsigned char kZip[4] = {'P', 'K', 0x03, 0x04};
    static const unsigned char kOle2[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    WorkbookReadResult result = WorkbookReadResult::NotWorkbook;
    if (n >= 4 && std::memcmp(magic, kZip, 4) == 0)
        result = ReadXlsxFile(path, book, limits);
    else if (n == 8 && std::memcmp(magic, kOle2, 8) == 0)
        result = ReadXlsFile(path, book, limits);
    if (result == WorkbookReadResult::Ok && book.GetSheetCount() == 0)
        result = WorkbookReadResult::NotWorkbook;
    if (result != WorkbookReadResult::Ok)
        book.Clear();
    return result;
}
