#include "Main/SearchRangeRules.h"

#include "Main/CDeviceListUILogic.h"

const wchar_t* SearchRangeError(uint32_t start, uint32_t end)
{
    if (end < start)
        return L"IP Range is not valid!";
    if (static_cast<uint64_t>(end) - start + 1 > static_cast<uint64_t>(kMaxSearchRangeCount))
        return L"IP Range is too large!";
    return nullptr;
}
