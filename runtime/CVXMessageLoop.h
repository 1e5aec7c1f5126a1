// A message loop: a FIFO of tasks bound to one thread. Any thread may post;
// the loop's own thread runs the tasks one at a time in posting order. After
// Shutdown a post is dropped (the task is destroyed on the posting thread).
#pragma once

#include "platform/WinTypes.h"
#include "runtime/CVXMessageControl.h"
#include "runtime/CVXTaskQueue.h"

#include <atomic>
#include <memory>

namespace CorvaneBase {

class CVXMessageLoop : public CVXMessageControl::CDelegate {
public:
    CVXMessageLoop();
    virtual ~CVXMessageLoop();

    CVXMessageLoop(const CVXMessageLoop&) = delete;
    CVXMessageLoop& operator=(const CVXMessageLoop&) = delete;

    void PostMessage(std::shared_ptr<CVXTask> task);
    void PostMessageB(std::shared_ptr<CVXTask> task);
    void Run();
    // Stops the control and, for a worker loop, waits until its thread has ended.
    // Returns the wait result (0), or -1 when there is no thread to wait for.
    int StopAndWait();
    // Stops the loop for good: later posts are dropped, waiting tasks are destroyed.
    void Shutdown();

    std::shared_ptr<CVXMessageControl> GetControl() const { return m_spControl; }
    void SetThreadId(DWORD id) { m_dwThreadId = id; }
    DWORD GetThreadId() const { return m_dwThreadId; }
    void SetThreadHandle(HANDLE thread);

    int ProcessQueueA() override;
    int ProcessReserved() override;
    int ProcessQueueB() override;
    int IsIdle() override;

private:
    friend std::shared_ptr<CVXMessageLoop> CreateMessageLoop(int kind);

    CVXTaskQueue m_queueA;
    CVXTaskQueue m_queueB;
    std::shared_ptr<CVXMessageControl> m_spControl;
    std::atomic<DWORD> m_dwThreadId;
    std::atomic<HANDLE> m_hThread;
    std::atomic<bool> m_bShutdown;
};

// Kind 0: the GUI thread's loop (needs a Qt application object); kind 1: a
// worker loop; any other kind has no control and cannot run.
std::shared_ptr<CVXMessageLoop> CreateMessageLoop(int kind);

} // namespace CorvaneBase
