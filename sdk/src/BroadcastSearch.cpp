#include "sdk/src/BroadcastSearch.h"

#include "sdk/src/NetSdk.h"

namespace kwsdk {

CBroadcastSearch::CBroadcastSearch(fKwSearchDevicesCB cb, void* user) : m_cb(cb), m_user(user) {}

CBroadcastSearch::~CBroadcastSearch()
{
    Stop();
}

void CBroadcastSearch::Start()
{
    std::shared_ptr<CBroadcastSearch> self = shared_from_this();
    m_thread = std::thread([self] { self->Run(); });
}

void CBroadcastSearch::Announce(const std::shared_ptr<SimDevice>& dev, int64_t delaySimMs)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return;
        m_due.emplace(SimClock::Deadline(delaySimMs), dev);
    }
    m_wake.notify_all();
}

void CBroadcastSearch::Stop()
{
    const bool fromCallback = m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
    if (fromCallback) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
        m_due.clear();
        m_thread.detach();
        return;
    }
    {
        // Taking the callback lock waits for a running callback; none starts afterwards.
        std::lock_guard<std::mutex> callback(m_callbackLock);
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
        m_due.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CBroadcastSearch::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopped) {
        if (m_due.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_due.begin()->first;
        if (SimClock::Clock::now() < first) {
            m_wake.wait_until(lock, first);
            continue;
        }
        std::shared_ptr<SimDevice> dev = m_due.begin()->second.lock();
        m_due.erase(m_due.begin());
        lock.unlock();
        DEVICE_NET_INFO_EX record;
        if (dev && CNetSdk::Instance().SearchRecordOf(dev, &record)) {
            std::lock_guard<std::mutex> callback(m_callbackLock);
            bool stopped;
            {
                std::lock_guard<std::mutex> check(m_lock);
                stopped = m_stopped;
            }
            if (!stopped)
                m_cb(&record, m_user);
        }
        lock.lock();
    }
}

}  // namespace kwsdk
