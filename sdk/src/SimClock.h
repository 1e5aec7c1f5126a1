// The stand-in's clock: every wait and device-side duration is in simulated milliseconds,
// run KWSDK_SPEED times faster than real time (default 1). Waits are shortened, never skipped.
// Thread-safe.
#pragma once

#include <chrono>
#include <cstdint>

namespace kwsdk {

class SimClock {
public:
    using Clock = std::chrono::steady_clock;

    static void SetSpeed(double speed);
    static double Speed();
    // Real duration of a simulated span (negative spans count as 0).
    static Clock::duration Real(int64_t simMs);
    static Clock::time_point Deadline(int64_t simMs);
    static void Sleep(int64_t simMs);
    // Reads KWSDK_SPEED; a value that is not a positive number leaves 1 and says so on stderr.
    static void SetSpeedFromEnvironment();
};

}  // namespace kwsdk
