// A lock that its owning thread may take again, and its scoped guard.
// The guard belongs to the thread that built it.
#pragma once

struct CRITICAL_SECTION;

namespace VX_SOFT_BASE {

class CVXToolMutex {
public:
    CVXToolMutex();
    virtual ~CVXToolMutex();

    CVXToolMutex(const CVXToolMutex&) = delete;
    CVXToolMutex& operator=(const CVXToolMutex&) = delete;

    void Lock();
    void Unlock();
    int TryLock();

private:
    CRITICAL_SECTION* m_pSection;
};

class CVXToolAutoMutexLock {
public:
    explicit CVXToolAutoMutexLock(CVXToolMutex* mutex);
    virtual ~CVXToolAutoMutexLock();

    CVXToolAutoMutexLock(const CVXToolAutoMutexLock&) = delete;
    CVXToolAutoMutexLock& operator=(const CVXToolAutoMutexLock&) = delete;

    void Unlock();
    void Lock();

private:
    CVXToolMutex* m_pMutex;
    int m_bLocked;
};

} // namespace VX_SOFT_BASE
