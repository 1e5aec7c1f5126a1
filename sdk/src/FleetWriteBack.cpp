#include "sdk/src/FleetWriteBack.h"

namespace kwsdk {

CFleetWriteBack::~CFleetWriteBack()
{
    Stop();
}

void CFleetWriteBack::Start(std::function<void()> save, std::chrono::milliseconds interval)
{
    Stop();
    std::lock_guard<std::mutex> lock(m_lock);
    m_save = std::move(save);
    m_interval = interval;
    m_dirty = false;
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void CFleetWriteBack::Changed()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_running)
        return;
    m_dirty = true;
    m_wake.notify_all();
}

void CFleetWriteBack::Stop()
{
    std::function<void()> save;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running)
            return;
        m_running = false;
        m_wake.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_dirty)
            save = m_save;
        m_dirty = false;
        m_save = nullptr;
    }
    if (save)
        save();
}

void CFleetWriteBack::Run()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_lock);
    Clock::time_point nextWrite = Clock::now();
    for (;;) {
        m_wake.wait(lock, [this] { return m_dirty || !m_running; });
        if (!m_running)
            return;
        // Changes that come within the interval go into the same write.
        if (!m_wake.wait_until(lock, nextWrite, [this] { return !m_running; }) && m_dirty) {
            m_dirty = false;
            std::function<void()> save = m_save;
            lock.unlock();
            save();
            lock.lock();
            nextWrite = Clock::now() + m_interval;
        }
        if (!m_running)
            return;
    }
}

}  // namespace kwsdk
