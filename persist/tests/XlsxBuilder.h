// Hand-made Office Open XML workbooks for the import tests, the hostile-file benchmark
// and the fuzz seeds: any parts, any content, deflated.
#pragma once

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
