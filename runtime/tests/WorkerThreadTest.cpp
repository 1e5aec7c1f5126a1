/*
 * Checks the life of a worker thread and its message loop: start, running a posted task, stop, and
 * a start that fails. The loop's thread id is the main evidence, being 0 until the thread runs.
 * Start must come before StopAndWait, which otherwise returns -1.
 */
#include "runtime/tests/LoopTestSupport.h"

#include "platform/Threads.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace CorvaneBase;

TEST(WorkerThread, StartReturnsOnceTheThreadRunsItsLoop)
{
    const int values[2] = {1, 0};
    std::shared_ptr<CVXThreadEx_Qt> thread = CVXThreadEx_Qt::Create(values);
    std::shared_ptr<CVXMessageLoop> loop = thread->GetMessageLoop();
    EXPECT_EQ(loop->GetThreadId(), 0u);
    ASSERT_EQ(thread->Start(), 0);
    // The new thread has begun: it recorded its id before releasing Start.
    const DWORD id = loop->GetThreadId();
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    // A second start creates no second thread.
    EXPECT_EQ(thread->Start(), 0);
    EXPECT_EQ(loop->GetThreadId(), id);

    // Atomic because the worker writes it while this thread polls; 0 means the task has not run
    // yet.
    std::atomic<DWORD> ranOn{0};
    loop->PostMessage(MakeTask([&ranOn] { ranOn = GetCurrentThreadId(); }));
    ASSERT_TRUE(WaitUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(ranOn.load(), id);

    std::weak_ptr<CVXThreadEx_Qt> weak = thread;
    thread.reset();
    EXPECT_FALSE(weak.expired()) << "the running thread holds its own object";
    // By the time this returns, the thread has dropped the last reference to its object.
    EXPECT_EQ(loop->StopAndWait(), 0);
    EXPECT_TRUE(weak.expired());
}

TEST(WorkerThread, AFailedThreadStartReturnsAnErrorInsteadOfWaiting)
{
    const int values[2] = {1, 0};
    std::shared_ptr<CVXThreadEx_Qt> thread = CVXThreadEx_Qt::Create(values);
    SetThreadStartFailure(true);
    const int rc = thread->Start();
    // Cleared so that the second Start below can succeed.
    SetThreadStartFailure(false);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(thread->GetMessageLoop()->GetThreadId(), 0u);
    EXPECT_EQ(thread->GetMessageLoop()->StopAndWait(), -1);
    // Once threads can be created again the same object starts.
    EXPECT_EQ(thread->Start(), 0);
    EXPECT_EQ(thread->GetMessageLoop()->StopAndWait(), 0);
}
