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
    NotWorkbook,  // the file is neither kind of workbook, is damaged or breaks a limit
    TooManyRows,  // a sheet holds more rows than the limits allow; nothing is read
};

// What a read may cost. Every workbook file is untrusted.
struct WorkbookReadLimits {
    size_t maxPartBytes = 16u * 1024u * 1024u;  // any part once unpacked; a larger one refuses the file
    int maxColumn = 0;                          // later columns are skipped; 0 keeps every column
    int maxRows = 0;                            // stored rows per sheet; 0 for no limit
    size_t maxTextBytes = 0;                    // texts are cut (at a character) to this; 0 keeps them whole
    int maxSheets = 256;                        // a workbook naming more sheets is refused
};

// The limits of a device-list import: nine columns, a header and 100,000 device rows.
WorkbookReadLimits DeviceListReadLimits();
constexpr int kMaxImportDeviceRows = 100000;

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
