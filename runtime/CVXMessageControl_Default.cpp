#include "runtime/CVXMessageControl_Default.h"

#include "platform/Threads.h"

namespace CorvaneBase {

using VX_SOFT_BASE::CVXToolAutoMutexLock;

namespace {
const DWORD kPauseAfterTaskMs = 5;
}

CVXMessageControl_Default::CVXMessageControl_Default(std::weak_ptr<CDelegate> loop)
    : CVXMessageControl(std::move(loop)), m_bRunning(1)
{
    m_event.Create(1, 1);
}

CVXMessageControl_Default::~CVXMessageControl_Default()
{
    if (m_bRunning)
        Stop();
    m_event.Close();
}

void CVXMessageControl_Default::Run()
{
    if (m_wpLoop.expired() || !m_bRunning)
        return;
    while (m_bRunning) {
        std::shared_ptr<CDelegate> loop = m_wpLoop.lock();
        if (!loop)
            return;
        if (loop->ProcessQueueA() == 1 || loop->ProcessQueueB() == 1) {
            loop.reset();
            Sleep(kPauseAfterTaskMs);
            continue;
        }
        CVXToolAutoMutexLock lock(&m_lock);
        // The idle test and the reset share the lock with Wake, so a post is
        // either seen here or sets the event after the reset.
        if (loop->IsIdle() == 1 && m_bRunning) {
            m_event.ResetEvent();
            lock.Unlock();
            loop.reset();
            m_event.Wait(INFINITE);
        }
    }
}

void CVXMessageControl_Default::Wake()
{
    CVXToolAutoMutexLock lock(&m_lock);
    m_event.SetEvent();
}

void CVXMessageControl_Default::Stop()
{
    m_bRunning = 0;
    CVXToolAutoMutexLock lock(&m_lock);
    m_event.SetEvent();
}

} // namespace CorvaneBase
