// Runs timed work of the stand-in (devices going away and coming back, their callbacks) on
// one thread of its own, in order of due time. Post may be called from any thread; Stop
// joins the thread and drops what has not run. Work runs without any lock of the caller.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "sdk/src/SimClock.h"

namespace kwsdk {

class CSimScheduler {
public:
    ~CSimScheduler();
    void Start();
    void Stop();
    // Runs work after delaySimMs of the stand-in's clock; ignored while stopped.
    void Post(int64_t delaySimMs, std::function<void()> work);

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::multimap<SimClock::Clock::time_point, std::function<void()>> m_due;
    bool m_running = false;
    std::thread m_thread;
};

}  // namespace kwsdk
