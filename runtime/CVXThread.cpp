#include "runtime/CVXThread.h"

#include "platform/Threads.h"

#include <new>

namespace VX_SOFT_BASE {

CVXThread::CVXThread() : m_pInfo(new (std::nothrow) VX_THREAD_INFO{0, nullptr}) {}

CVXThread::~CVXThread()
{
    if (m_pInfo && m_pInfo->hThread)
        CloseThreadHandle(m_pInfo->hThread);
    delete m_pInfo;
}

int CVXThread::Start(DWORD stackSize, VX_THREAD_PROC proc, void* parameter, DWORD, DWORD* threadId)
{
    if (!m_pInfo)
        return 0;
    if (m_pInfo->bStarted || m_pInfo->hThread)
        return 1;
    HANDLE h = CreateThreadHandle(stackSize, proc, parameter, threadId);
    if (!h) {
        m_pInfo->bStarted = 0;
        return 0;
    }
    m_pInfo->hThread = h;
    m_pInfo->bStarted = 1;
    return 1;
}

int CVXThread::Wait(DWORD milliseconds)
{
    if (!m_pInfo || !m_pInfo->bStarted || !m_pInfo->hThread)
        return -1;
    DWORD r = WaitForThreadHandle(m_pInfo->hThread, milliseconds);
    if (r == WAIT_OBJECT_0) {
        CloseThreadHandle(m_pInfo->hThread);
        m_pInfo->hThread = nullptr;
        m_pInfo->bStarted = 0;
    }
    return static_cast<int>(r);
}

int CVXThread::Terminate(DWORD)
{
    return 0;
}

int CVXThread::IsStarted() const
{
    return m_pInfo && (m_pInfo->bStarted || m_pInfo->hThread) ? 1 : 0;
}

int WaitForThread(const VX_THREAD_INFO* info, DWORD milliseconds)
{
    if (!info || !info->hThread)
        return -1;
    return static_cast<int>(WaitForThreadHandle(info->hThread, milliseconds));
}

} // namespace VX_SOFT_BASE
