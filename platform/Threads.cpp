/*
 * Runs threads behind handles built on pthreads. A handle points to a heap-allocated shared_ptr to
 * the thread's record, and the running thread holds another, so the record lives until both sides
 * are done. The thread stores its id first, then runs the routine, stores the exit code and sets
 * the ended event, which is what waiters wait for. Each pthread is joined or detached once, by a
 * successful wait or by closing a handle, with joinMutex and the joined flag deciding who does it.
 */
#include "platform/Threads.h"

#include "platform/KernelEvent.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<bool> g_bStartFails{false};

// ended is manual-reset, so every present and later waiter sees that the thread has finished.
struct ThreadRecord {
    THREAD_START_ROUTINE proc = nullptr;
    void* parameter = nullptr;
    pthread_t thread{};
    KernelEvent ended{true, false};
    std::atomic<DWORD> exitCode{0};
    std::atomic<DWORD> id{0};
    std::mutex joinMutex;
    bool joined = false;
};

// The handle owns one reference; the running thread owns another.
using RecordPtr = std::shared_ptr<ThreadRecord>;

// Every thread gets its own signal stack, so a fatal signal from a stack
// overflow can still be handled on it.
class SignalStack {
public:
    SignalStack() : m_pMemory(std::malloc(kSize))
    {
        if (!m_pMemory)
            return;
        stack_t ss{};
        ss.ss_sp = m_pMemory;
        ss.ss_size = kSize;
        if (sigaltstack(&ss, nullptr) != 0) {
            // With the pointer cleared, the destructor leaves the thread's signal stack setting
            // alone.
            std::free(m_pMemory);
            m_pMemory = nullptr;
        }
    }
    ~SignalStack()
    {
        if (!m_pMemory)
            return;
        stack_t ss{};
        ss.ss_flags = SS_DISABLE;
        // The stack is disabled before its memory is freed, so no signal handler can run on freed
        // memory.
        sigaltstack(&ss, nullptr);
        std::free(m_pMemory);
    }

private:
    static const size_t kSize = 64 * 1024;
    void* m_pMemory;
};

void* ThreadMain(void* arg)
{
    // Declared first and so destroyed last: the signal stack still covers the release of the
    // record.
    SignalStack signalStack;
    RecordPtr* ref = static_cast<RecordPtr*>(arg);
    RecordPtr record = std::move(*ref);
    // The new thread owns the reference passed as its argument; only its heap holder is freed
    // here, after the contents have moved to the local.
    delete ref;
    record->id = GetCurrentThreadId();
    DWORD code = record->proc(record->parameter);
    record->exitCode = code;
    // Set after the exit code is stored, so whoever sees the event also reads the final code.
    record->ended.Set();
    return nullptr;
}

void JoinIfEnded(ThreadRecord& record)
{
    std::lock_guard<std::mutex> lock(record.joinMutex);
    // A thread cannot join itself. The join may block briefly, because ended is set shortly before
    // the thread really exits.
    if (!record.joined && !pthread_equal(record.thread, pthread_self())) {
        pthread_join(record.thread, nullptr);
        record.joined = true;
    }
}

} // namespace

HANDLE CreateThreadHandle(DWORD stackSize, THREAD_START_ROUTINE proc, void* parameter, DWORD* threadId)
{
    if (!proc || g_bStartFails)
        return nullptr;
    RecordPtr* handle = new (std::nothrow) RecordPtr(std::make_shared<ThreadRecord>());
    if (!handle)
        return nullptr;
    (*handle)->proc = proc;
    (*handle)->parameter = parameter;
    RecordPtr* threadRef = new (std::nothrow) RecordPtr(*handle);
    if (!threadRef) {
        delete handle;
        return nullptr;
    }
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackSize != 0) {
        // A smaller request is raised to the system minimum, which pthread_attr_setstacksize would
        // otherwise refuse; 0 keeps the default size.
        size_t size = stackSize < PTHREAD_STACK_MIN ? PTHREAD_STACK_MIN : stackSize;
        pthread_attr_setstacksize(&attr, size);
    }
    int rc = pthread_create(&(*handle)->thread, &attr, ThreadMain, threadRef);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        // No thread took over the second reference, so both are freed here.
        delete threadRef;
        delete handle;
        return nullptr;
    }
    if (threadId) {
        // The id is written by the new thread itself; wait until it is known.
        while ((*handle)->id == 0 && (*handle)->ended.Wait(0) != WAIT_OBJECT_0)
            std::this_thread::yield();
        *threadId = (*handle)->id;
    }
    return handle;
}

DWORD WaitForThreadHandle(HANDLE thread, DWORD milliseconds)
{
    if (!thread)
        return WAIT_FAILED;
    ThreadRecord& record = **static_cast<RecordPtr*>(thread);
    DWORD r = record.ended.Wait(milliseconds);
    if (r == WAIT_OBJECT_0)
        JoinIfEnded(record);
    return r;
}

// Does not wait: a thread that is still running reads as 0, the same as one that returned 0.
BOOL GetThreadExitCode(HANDLE thread, DWORD* exitCode)
{
    if (!thread || !exitCode)
        return FALSE;
    *exitCode = (*static_cast<RecordPtr*>(thread))->exitCode;
    return TRUE;
}

BOOL CloseThreadHandle(HANDLE thread)
{
    if (!thread)
        return FALSE;
    RecordPtr* handle = static_cast<RecordPtr*>(thread);
    ThreadRecord& record = **handle;
    {
        // The lock's scope ends before the handle is deleted, since that may destroy the record
        // and this mutex with it.
        std::lock_guard<std::mutex> lock(record.joinMutex);
        if (!record.joined) {
            // A finished thread is joined; one still running, or closing its own handle, is
            // detached and frees itself at its end. Other handles can still wait on ended
            // afterwards, as that needs no join.
            if (record.ended.Wait(0) == WAIT_OBJECT_0 && !pthread_equal(record.thread, pthread_self()))
                pthread_join(record.thread, nullptr);
            else
                pthread_detach(record.thread);
            record.joined = true;
        }
    }
    delete handle;
    return TRUE;
}

DWORD GetCurrentThreadId()
{
    // The kernel's thread id, not the pthread_t.
    return static_cast<DWORD>(syscall(SYS_gettid));
}

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// While set, CreateThreadHandle returns null before allocating anything; running threads are not
// affected.
void SetThreadStartFailure(bool fail)
{
    g_bStartFails = fail;
}

HANDLE DuplicateThreadHandle(HANDLE thread)
{
    if (!thread)
        return nullptr;
    // The copy shares the same record, so either handle can wait for the thread, and each must be
    // closed on its own.
    return new (std::nothrow) RecordPtr(*static_cast<RecordPtr*>(thread));
}
