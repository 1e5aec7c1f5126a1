#include "runtime/CommonHelpers.h"

#include "runtime/CVXStreamConvert.h"

#include <cstring>

std::pair<bool, bool> IsValidDate(int year, int month, int day)
{
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    if (year == 0 || month == 0 || day == 0 || month < 1 || month > 12 || day < 0)
        return {false, leap};
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int last = month == 2 && leap ? 29 : kDays[month - 1];
    return {day <= last, leap};
}

std::wstring GetResourcesDirW(const std::wstring& path)
{
    size_t slash = path.rfind(L'/');
    std::wstring dir = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
    return dir + L"Resources";
}

std::string GetResourcesDir(const std::wstring& path)
{
    VX_SOFT_BASE::CVXStreamConvert utf8(GetResourcesDirW(path).c_str(), CP_UTF8);
    return utf8.GetStdString();
}

void FlagSetZero(VX_FLAG_SET* set)
{
    if (set)
        std::memset(set, 0, sizeof(*set));
}

bool FlagSetTest(const VX_FLAG_SET* set, int n)
{
    if (!set || n < 0 || n > 127)
        return false;
    return (set->words[n / 4] >> (n % 4)) & 1u;
}

int FlagSetSet(VX_FLAG_SET* set, int n)
{
    if (!set || n < 0 || n > 127)
        return -1;
    set->words[n / 4] |= 1u << (n % 4);
    return n / 4;
}

int FlagSetClear(VX_FLAG_SET* set, int n)
{
    if (!set || n < 0 || n > 127)
        return -1;
    set->words[n / 4] &= ~(1u << (n % 4));
    return n / 4;
}
