// A broken-down local date and time, and conversions to and from seconds since 1970.
#pragma once

#include <cstdint>
#include <ctime>

namespace VX_SOFT_BASE {

struct CVXLocalTime {
    int m_nYear;   // full year, such as 2017
    int m_nMonth;  // 1-12
    int m_nDay;    // 1-31
    int m_nHour;   // 0-23
    int m_nMinute; // 0-59
    int m_nSecond; // 0-59

    CVXLocalTime& SetCurrentTime();
    int ToTimeT() const;
    void SetFromTimeT(int seconds);
    void Set(int year, int month, int day, int hour, int minute, int second);
    void Clear();
};

// Years from 2038 on count as 2037; times before 1970 give 0.
int LocalTimeToTimeT(const CVXLocalTime* time);
// 0 for a year outside 1900-3000, a month outside 1-12 or a negative field.
int MakeTimeT(int year, int month, int day, int hour, int minute, int second);

// The broken-down local time of t, in a buffer of the calling thread.
struct tm* LocalTime64(const int64_t* t);
int64_t MakeTime64(struct tm* t);
int64_t Time64(int64_t* t);

} // namespace VX_SOFT_BASE
