// A worker thread that owns one message loop and runs it until the loop is
// stopped. Created and started on the GUI thread during start-up; the running
// thread holds its own reference, so the object lives as long as its thread.
#pragma once

#include "runtime/CVXEvent.h"
#include "runtime/CVXMessageLoop.h"
#include "runtime/CVXThread.h"

#include <memory>

namespace CorvaneBase {

class CVXThreadEx {
public:
    class CDelegate {
    public:
        virtual DWORD ThreadProc() = 0;
        virtual ~CDelegate() = default;
    };
};

struct CThreadHandle {
    HANDLE hThread = nullptr;
};

class CVXThreadEx_Qt : public CVXThreadEx::CDelegate, public std::enable_shared_from_this<CVXThreadEx_Qt> {
public:
    struct CVXThreadData {
        VX_SOFT_BASE::CVXEvent startEvent;
        int nLoopKind = 1;
        int nSecondValue = 0;
    };

    // values[0] is the loop kind (1 = worker loop); values[1] is kept.
    static std::shared_ptr<CVXThreadEx_Qt> Create(const int values[2]);
    ~CVXThreadEx_Qt() override;

    // Starts the thread and returns once it runs: 0, or -1 when the thread
    // cannot be created. A second Start returns 0 without a second thread.
    int Start();
    std::shared_ptr<CVXMessageLoop> GetMessageLoop() const { return m_spLoop; }

    DWORD ThreadProc() override;

private:
    CVXThreadEx_Qt();

    std::shared_ptr<CThreadHandle> m_spHandle;
    std::shared_ptr<CVXThreadData> m_spData;
    std::shared_ptr<CVXMessageLoop> m_spLoop;
    VX_SOFT_BASE::CVXThread m_thread;
};

// The thread procedure: parameter points to a shared pointer of the thread object.
DWORD WorkerThreadProc(void* parameter);

} // namespace CorvaneBase
