/*
 * Keeps a kernel event handle in a heap record allocated without throwing, so the operations test
 * the record, and most also bCreated, before they touch the handle.
 */
#include "runtime/CVXEvent.h"

#include "platform/KernelEvent.h"

#include <new>

namespace VX_SOFT_BASE {

CVXEvent::CVXEvent() : m_pRecord(new (std::nothrow) Record) {}

CVXEvent::~CVXEvent()
{
    // Close reads the record, so it has to run before the delete.
    Close();
    delete m_pRecord;
}

int CVXEvent::Create(int initialState, int manualReset)
{
    if (!m_pRecord)
        return 0;
    // A second Create replaces the first event instead of leaking it.
    Close();
    // The manual-reset flag goes first here, the reverse of this method's own parameter order.
    HANDLE h = CreateEventHandle(manualReset, initialState);
    if (!h) {
        m_pRecord->bCreated = 0;
        return 0;
    }
    m_pRecord->hEvent = h;
    m_pRecord->bCreated = 1;
    m_pRecord->bManualReset = manualReset;
    return 1;
}

int CVXEvent::Close()
{
    // Clearing bCreated makes a repeated Close do nothing.
    if (m_pRecord && m_pRecord->bCreated) {
        CloseEventHandle(m_pRecord->hEvent);
        m_pRecord->hEvent = nullptr;
        m_pRecord->bCreated = 0;
    }
    return 1;
}

int CVXEvent::SetEvent()
{
    if (!m_pRecord || !m_pRecord->bCreated)
        return 0;
    return SetEventHandle(m_pRecord->hEvent);
}

int CVXEvent::ResetEvent()
{
    if (!m_pRecord || !m_pRecord->bCreated)
        return 0;
    return ResetEventHandle(m_pRecord->hEvent);
}

int CVXEvent::Wait(DWORD milliseconds)
{
    if (!m_pRecord || !m_pRecord->bCreated)
        return -1;
    return static_cast<int>(WaitForEventHandle(m_pRecord->hEvent, milliseconds));
}

} // namespace VX_SOFT_BASE
