// An Office Open XML workbook, read as a device-list import reads it.
#include "FuzzTarget.h"

#include "persist/WorkbookFile.h"

KW_FUZZ_TARGET(xlsx)
{
    CWorkbook book;
    ReadXlsxFile(FuzzInputFile(data, size, ".xlsx"), book, DeviceListReadLimits());
    return 0;
}
