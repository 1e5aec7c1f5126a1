#include "SysConfig/SysTabRules.h"

#include "persist/LanguagePack.h"
#include "runtime/TextHelpers.h"

#include <cstring>

bool ParseLeadingNumber(const std::wstring& text, int* value)
{
    if (text.empty() || text[0] < L'0' || text[0] > L'9')
        return false;
    int v = 0;
    for (size_t i = 0; i < text.size() && i < 9; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        v = v * 10 + (text[i] - L'0');
    }
    *value = v;
    return true;
}

namespace {

std::wstring CorrectNumberText(const std::wstring& text, size_t maxChars, int maxValue, int limitExclusive)
{
    if (text.empty())
        return text;
    if (text.size() > maxChars)
        return std::to_wstring(maxValue);
    int v = 0;
    if (!ParseLeadingNumber(text, &v))
        return L"0";
    if (v < limitExclusive)
        return std::to_wstring(v);
    return std::to_wstring(maxValue);
}

}  // namespace

std::wstring CorrectPeriodText(const std::wstring& text)
{
    return CorrectNumberText(text, 2, 30, 31);
}

std::wstring CorrectPortText(const std::wstring& text)
{
    return CorrectNumberText(text, 5, 65535, 65536);
}

std::wstring CorrectServerText(const std::wstring& text)
{
    return text.size() > 64 ? text.substr(0, 64) : text;
}

int DaysInMonthIndex(int monthIndex)
{
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monthIndex >= 0 && monthIndex < 12 ? kDays[monthIndex] : 31;
}

std::vector<std::wstring> DayComboTexts(bool weekMode, int monthIndex)
{
    std::vector<std::wstring> texts;
    if (weekMode) {
        for (const wchar_t* day : {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday",
                                   L"Saturday"})
            texts.push_back(Translate(day));
        return texts;
    }
    for (int d = 1; d <= DaysInMonthIndex(monthIndex); ++d)
        texts.push_back(std::to_wstring(d));
    return texts;
}

namespace {

void FillBoundary(KW_DST_TIME* t, bool dateMode, const DstBoundary& b)
{
    t->dwSize = sizeof(KW_DST_TIME);
    t->nMonth = b.monthIndex + 1;
    if (dateMode)
        t->nWeek = 0;
    else
        t->nWeek = b.weekIndex == 4 ? -1 : b.weekIndex + 1;
    t->nDay = dateMode ? b.dayIndex + 1 : b.dayIndex;
    t->nHour = b.hour;
    t->nMinute = b.minute;
}

}  // namespace

void FillLocalesRecord(KW_LOCALES_CFG* record, bool dstEnabled, bool dateMode, const DstBoundary& start,
                       const DstBoundary& end)
{
    record->dwSize = sizeof(KW_LOCALES_CFG);
    record->bDSTEnable = dstEnabled ? 1 : 0;
    FillBoundary(&record->stuDSTStart, dateMode, start);
    FillBoundary(&record->stuDSTEnd, dateMode, end);
}

void FillNtpRecord(KW_NTP_CFG* record, bool enabled, int zoneIndex, const std::string& serverUtf8,
                   const std::wstring& portText, const std::wstring& periodText)
{
    record->bEnable = enabled ? 1 : 0;
    record->nTimeZone = zoneIndex;
    std::memset(record->szAddress, 0, sizeof record->szAddress);
    std::memcpy(record->szAddress, serverUtf8.data(),
                serverUtf8.size() < sizeof record->szAddress - 1 ? serverUtf8.size() : sizeof record->szAddress - 1);
    int v = 0;
    if (ParseLeadingNumber(portText, &v))
        record->nPort = v;
    if (ParseLeadingNumber(periodText, &v))
        record->nUpdatePeriod = v;
}

bool IsValidNtpServerName(const std::string& serverUtf8)
{
    return IsHostNameText(serverUtf8);
}

const std::vector<std::wstring>& NtpZoneNames()
{
    static const std::vector<std::wstring> kZones = {
        L"GMT+00:00", L"GMT+01:00", L"GMT+02:00", L"GMT+03:00", L"GMT+03:30", L"GMT+04:00", L"GMT+04:30",
        L"GMT+05:00", L"GMT+05:30", L"GMT+05:45", L"GMT+06:00", L"GMT+06:30", L"GMT+07:00", L"GMT+08:00",
        L"GMT+09:00", L"GMT+09:30", L"GMT+10:00", L"GMT+11:00", L"GMT+12:00", L"GMT+13:00", L"GMT-01:00",
        L"GMT-02:00", L"GMT-03:00", L"GMT-03:30", L"GMT-04:00", L"GMT-05:00", L"GMT-06:00", L"GMT-07:00",
        L"GMT-08:00", L"GMT-09:00", L"GMT-10:00", L"GMT-11:00", L"GMT-12:00"};
    return kZones;
}
