// One open broadcast search: reports each announced device once its answer delay has passed,
// on a thread of its own, until Stop. Stop returns only when no callback of the search runs
// any more (a Stop from inside the callback only marks it stopped).
#pragma once

#include "sdk/include/KwSdkTypes.h"
#include "sdk/src/SimClock.h"
#include "sdk/src/SimDevice.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace kwsdk {

class CBroadcastSearch : public std::enable_shared_from_this<CBroadcastSearch> {
public:
    CBroadcastSearch(fKwSearchDevicesCB cb, void* user);
    ~CBroadcastSearch();

    // The thread holds the search alive until it ends.
    void Start();
    // The device answers this search after delaySimMs.
    void Announce(const std::shared_ptr<SimDevice>& dev, int64_t delaySimMs);
    void Stop();

private:
    void Run();

    fKwSearchDevicesCB m_cb;
    void* m_user;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::multimap<SimClock::Clock::time_point, std::weak_ptr<SimDevice>> m_due;
    bool m_stopped = false;
    std::mutex m_callbackLock;
    std::thread m_thread;
};

}  // namespace kwsdk
