#include "runtime/tests/LoopTestSupport.h"

#include "platform/Threads.h"
#include "runtime/CVXMessageControl_Qt.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace CorvaneBase;

namespace {

struct Recorder {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<DWORD> threads;

    void Add(int n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(n);
        threads.push_back(GetCurrentThreadId());
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return order.size();
    }
};

} // namespace

TEST(MessageLoop, RunsTasksInPostingOrderOnTheLoopsOwnThread)
{
    const DWORD guiThread = GetCurrentThreadId();
    for (int id : {ML_MAIN, ML_HELPER, ML_SDK, ML_LOG}) {
        SCOPED_TRACE(id);
        auto rec = std::make_shared<Recorder>();
        for (int n = 0; n < 5; ++n)
            PostTo(id, [rec, n] { rec->Add(n); });
        ASSERT_TRUE(WaitUntil([&] { return rec->Size() == 5; }));
        EXPECT_EQ(rec->order, (std::vector<int>{0, 1, 2, 3, 4}));
        const DWORD loopThread = CVXMessageLoopManager::Instance()->GetLoop(id)->GetThreadId();
        for (DWORD t : rec->threads)
            EXPECT_EQ(t, loopThread);
        if (id == ML_MAIN)
            EXPECT_EQ(loopThread, guiThread);
        else
            EXPECT_NE(loopThread, guiThread);
    }
}

// A task that runs a nested event loop (a modal dialog's or a plain one) must
// not stop loop 1: tasks posted meanwhile run before it returns.
TEST(MessageLoop, TasksRunWhileATaskRunsANestedEventLoop)
{
    struct Case {
        const char* name;
        std::function<void(std::function<void()>& quit)> run;
    };
    const Case cases[] = {
        {"modal dialog",
         [](std::function<void()>& quit) {
             QDialog dialog;
             quit = [&dialog] { dialog.reject(); };
             dialog.exec();
         }},
        {"nested event loop",
         [](std::function<void()>& quit) {
             QEventLoop loop;
             quit = [&loop] { loop.quit(); };
             loop.exec();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rec = std::make_shared<Recorder>();
        auto quit = std::make_shared<std::function<void()>>();
        PostTo(ML_MAIN, [rec, quit, &c] {
            rec->Add(1);
            // Posted from another thread while this task is still inside its nested loop.
            std::thread([rec, quit] {
                PostTo(ML_MAIN, [rec] { rec->Add(2); });
                PostTo(ML_MAIN, [rec, quit] {
                    rec->Add(3);
                    (*quit)();
                });
            }).detach();
            c.run(*quit);
            rec->Add(4);
        });
        ASSERT_TRUE(WaitUntil([&] { return rec->Size() == 4; }));
        EXPECT_EQ(rec->order, (std::vector<int>{1, 2, 3, 4}));
    }
}

// Every idle worker is woken by each of many posts racing with its idle test.
TEST(MessageLoop, NoWakeUpIsLostUnderManyProducers)
{
    const int kProducers = 8;
    const int kRounds = 20;
    std::atomic<int> ran{0};
    for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> ready{0};
        std::vector<std::thread> producers;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&] {
                ++ready;
                while (ready < kProducers)
                    std::this_thread::yield();
                PostTo(ML_SDK, [&ran] { ++ran; });
            });
        }
        for (auto& t : producers)
            t.join();
        const int expected = (round + 1) * kProducers;
        ASSERT_TRUE(WaitUntil([&] { return ran == expected; })) << "round " << round << " ran " << ran;
    }
}

namespace {

struct Target {
    std::atomic<DWORD>* destroyedOn;
    std::atomic<bool>* ranBeforeDestroy;
    bool ran = false;
    ~Target()
    {
        *ranBeforeDestroy = ran;
        *destroyedOn = GetCurrentThreadId();
    }
    void Task_Work() { ran = true; }
};

} // namespace

