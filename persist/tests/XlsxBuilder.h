// Hand-made Office Open XML workbooks for the import tests, the hostile-file benchmark
// and the fuzz seeds: any parts, any content, deflated.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

using XlsxParts = std::vector<std::pair<std::string, std::string>>;  // part name, content

// Writes a zip holding the parts; false when it cannot be written.
bool BuildXlsxFile(const std::string& path, const XlsxParts& parts);
// The parts of a one-sheet workbook whose sheet part holds sheetXml (the <worksheet>
// element's content) and, when sharedXml is not empty, a shared-string part of that content.
XlsxParts OneSheetParts(const std::string& sheetXml, const std::string& sharedXml = std::string());
// The unpacked content of one part of a zip; empty when it is missing.
std::string ReadXlsxPart(const std::string& path, const std::string& name);

// Gives a part's content piece by piece: appends the next piece to out, false after the last.
using XlsxChunks = std::function<bool(std::string& out)>;
// A one-sheet workbook (the parts of OneSheetParts) whose sheet part, and shared-string part when
// given, is written from chunks, whole parts with their XML declaration and root element, so a
// part need never be held. level is the deflate level.
bool StreamXlsxFile(const std::string& path, const XlsxChunks& sheet, const XlsxChunks& shared = nullptr,
                    int level = 9);
// The opening text, then count pieces made by item(i) (several to a chunk), then the closing text.
XlsxChunks RepeatChunks(std::string open, long count, std::function<std::string(long)> item, std::string close);
