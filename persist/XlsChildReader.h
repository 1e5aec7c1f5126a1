// The reading of legacy BIFF8 workbooks, done in a child process of its own (kwxlsreader)
// because the library underneath is not safe with hostile files. The child writes the
// cells it reads to a pipe as a stream of records; the parent (ReadXlsFile) watches its time
// and resident size and builds the workbook from the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kwxls {

// Record kinds of the stream, each a byte followed by its fields (native byte order).
enum Record : char {
    kSheet = 'S',   // uint32 length, name bytes
    kNumber = 'N',  // uint32 row, uint32 column (from 1), double
    kText = 'T',    // uint32 row, uint32 column (from 1), uint32 length, UTF-8 bytes
    kActive = 'A',  // uint32 sheet index
    kEnd = 'E',     // the whole file was read
};

// The most rows and columns of a legacy sheet; cells past them are neither read nor taken.
constexpr uint32_t kMaxRow = 65536;
constexpr uint32_t kMaxColumn = 256;

// Reads the workbook at path and writes its records to file (the child's work). Cells past the
// sheet limits and columns past maxColumn (when above 0) are skipped, texts cut to
// maxTextBytes (when above 0).
// Returns 0 when the whole file was written, 1 when it is no readable workbook.
int WriteXlsRecords(const std::string& path, std::FILE* file, int maxColumn, size_t maxTextBytes);

}  // namespace kwxls
