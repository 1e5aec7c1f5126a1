// The rules of the tab area's fields that need no window: the NTP edits' corrections, the day
// lists of the daylight-saving rule and the records built from the chosen values. Stateless.
#pragma once

#include "sdk/include/KwSdkTypes.h"

#include <string>
#include <vector>

// Update period (minutes, 0..30), port (0..65535) and server name (64 characters) as typed;
// the corrected text, or the text itself when it needs no correction.
std::wstring CorrectPeriodText(const std::wstring& text);
std::wstring CorrectPortText(const std::wstring& text);
std::wstring CorrectServerText(const std::wstring& text);
// The value of a text that starts with a digit and whose first nine characters are digits.
bool ParseLeadingNumber(const std::wstring& text, int* value);

// Days of the month at index 0..11 (February always 29).
int DaysInMonthIndex(int monthIndex);
// "1" ... "n" for a month index; the translated weekday names in week mode.
std::vector<std::wstring> DayComboTexts(bool weekMode, int monthIndex);

// One boundary of the daylight-saving rule as the tab's controls hold it.
struct DstBoundary {
    int monthIndex = 0;  // 0 = January
    int weekIndex = 0;   // 0..3 the 1st to 4th week, 4 the last week
    int dayIndex = 0;    // date mode: day - 1; week mode: 0 = Sunday
    int hour = 0;
    int minute = 0;
};
// Fills a zeroed "Locales" record: size, DST on and both boundaries.
void FillLocalesRecord(KW_LOCALES_CFG* record, bool dstEnabled, bool dateMode, const DstBoundary& start,
                       const DstBoundary& end);
// Fills a zeroed "NTP" record; port and period are taken only when they are digits.
void FillNtpRecord(KW_NTP_CFG* record, bool enabled, int zoneIndex, const std::string& serverUtf8,
                   const std::wstring& portText, const std::wstring& periodText);
// A server name may hold only letters, digits, '.', '-' and '_', and must not be empty.
bool IsValidNtpServerName(const std::string& serverUtf8);

// The 33 time zones of the zone combo, in its order.
const std::vector<std::wstring>& NtpZoneNames();
