// Reading and writing workbook files. Content decides how a file is read
// (zip: Office Open XML; OLE2 compound file: legacy BIFF8 .xls); writing always
// produces Office Open XML, whatever the name ends in.
#pragma once

#include "persist/Workbook.h"
#include "platform/AtomicSave.h"

#include <string>

enum class WorkbookReadResult {
    Ok,
    Missing,      // no file at the path
    NotWorkbook,  // the file is neither kind of workbook, or is damaged
};

// Replaces book with the file's content. path is UTF-8.
WorkbookReadResult ReadWorkbookFile(const std::string& path, CWorkbook& book);
// Saves through SaveFileAtomically, so an existing file survives a failure; *result (when
// given) tells a read-only file from other failures.
bool WriteWorkbookFile(const std::string& path, const CWorkbook& book, SaveFileResult* result = nullptr);

// The readers behind ReadWorkbookFile; each returns false when the file is not its kind.
bool ReadXlsxFile(const std::string& path, CWorkbook& book);
bool ReadXlsFile(const std::string& path, CWorkbook& book);
