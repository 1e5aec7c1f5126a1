#include "sdk/src/SimClock.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kwsdk {

namespace {
std::atomic<double> g_speed{1.0};
}

void SimClock::SetSpeed(double speed)
{
    g_speed.store(speed > 0 ? speed : 1.0);
}

double SimClock::Speed()
{
    return g_speed.load();
}

SimClock::Clock::duration SimClock::Real(int64_t simMs)
{
    if (simMs <= 0)
        return Clock::duration::zero();
    const double realNs = static_cast<double>(simMs) * 1e6 / Speed();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(static_cast<int64_t>(realNs)));
}

SimClock::Clock::time_point SimClock::Deadline(int64_t simMs)
{
    return Clock::now() + Real(simMs);
}

void SimClock::Sleep(int64_t simMs)
{
    if (simMs > 0)
        std::this_thread::sleep_for(Real(simMs));
}

void SimClock::SetSpeedFromEnvironment()
{
    const char* text = std::getenv("KWSDK_SPEED");
    double speed = 1.0;
    if (text && *text) {
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end && *end == '\0' && v > 0 && v <= 1e6)
            speed = v;
        else
            std::fprintf(stderr, "kwnetsdk: KWSDK_SPEED \"%s\" is not a positive number; using 1\n", text);
    }
    SetSpeed(speed);
}

}  // namespace kwsdk
