// A critical section: a lock that its owning thread may enter again.
#pragma once

#include <mutex>

struct CRITICAL_SECTION {
    std::recursive_mutex mutex;
};

inline void EnterCriticalSection(CRITICAL_SECTION* cs) { cs->mutex.lock(); }
inline void LeaveCriticalSection(CRITICAL_SECTION* cs) { cs->mutex.unlock(); }
inline int TryEnterCriticalSection(CRITICAL_SECTION* cs) { return cs->mutex.try_lock() ? 1 : 0; }
