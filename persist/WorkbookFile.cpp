#include "persist/WorkbookFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

WorkbookReadResult ReadWorkbookFile(const std::string& path, CWorkbook& book)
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
    bool ok = false;
    if (n >= 4 && std::memcmp(magic, kZip, 4) == 0)
        ok = ReadXlsxFile(path, book);
    else if (n == 8 && std::memcmp(magic, kOle2, 8) == 0)
        ok = ReadXlsFile(path, book);
    if (!ok || book.GetSheetCount() == 0) {
        book.Clear();
        return WorkbookReadResult::NotWorkbook;
    }
    return WorkbookReadResult::Ok;
}