TEST(MessageLoop, TargetHeldOnlyByItsTaskIsDestroyedOnTheLoopThreadAfterRunning)
{
    for (int id : {ML_MAIN, ML_SDK}) {
        SCOPED_TRACE(id);
        std::atomic<DWORD> destroyedOn{0};
        std::atomic<bool> ran{false};
        {
            auto target = std::make_shared<Target>();
            target->destroyedOn = &destroyedOn;
            target->ranBeforeDestroy = &ran;
            std::shared_ptr<CVXTask> task = MakeTask(target, &Target::Task_Work);
            // Only the task keeps the target, and only the queue keeps the task.
            target.reset();
            CVXMessageLoopManager::Instance()->GetLoop(id)->PostMessage(std::move(task));
        }
        ASSERT_TRUE(WaitUntil([&] { return destroyedOn != 0; }));
        EXPECT_TRUE(ran);
        EXPECT_EQ(destroyedOn.load(), CVXMessageLoopManager::Instance()->GetLoop(id)->GetThreadId());
    }
}

TEST(MessageLoopManager, LooksUpRegisteredLoopsAndGivesNothingForUnknownIds)
{
    std::shared_ptr<CVXMessageLoopManager> manager = CVXMessageLoopManager::Instance();
    EXPECT_EQ(manager->GetLoop(7), nullptr);
    EXPECT_EQ(manager->GetLoop(7), nullptr);

    std::shared_ptr<CVXMessageLoop> first = CreateMessageLoop(2);
    std::shared_ptr<CVXMessageLoop> second = CreateMessageLoop(2);
    manager->RegisterLoop(first, 13);
    EXPECT_EQ(manager->GetLoop(13), first);
    manager->RegisterLoop(second, 13);
    EXPECT_EQ(manager->GetLoop(13), second);
    EXPECT_EQ(CVXMessageLoopManager::Instance(), manager);
    EXPECT_EQ(CVXMessageControl_Qt::WakeEventType(), 9393);
}

TEST(MessageLoop, IgnoresAnEmptyTaskAndALoopWithoutControlStaysInert)
{
    std::shared_ptr<CVXMessageLoop> loop = CreateMessageLoop(5);
    EXPECT_EQ(loop->GetControl(), nullptr);
    loop->PostMessage(nullptr);
    EXPECT_EQ(loop->IsIdle(), 1);
    bool ran = false;
    loop->PostMessage(MakeTask([&ran] { ran = true; }));
    loop->Run();
    EXPECT_FALSE(ran);
    EXPECT_EQ(loop->IsIdle(), 0);
    EXPECT_EQ(loop->ProcessQueueA(), 1);
    EXPECT_TRUE(ran);
}

// Shutting down joins the workers, destroys what was still queued, and drops
// later posts; the standard loops are registered again afterwards.
TEST(MessageLoopShutdown, JoinsWorkersAndLeavesNoTaskBehind)
{
    std::weak_ptr<CVXThreadEx_Qt> weakThread = [] {
        const int values[2] = {1, 0};
        std::shared_ptr<CVXThreadEx_Qt> thread = CVXThreadEx_Qt::Create(values);
        EXPECT_EQ(thread->Start(), 0);
        CVXMessageLoopManager::Instance()->RegisterLoop(thread->GetMessageLoop(), ML_SDK);
        return std::weak_ptr<CVXThreadEx_Qt>(thread);
    }();
    // The running thread keeps its object alive without outside references.
    ASSERT_FALSE(weakThread.expired());

    std::shared_ptr<CVXMessageLoop> sdk = CVXMessageLoopManager::Instance()->GetLoop(ML_SDK);
    std::vector<std::weak_ptr<int>> pending;
    for (int i = 0; i < 20; ++i) {
        auto payload = std::make_shared<int>(i);
        pending.push_back(payload);
        sdk->PostMessage(MakeTask([payload] {}));
    }
    ShutdownMessageLoops();

    EXPECT_TRUE(weakThread.expired()) << "the worker ended and released its object";
    for (const auto& p : pending)
        EXPECT_TRUE(p.expired()) << "every queued task ran or was destroyed";

    auto late = std::make_shared<int>(0);
    std::weak_ptr<int> weakLate = late;
    bool lateRan = false;
    sdk->PostMessage(MakeTask([late, &lateRan] { lateRan = true; }));
    late.reset();
    EXPECT_TRUE(weakLate.expired()) << "a post after shutdown is dropped at once";
    EXPECT_FALSE(lateRan);

    RegisterStandardLoops();
}
