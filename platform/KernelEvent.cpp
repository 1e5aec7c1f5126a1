/*
 * Implements the event with a flag guarded by a mutex and a condition variable, plus functions
 * that treat a HANDLE as a pointer to a heap-allocated event. Setting an auto-reset event lets one
 * wait through, which clears the flag again; a manual-reset event stays signalled until it is
 * reset.
 */
#include "platform/KernelEvent.h"

#include <chrono>
#include <new>

KernelEvent::KernelEvent(bool manualReset, bool initialState)
    : m_bManualReset(manualReset), m_bSignalled(initialState)
{
}

void KernelEvent::Set()
{
    // Notify under the lock: a waiter may destroy the event as soon as it wakes.
    std::lock_guard<std::mutex> lock(m_mutex);
    // A signalled manual-reset event has no waiter left to wake.
    if (m_bSignalled && m_bManualReset)
        return;
    m_bSignalled = true;
    if (m_bManualReset)
        m_cond.notify_all();
    else
        m_cond.notify_one();
}

void KernelEvent::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSignalled = false;
}

DWORD KernelEvent::Wait(DWORD milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked before blocking and after every wake-up, so an earlier Set is not
    // missed and a spurious wake-up does not end the wait. With 0 milliseconds this is a plain
    // poll.
    auto signalled = [this] { return m_bSignalled; };
    if (milliseconds == INFINITE) {
        m_cond.wait(lock, signalled);
    } else if (!m_cond.wait_for(lock, std::chrono::milliseconds(milliseconds), signalled)) {
        return WAIT_TIMEOUT;
    }
    // Still under the lock, so two waiters cannot both consume one Set.
    if (!m_bManualReset)
        m_bSignalled = false;
    return WAIT_OBJECT_0;
}

HANDLE CreateEventHandle(BOOL manualReset, BOOL initialState)
{
    return new (std::nothrow) KernelEvent(manualReset != 0, initialState != 0);
}

BOOL SetEventHandle(HANDLE event)
{
    if (!event)
        return FALSE;
    static_cast<KernelEvent*>(event)->Set();
    return TRUE;
}

BOOL ResetEventHandle(HANDLE event)
{
    if (!event)
        return FALSE;
    static_cast<KernelEvent*>(event)->Reset();
    return TRUE;
}

DWORD WaitForEventHandle(HANDLE event, DWORD milliseconds)
{
    if (!event)
        return WAIT_FAILED;
    return static_cast<KernelEvent*>(event)->Wait(milliseconds);
}

BOOL CloseEventHandle(HANDLE event)
{
    if (!event)
        return FALSE;
    delete static_cast<KernelEvent*>(event);
    return TRUE;
}
