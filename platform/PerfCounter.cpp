/*
 * Reads the steady clock as a count of nanoseconds, with a matching fixed frequency of 1000000000
 * per second.
 */
#include "platform/PerfCounter.h"

#include <chrono>

BOOL QueryPerformanceCounter(LONGLONG* count)
{
    if (!count)
        return FALSE;
    *count = std::chrono::duration_cast<std::chrono::nanoseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
                 .count();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LONGLONG* frequency)
{
    if (!frequency)
        return FALSE;
    *frequency = 1000000000LL;
    // A difference of 2500000 counts is therefore 0.0025 seconds.
    return TRUE;
}
