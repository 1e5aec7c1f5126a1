// Imports each hostile workbook (written to a temporary directory first) in a fresh process,
// hostile_import in a program directory beside the legacy-workbook reader, which prints what
// it cost: wall time, its peak resident size and that of its reader child.
#include "XlsBuilder.h"
#include "XlsxBuilder.h"

#include "persist/WorkbookFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

struct Bomb {
    const char* name;
    bool withinLimits;  // false: a file at the limits, whose cost is that of its devices
    std::function<bool(const std::string& path)> make;
};

std::string Row(long r, int cells)
{
    std::string row = "<row r=\"" + std::to_string(r) + "\">";
    for (int c = 0; c < cells; ++c)
        row += "<c><v>1</v></c>";
    return row + "</row>";
}

const Bomb kBombs[] = {
    {"16 M numeric cells", true,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 1024 * 1024,
                                     [](long r) { return Row(r + 1, 16); }, "</sheetData></worksheet>"),
                           nullptr);
     }},
    {"4 M shared strings", true,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 1,
                                     [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); },
                                     "</sheetData></worksheet>"),
                           RepeatChunks(std::string("<?xml version=\"1.0\"?><sst ") + kNs + ">", 4L * 1024 * 1024,
                                  [](long) { return std::string("<si><t>x</t></si>"); }, "</sst>"));
     }},
    {"900,009 shared strings, one for each cell of a list", true,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 1,
                                     [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); },
                                     "</sheetData></worksheet>"),
                           RepeatChunks(std::string("<?xml version=\"1.0\"?><sst ") + kNs + ">",
                                        static_cast<long>(DeviceListReadLimits().maxSharedStrings),
                                        [](long) { return std::string("<si><t>x</t></si>"); }, "</sst>"));
     }},
    {"a sheet part at its limit: rows padded with empty elements", false,
     [](const std::string& p) {
         // Each row takes what a row may: its nine cells, then empty elements up to the allowance.
         const std::string cells = Row(1, 9).substr(std::string("<row r=\"1\">").size());
         const size_t rowBytes = kSheetRowMarkupBytes + 9 * kSheetCellBytes;
         std::string padding;
         while (padding.size() + cells.size() + 32 + 4 <= rowBytes)
             padding += "<x/>";
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>",
                                               kMaxImportDeviceRows + 1,
                                               [=](long r) {
                                                   return "<row r=\"" + std::to_string(r + 1) + "\">" + padding +
                                                          cells;
                                               },
                                               "</sheetData></worksheet>"),
                               nullptr, 1);
     }},
    {"a sheet part 1 byte over its limit", true,
     [](const std::string& p) {
         const std::string open = std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>";
         const std::string close = "</sheetData></worksheet>";
         const size_t spaces = DeviceListReadLimits().maxSheetBytes + 1 - open.size() - close.size();
         const long pieces = static_cast<long>(spaces / 4096);
         const std::string tail(spaces % 4096, ' ');
         return StreamXlsxFile(p, RepeatChunks(open, pieces, [](long) { return std::string(4096, ' '); }, tail + close),
                               nullptr, 1);
     }},
    {"A1 and C1048576", true,
     [](const std::string& p) {
         return BuildXlsxFile(p, OneSheetParts("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                               "<row r=\"1048576\"><c r=\"C1048576\"><v>1</v></c></row></sheetData>"));
     }},
    {"row 2147483647 then a row without a number", true,
     [](const std::string& p) {
         return BuildXlsxFile(p, OneSheetParts("<sheetData><row r=\"2147483647\"/><row><c><v>1</v></c></row></sheetData>"));
     }},
    {"100,002 rows of nine cells", true,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 100002,
                                     [](long r) { return Row(r + 1, 9); }, "</sheetData></worksheet>"),
                           nullptr);
     }},
    {"100,000 devices of nine numbers", false,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 100001,
                                     [](long r) { return Row(r + 1, 9); }, "</sheetData></worksheet>"),
                           nullptr);
     }},
    {"60,000 devices of long shared strings", false,
     [](const std::string& p) {
         return StreamXlsxFile(p, RepeatChunks(std::string("<?xml version=\"1.0\"?><worksheet ") + kNs + "><sheetData>", 60000,
                                     [](long r) {
                                         std::string row = "<row r=\"" + std::to_string(r + 1) + "\">";
                                         for (int c = 0; c < 9; ++c)
                                             row += "<c t=\"s\"><v>0</v></c>";
                                         return row + "</row>";
                                     },
                                     "</sheetData></worksheet>"),
                           RepeatChunks(std::string("<?xml version=\"1.0\"?><sst ") + kNs + "><si><t>", 1,
                                  [](long) { return std::string(8 * 1024 * 1024, 'y'); }, "</t></si></sst>"));
     }},
    {"legacy workbook spanning the whole sheet", true,
     [](const std::string& p) {
         const std::string bytes = BuildXls("Devices", {{0, 0, false, 0, "Type"}, {65535, 255, true, 1, ""}});
         FILE* f = std::fopen(p.c_str(), "wb");
         const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
         return f && std::fclose(f) == 0 && ok;
     }},
};

// Writes the bomb, imports it in a fresh process and lets that process print its figures.
void Run(const Bomb& bomb, const std::string& path, const std::string& importer)
{
    if (!bomb.make(path)) {
        std::printf("%-58s could not be written\n", bomb.name);
        return;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    std::printf("%-58s %8ld bytes  ", bomb.name, size);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        execl(importer.c_str(), importer.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("the reading process failed (status %d)\n", status);
    unlink(path.c_str());
}

}  // namespace

int main()
{
    const std::string importer = KW_HOSTILE_IMPORT;
    char dir[] = "/tmp/kw-hostile-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    int index = 0;
    for (const bool withinLimits : {true, false}) {
        std::printf(withinLimits ? "Hostile workbooks, each imported in a process of its own (under 100 MB and 1 s each)\n"
                                 : "Largest accepted imports: the cost of their device records and of their size, for reference\n");
        for (const Bomb& bomb : kBombs)
            if (bomb.withinLimits == withinLimits)
                Run(bomb, std::string(dir) + "/bomb" + std::to_string(index++), importer);
    }
    rmdir(dir);
    return 0;
}
