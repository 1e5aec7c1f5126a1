// A double-buffered FIFO of tasks. Any thread may Push; only the loop's own
// thread calls ProcessOne. Tasks run in the order in which they were pushed.
#pragma once

#include "runtime/CVXTask.h"
#include "runtime/CVXToolMutex.h"

#include <deque>
#include <memory>

namespace CorvaneBase {

class CVXTaskQueue {
public:
    CVXTaskQueue();
    ~CVXTaskQueue();

    CVXTaskQueue(const CVXTaskQueue&) = delete;
    CVXTaskQueue& operator=(const CVXTaskQueue&) = delete;

    void Push(std::shared_ptr<CVXTask> task);
    // Runs one task on the calling thread: 1 when a task ran, 0 when there was none.
    virtual int ProcessOne();
    int IsIncomingEmpty();
    // Drops every waiting task; called on the loop's thread or once it has stopped.
    void Clear();

private:
    std::deque<std::shared_ptr<CVXTask>> m_dqIncoming;
    std::deque<std::shared_ptr<CVXTask>> m_dqWork;
    VX_SOFT_BASE::CVXToolMutex m_lock;
};

} // namespace CorvaneBase
