#include "platform/DebugOutput.h"
#include "platform/Threads.h"
#include "runtime/PostTask.h"
#include "runtime/tests/LoopTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace CorvaneBase;

namespace {

// Records where its call ran and where it died.
struct Target {
    explicit Target(std::atomic<DWORD>* diedOn, std::atomic<int>* got = nullptr) : m_pDiedOn(diedOn), m_pGot(got) {}
    ~Target() { m_pDiedOn->store(GetCurrentThreadId()); }
    void Run(int n, std::string text)
    {
        if (m_pGot)
            m_pGot->store(text == "n" ? n : -1);
    }
    std::atomic<DWORD>* m_pDiedOn;
    std::atomic<int>* m_pGot;
};

DWORD ThreadOfLoop(int id)
{
    return CVXMessageLoopManager::Instance()->GetLoop(id)->GetThreadId();
}

} // namespace

TEST(PostTask, RunsOnTheLoopAndKeepsTheTargetUntilThen)
{
    struct Case {
        int loopId;
        bool methodForm;
    };
    for (const Case c : {Case{ML_MAIN, false}, Case{ML_SDK, false}, Case{ML_SDK, true}, Case{ML_HELPER, true}}) {
        SCOPED_TRACE(c.loopId);
        std::atomic<DWORD> diedOn{0};
        std::atomic<int> got{0};
        auto target = std::make_shared<Target>(&diedOn, &got);
        std::weak_ptr<Target> watch = target;
        Target* raw = target.get();
        // The loop waits until this thread has dropped its reference.
        std::atomic<bool> gate{false};
        PostTo(c.loopId, [&gate] {
            while (!gate.load())
                std::this_thread::yield();
        });
        if (c.methodForm)
            PostMethodTask(c.loopId, target, "label", 1, "&Target::Run", "Test", &Target::Run, 7, std::string("n"));
        else
            PostTask(c.loopId, target, "label", 1, "&Target::Run", "Test", [raw] { raw->Run(7, "n"); });
        // The task's reference alone keeps the target until its call has run.
        target.reset();
        EXPECT_FALSE(watch.expired());
        gate = true;
        ASSERT_TRUE(WaitUntil([&] { return diedOn.load() != 0; }));
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(got.load(), 7);
        EXPECT_EQ(diedOn.load(), ThreadOfLoop(c.loopId));
    }
}

TEST(PostTask, DropsWhatCannotBePosted)
{
    // A loop id nobody registered: the task goes at once, and with it the target.
    std::atomic<DWORD> diedOn{0};
    auto target = std::make_shared<Target>(&diedOn);
    bool ran = false;
    PostTask(99, target, "label", 1, "&Target::Run", "Test", [&ran] { ran = true; });
    std::weak_ptr<Target> watch = target;
    target.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(diedOn.load(), GetCurrentThreadId());

    // An empty target posts nothing.
    PostTask(ML_MAIN, std::shared_ptr<Target>(), "label", 1, "&Target::Run", "Test", [&ran] { ran = true; });
    PostMethodTask(ML_MAIN, std::shared_ptr<Target>(), "label", 1, "&Target::Run", "Test", &Target::Run, 1,
                   std::string());
    ASSERT_TRUE(DrainLoops());
    EXPECT_FALSE(ran);
}

TEST(PostTask, TraceRecordsLoopLabelLineAndNames)
{
    std::vector<std::string> lines;
    DebugOutputSink previous = SetDebugOutputSink([&lines](const char* text) { lines.push_back(text); });
    g_bTaskTrace = 1;
    SetTaskTraceLevel(1);
    std::atomic<DWORD> diedOn{0};
    auto target = std::make_shared<Target>(&diedOn);
    const std::string label = TaskSourceLabel("Main", "ZEL", "CSearchDevLogic");
    EXPECT_EQ(label, ".\\Main\\ZEL_CSearchDevLogic");
    // Loop 1 runs on this thread, so the captured lines need no lock.
    PostMethodTask(ML_MAIN, target, label, 321, "&CSearchDevLogic::Task_StartSearch", "CDeviceListUILogic::StartSearch",
                   &Target::Run, 1, std::string("x"));
    target.reset();
    ASSERT_TRUE(WaitUntil([&] { return diedOn.load() != 0; }));
    g_bTaskTrace = 0;
    SetDebugOutputSink(previous);
    ASSERT_FALSE(lines.empty());
    const std::string& post = lines.front();
    for (const char* part : {"ML_MAIN", "PostMessage", "&CSearchDevLogic::Task_StartSearch",
                             "CDeviceListUILogic::StartSearch", ".\\Main\\ZEL_CSearchDevLogic", "321"})
        EXPECT_NE(post.find(part), std::string::npos) << part << " in " << post;
}
