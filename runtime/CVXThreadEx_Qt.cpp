#include "runtime/CVXThreadEx_Qt.h"

#include "platform/Threads.h"

namespace CorvaneBase {

CVXThreadEx_Qt::CVXThreadEx_Qt() : m_spHandle(std::make_shared<CThreadHandle>()) {}

CVXThreadEx_Qt::~CVXThreadEx_Qt() = default;

std::shared_ptr<CVXThreadEx_Qt> CVXThreadEx_Qt::Create(const int values[2])
{
    std::shared_ptr<CVXThreadEx_Qt> thread(new CVXThreadEx_Qt);
    thread->m_spData = std::make_shared<CVXThreadData>();
    thread->m_spData->nLoopKind = values[0];
    thread->m_spData->nSecondValue = values[1];
    thread->m_spLoop = CreateMessageLoop(values[0]);
    return thread;
}

int CVXThreadEx_Qt::Start()
{
    if (m_thread.IsStarted())
        return 0;
    CVXThreadData& data = *m_spData;
    data.startEvent.Create(1, 1);
    data.startEvent.ResetEvent();
    // The new thread copies this pointer before it sets the start event, so
    // the local stays valid for as long as it is read.
    std::shared_ptr<CVXThreadEx::CDelegate> self = shared_from_this();
    if (!m_thread.Start(0, WorkerThreadProc, &self, 0, nullptr)) {
        data.startEvent.Close();
        return -1;
    }
    m_spHandle->hThread = m_thread.GetThreadInfo()->hThread;
    data.startEvent.Wait(INFINITE);
    self.reset();
    data.startEvent.Close();
    m_spLoop->SetThreadHandle(m_spHandle->hThread);
    return 0;
}

DWORD CVXThreadEx_Qt::ThreadProc()
{
    std::shared_ptr<CVXMessageLoop> loop = m_spLoop;
    loop->SetThreadId(GetCurrentThreadId());
    m_spData->startEvent.SetEvent();
    loop->Run();
    return 0;
}

DWORD WorkerThreadProc(void* parameter)
{
    std::shared_ptr<CVXThreadEx::CDelegate> self = *static_cast<std::shared_ptr<CVXThreadEx::CDelegate>*>(parameter);
    DWORD code = self->ThreadProc();
    return code;
}

} // namespace CorvaneBase
