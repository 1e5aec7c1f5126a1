#include "sdk/src/SimScheduler.h"

namespace kwsdk {

CSimScheduler::~CSimScheduler()
{
    Stop();
}

void CSimScheduler::Start()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running)
        return;
    m_running = true;
    m_thread = std::thread(&CSimScheduler::Run, this);
}

void CSimScheduler::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_running = false;
        m_due.clear();
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable()) {
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
}

void CSimScheduler::Post(int64_t delaySimMs, std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running)
            return;
        m_due.emplace(SimClock::Deadline(delaySimMs), std::move(work));
    }
    m_wake.notify_all();
}

void CSimScheduler::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (m_running) {
        if (m_due.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_due.begin()->first;
        if (SimClock::Clock::now() < first) {
            m_wake.wait_until(lock, first);
            continue;
        }
        std::function<void()> work = std::move(m_due.begin()->second);
        m_due.erase(m_due.begin());
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace kwsdk
