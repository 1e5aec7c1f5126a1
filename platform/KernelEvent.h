// An event object: manual-reset or auto-reset, signalled or not.
// Any thread may set, reset or wait on it; Wait returns WAIT_OBJECT_0 (0) when
// signalled and WAIT_TIMEOUT (258) when the time ran out.
#pragma once

#include "platform/WinTypes.h"

#include <condition_variable>
#include <mutex>

class KernelEvent {
public:
    KernelEvent(bool manualReset, bool initialState);

    void Set();
    void Reset();
    DWORD Wait(DWORD milliseconds);
    bool IsManualReset() const { return m_bManualReset; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    const bool m_bManualReset;
    bool m_bSignalled;
};

// Handle-style access, as the base classes use it. A null handle fails.
HANDLE CreateEventHandle(BOOL manualReset, BOOL initialState);
BOOL SetEventHandle(HANDLE event);
BOOL ResetEventHandle(HANDLE event);
DWORD WaitForEventHandle(HANDLE event, DWORD milliseconds);
BOOL CloseEventHandle(HANDLE event);
