// An operating-system thread. Start, Wait and Terminate belong to the owner;
// the handle in the thread record may be waited on from any thread.
// Destruction closes the handle without stopping the thread.
#pragma once

#include "platform/WinTypes.h"

namespace VX_SOFT_BASE {

typedef DWORD (*VX_THREAD_PROC)(void* parameter);

struct VX_THREAD_INFO {
    int bStarted;
    HANDLE hThread;
};

class CVXThread {
public:
    CVXThread();
    virtual ~CVXThread();

    CVXThread(const CVXThread&) = delete;
    CVXThread& operator=(const CVXThread&) = delete;

    // 1 when the thread runs (also when it was already started), 0 when it cannot be created.
    int Start(DWORD stackSize, VX_THREAD_PROC proc, void* parameter, DWORD creationFlags, DWORD* threadId);
    VX_THREAD_INFO* GetThreadInfo() { return m_pInfo; }
    // -1 when not started; else 0 once the thread has ended (the object is then
    // "not started" again) or 258 on time-out.
    int Wait(DWORD milliseconds);
    // Killing a thread from outside cannot be done safely here: always 0.
    int Terminate(DWORD exitCode);
    int IsStarted() const;

private:
    VX_THREAD_INFO* m_pInfo;
};

// Waits for a thread record's handle; a thread that never started returns -1 at once.
int WaitForThread(const VX_THREAD_INFO* info, DWORD milliseconds);

} // namespace VX_SOFT_BASE
