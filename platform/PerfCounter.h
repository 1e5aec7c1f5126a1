// The performance counter: a monotonic clock in nanoseconds.
#pragma once

#include "platform/WinTypes.h"

BOOL QueryPerformanceCounter(LONGLONG* count);
BOOL QueryPerformanceFrequency(LONGLONG* frequency);
