// A legacy workbook, read as the kwxlsreader child reads it (records to /dev/null).
#include "FuzzTarget.h"

#include "persist/XlsChildReader.h"

#include <fcntl.h>
#include <unistd.h>

KW_FUZZ_TARGET(xls)
{
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    kwxls::WriteXlsRecords(FuzzInputFile(data, size, ".xls"), sink, 9, 255);
    close(sink);
    return 0;
}
