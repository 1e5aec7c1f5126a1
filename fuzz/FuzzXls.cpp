// A legacy workbook, read as the kwxlsreader child reads it (records to /dev/null).
#include "FuzzTarget.h"

#include "persist/XlsChildReader.h"

#include <cstdio>

KW_FUZZ_TARGET(xls)
{
    std::FILE* sink = std::fopen("/dev/null", "wbe");
    if (!sink)
        return 0;
    kwxls::WriteXlsRecords(FuzzInputFile(data, size, ".xls"), sink, 9, 255);
    std::fclose(sink);
    return 0;
}
