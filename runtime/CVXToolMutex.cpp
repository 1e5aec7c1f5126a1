#include "runtime/CVXToolMutex.h"

#include "platform/CriticalSection.h"

#include <new>

namespace VX_SOFT_BASE {

CVXToolMutex::CVXToolMutex() : m_pSection(new (std::nothrow) CRITICAL_SECTION) {}

CVXToolMutex::~CVXToolMutex()
{
    delete m_pSection;
}

void CVXToolMutex::Lock()
{
    if (m_pSection)
        EnterCriticalSection(m_pSection);
}

void CVXToolMutex::Unlock()
{
    if (m_pSection)
        LeaveCriticalSection(m_pSection);
}

int CVXToolMutex::TryLock()
{
    return m_pSection ? TryEnterCriticalSection(m_pSection) : 0;
}

CVXToolAutoMutexLock::CVXToolAutoMutexLock(CVXToolMutex* mutex) : m_pMutex(mutex), m_bLocked(0)
{
    Lock();
}

CVXToolAutoMutexLock::~CVXToolAutoMutexLock()
{
    if (m_bLocked)
        Unlock();
}

void CVXToolAutoMutexLock::Unlock()
{
    if (m_pMutex && m_bLocked) {
        m_pMutex->Unlock();
        m_bLocked = 0;
    }
}

void CVXToolAutoMutexLock::Lock()
{
    if (m_pMutex && !m_bLocked) {
        m_pMutex->Lock();
        m_bLocked = 1;
    }
}

} // namespace VX_SOFT_BASE
