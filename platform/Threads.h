// Operating-system threads behind a handle.
// A thread handle may be waited on from any thread; closing it before the thread
// has ended lets the thread run on detached. Sleep and GetCurrentThreadId are
// the usual thread services.
#pragma once

#include "platform/WinTypes.h"

typedef DWORD (*THREAD_START_ROUTINE)(void* parameter);

// Starts proc(parameter) on a new thread with the given stack size (0 = default).
// Returns the thread's handle, or null when the thread cannot be created.
HANDLE CreateThreadHandle(DWORD stackSize, THREAD_START_ROUTINE proc, void* parameter, DWORD* threadId);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT, or WAIT_FAILED for a null handle.
DWORD WaitForThreadHandle(HANDLE thread, DWORD milliseconds);
// The thread's result once it has ended.
BOOL GetThreadExitCode(HANDLE thread, DWORD* exitCode);
BOOL CloseThreadHandle(HANDLE thread);

DWORD GetCurrentThreadId();
void Sleep(DWORD milliseconds);

// For tests: while set, every thread start fails as it does when the system has
// no resources left.
void SetThreadStartFailure(bool fail);

// A second handle to the same thread; each handle is closed on its own.
HANDLE DuplicateThreadHandle(HANDLE thread);
