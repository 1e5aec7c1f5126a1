// Reading and writing workbook files. Content decides how a file is read
// (zip: Office Open XML; OLE2 compound file: legacy BIFF8 .xls); writing always
// produces Office Open XML, whatever the name ends in.
#pragma once

#include "persist/Workbook.h"
#include "platform/AtomicSave.h"

#include <cstddef>
#include <string>

enum class WorkbookReadResult {
    Ok,
    Missing,      // no file at the path
    NotWorkbook,   // the file is neither kind of workbook, is damaged or breaks a limit
    TooManyRows,   // a sheet holds more rows than the limits allow; nothing is read
    PartTooLarge,  // a part, or the file, unpacks to more than the limits allow; nothing is read
};

// What a read may cost. Every workbook file is untrusted.
// Sizes are of the unpacked text; a larger part refuses the file (PartTooLarge).
struct WorkbookReadLimits {
    size_t maxPartBytes = 16u * 1024u * 1024u;           // the workbook part and its relations
    size_t maxSheetBytes = 16u * 1024u * 1024u;          // each sheet part
    size_t maxSharedStringsBytes = 16u * 1024u * 1024u;  // the shared-string part
    size_t maxTotalBytes = 0;                            // all parts read, together; 0 for no limit
    size_t maxSharedStrings = 0;                         // strings in the shared-string part; 0 for no limit
    int maxColumn = 0;                                   // later columns are skipped; 0 keeps every column
    int maxRows = 0;                                     // stored rows per sheet; 0 for no limit
    size_t maxTextBytes = 0;                             // texts are cut (at a character) to this; 0 keeps them whole
    int maxSheets = 256;                                 // a workbook naming more sheets is refused
};

// The limits of a device-list import: nine columns, a header and 100,000 device rows, texts
// of 127 bytes. The part sizes are what such a sheet can take as a spreadsheet program writes it.
WorkbookReadLimits DeviceListReadLimits();
constexpr int kMaxImportDeviceRows = 100000;
// What a sheet part may hold besides its rows, and what one row and one cell may take: the
// markup and a text of 127 bytes with every byte written as a seven-byte escape ("_x000D_").
constexpr size_t kSheetOutsideRowsBytes = 16u * 1024u * 1024u;
constexpr size_t kSheetRowMarkupBytes = 512;
constexpr size_t kSheetCellBytes = 1024;

// Replaces book with the file's content. path is UTF-8.
WorkbookReadResult ReadWorkbookFile(const std::string& path, CWorkbook& book,
                                    const WorkbookReadLimits& limits = WorkbookReadLimits());
// Saves through SaveFileAtomically, so an existing file survives a failure; *result (when
// given) tells a read-only file from other failures.
bool WriteWorkbookFile(const std::string& path, const CWorkbook& book, SaveFileResult* result = nullptr);

// The readers behind ReadWorkbookFile.
WorkbookReadResult ReadXlsxFile(const std::string& path, CWorkbook& book, const WorkbookReadLimits& limits);
WorkbookReadResult ReadXlsFile(const std::string& path, CWorkbook& book, const WorkbookReadLimits& limits);

// Applies the column, row and text limits to one cell read from a file; false when the
// cell is to be skipped. Shared by both readers.
bool KeepCell(const WorkbookReadLimits& limits, int col);
std::string CutText(const WorkbookReadLimits& limits, std::string text);
