#include "runtime/CVXTaskQueue.h"

namespace CorvaneBase {

using VX_SOFT_BASE::CVXToolAutoMutexLock;

CVXTaskQueue::CVXTaskQueue() = default;

CVXTaskQueue::~CVXTaskQueue()
{
    Clear();
}

void CVXTaskQueue::Push(std::shared_ptr<CVXTask> task)
{
    CVXToolAutoMutexLock lock(&m_lock);
    m_dqIncoming.push_back(std::move(task));
}

int CVXTaskQueue::ProcessOne()
{
    if (m_dqWork.empty()) {
        CVXToolAutoMutexLock lock(&m_lock);
        if (m_dqIncoming.empty())
            return 0;
        m_dqWork.swap(m_dqIncoming);
    }
    // Taken out before it runs: a task that runs a nested event loop (a modal
    // dialog) lets the next tasks run from inside it.
    std::shared_ptr<CVXTask> task = std::move(m_dqWork.front());
    m_dqWork.pop_front();
    task->Execute();
    // Dropping it may destroy the task and its target, here on the loop's thread.
    return 1;
}

int CVXTaskQueue::IsIncomingEmpty()
{
    CVXToolAutoMutexLock lock(&m_lock);
    return m_dqIncoming.empty() ? 1 : 0;
}

void CVXTaskQueue::Clear()
{
    std::deque<std::shared_ptr<CVXTask>> incoming;
    std::deque<std::shared_ptr<CVXTask>> work;
    {
        CVXToolAutoMutexLock lock(&m_lock);
        incoming.swap(m_dqIncoming);
        work.swap(m_dqWork);
    }
    // Destroyed outside the lock: a target's destructor may post again.
}

} // namespace CorvaneBase
