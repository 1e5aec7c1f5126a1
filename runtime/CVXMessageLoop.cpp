/*
 * Joins two task queues, a control that decides when they are served, and the handle of the thread
 * that runs them. A post pushes its task and then wakes the control, which calls back through the
 * ProcessQueue methods to run one task at a time.
 */
#include "runtime/CVXMessageLoop.h"

#include "platform/Threads.h"
#include "runtime/CVXMessageControl_Default.h"
#include "runtime/CVXMessageControl_Qt.h"

namespace CorvaneBase {

CVXMessageLoop::CVXMessageLoop() : m_dwThreadId(0), m_hThread(nullptr), m_bShutdown(false) {}

CVXMessageLoop::~CVXMessageLoop()
{
    if (HANDLE h = m_hThread.exchange(nullptr))
        CloseThreadHandle(h);
}

void CVXMessageLoop::PostMessage(std::shared_ptr<CVXTask> task)
{
    if (!task || m_bShutdown)
        return;
    // The push comes before the wake, so the woken loop finds the task.
    m_queueA.Push(std::move(task));
    if (m_spControl)
        m_spControl->Wake();
}

void CVXMessageLoop::PostMessageB(std::shared_ptr<CVXTask> task)
{
    if (!task || m_bShutdown)
        return;
    m_queueB.Push(std::move(task));
    if (m_spControl)
        m_spControl->Wake();
}

void CVXMessageLoop::Run()
{
    if (m_spControl)
        m_spControl->Run();
}

int CVXMessageLoop::StopAndWait()
{
    if (m_spControl)
        m_spControl->Stop();
    HANDLE h = m_hThread;
    // A loop stopped from its own thread must not wait for itself, as that wait would never end.
    if (!h || GetThreadId() == GetCurrentThreadId())
        return -1;
    return static_cast<int>(WaitForThreadHandle(h, INFINITE));
}

void CVXMessageLoop::Shutdown()
{
    // The flag is raised first so that later posts are turned away, and the queues are cleared
    // only after the wait for a worker thread.
    m_bShutdown = true;
    StopAndWait();
    m_queueA.Clear();
    m_queueB.Clear();
}

void CVXMessageLoop::SetThreadHandle(HANDLE thread)
{
    // The loop keeps its own handle, so joining never depends on the thread object's lifetime.
    HANDLE old = m_hThread.exchange(DuplicateThreadHandle(thread));
    if (old)
        CloseThreadHandle(old);
}

int CVXMessageLoop::ProcessQueueA()
{
    return m_queueA.ProcessOne();
}

int CVXMessageLoop::ProcessReserved()
{
    return 0;
}

int CVXMessageLoop::ProcessQueueB()
{
    return m_queueB.ProcessOne();
}

int CVXMessageLoop::IsIdle()
{
    return m_queueA.IsIncomingEmpty() && m_queueB.IsIncomingEmpty() ? 1 : 0;
}

std::shared_ptr<CVXMessageLoop> CreateMessageLoop(int kind)
{
    std::shared_ptr<CVXMessageLoop> loop = std::make_shared<CVXMessageLoop>();
    // The loop owns its control, so a shared pointer back would form a cycle and neither would be
    // freed.
    std::weak_ptr<CVXMessageControl::CDelegate> weak = loop;
    if (kind == 0)
        loop->m_spControl = std::make_shared<CVXMessageControl_Qt>(weak);
    else if (kind == 1)
        loop->m_spControl = std::make_shared<CVXMessageControl_Default>(weak);
    return loop;
}

} // namespace CorvaneBase
