/*
 * Converts between calendar fields and seconds through the C library's local-time functions. Both
 * routes to seconds go through ToTm, which shifts the fields to the base values of struct tm and
 * limits the year; the routes back read the calling thread's buffer filled by LocalTime64.
 */
#include "runtime/CVXLocalTime.h"

#include <cstring>

namespace VX_SOFT_BASE {

namespace {

struct tm ToTm(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t;
    std::memset(&t, 0, sizeof(t));
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime work out whether daylight saving time applies.
    t.tm_isdst = -1;
    // 138 stands for 2038, the year a signed 32-bit count of seconds runs out. Only the year
    // changes: 5 March 2040 is converted as 5 March 2037.
    if (t.tm_year >= 138)
        t.tm_year = 137;
    return t;
}

} // namespace

CVXLocalTime& CVXLocalTime::SetCurrentTime()
{
    int64_t now = Time64(nullptr);
    if (struct tm* lt = LocalTime64(&now))
        Set(lt->tm_year + 1900, lt->tm_mon + 1, lt->tm_mday, lt->tm_hour, lt->tm_min, lt->tm_sec);
    return *this;
}

int CVXLocalTime::ToTimeT() const
{
    return LocalTimeToTimeT(this);
}

void CVXLocalTime::SetFromTimeT(int seconds)
{
    // Going through uint32_t reads a negative int as a late time, not one before 1970: -1 becomes
    // 4294967295.
    int64_t t = static_cast<int64_t>(static_cast<uint32_t>(seconds));
    struct tm* lt = LocalTime64(&t);
    if (!lt)
        return;
    m_nYear = lt->tm_year + 1900;
    m_nMonth = lt->tm_mon + 1;
    m_nDay = lt->tm_mday;
    m_nHour = lt->tm_hour;
    m_nMinute = lt->tm_min;
    m_nSecond = lt->tm_sec;
}

void CVXLocalTime::Set(int year, int month, int day, int hour, int minute, int second)
{
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    m_nHour = hour;
    m_nMinute = minute;
    m_nSecond = second;
}

void CVXLocalTime::Clear()
{
    Set(0, 0, 0, 0, 0, 0);
}

int LocalTimeToTimeT(const CVXLocalTime* time)
{
    if (!time)
        return 0;
    struct tm t = ToTm(time->m_nYear, time->m_nMonth, time->m_nDay, time->m_nHour, time->m_nMinute, time->m_nSecond);
    int64_t r = MakeTime64(&t);
    return r < 0 ? 0 : static_cast<int>(r);
}

int MakeTimeT(int year, int month, int day, int hour, int minute, int second)
{
    if (year - 1900 < 0 || year - 1900 > 1100 || month < 1 || month > 12 || day < 0 || hour < 0 || minute < 0 ||
        second < 0)
        return 0;
    struct tm t = ToTm(year, month, day, hour, minute, second);
    return static_cast<int>(MakeTime64(&t));
}

struct tm* LocalTime64(const int64_t* t)
{
    // Each call on a thread overwrites the result of the one before, so copy the fields before
    // calling again.
    static thread_local struct tm s_tm;
    if (!t)
        return nullptr;
    time_t v = static_cast<time_t>(*t);
    return localtime_r(&v, &s_tm);
}

int64_t MakeTime64(struct tm* t)
{
    return t ? static_cast<int64_t>(mktime(t)) : -1;
}

int64_t Time64(int64_t* t)
{
    int64_t now = static_cast<int64_t>(time(nullptr));
    if (t)
        *t = now;
    return now;
}

} // namespace VX_SOFT_BASE
