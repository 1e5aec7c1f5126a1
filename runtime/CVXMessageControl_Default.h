// The control of a worker loop: Run blocks on the loop's thread until Stop;
// it runs one task, pauses 5 ms, and waits on the wake event when both queues
// are empty. Wake and Stop may be called from any thread.
#pragma once

#include "runtime/CVXEvent.h"
#include "runtime/CVXMessageControl.h"
#include "runtime/CVXToolMutex.h"

#include <atomic>

namespace CorvaneBase {

class CVXMessageControl_Default : public CVXMessageControl {
public:
    explicit CVXMessageControl_Default(std::weak_ptr<CDelegate> loop);
    ~CVXMessageControl_Default() override;

    void Run() override;
    void Wake() override;
    void Stop() override;
    void Wake2() override { Wake(); }

private:
    std::atomic<int> m_bRunning;
    VX_SOFT_BASE::CVXEvent m_event;
    VX_SOFT_BASE::CVXToolMutex m_lock;
};

} // namespace CorvaneBase
