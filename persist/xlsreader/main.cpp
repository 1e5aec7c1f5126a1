// kwxlsreader PATH MAX_COLUMN MAX_TEXT_BYTES: reads a legacy workbook and writes its cells to
// standard output as records (persist/XlsChildReader.h). Started by the programs for every
// legacy workbook they import, so a hostile file can harm only this process.
#include "persist/XlsChildReader.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    // The records are buffered already; each batch goes to the pipe in one piece.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int maxColumn = std::atoi(argv[2]);
    const long maxText = std::atol(argv[3]);
    return kwxls::WriteXlsRecords(argv[1], stdout, maxColumn, maxText > 0 ? static_cast<size_t>(maxText) : 0);
}
