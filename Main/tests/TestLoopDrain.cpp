#include "Main/CLoopDrain.h"
#include "Main/tests/ShellTests.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "runtime/CVXThreadEx_Qt.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace CorvaneBase;

namespace {
constexpr int kTestLoop = 17;
}

class TestLoopDrain : public QObject {
    Q_OBJECT
private slots:
    void tearsDownOnlyAfterEarlierTasksRan()
    {
        const int values[2] = {1, 0};
        auto thread = CVXThreadEx_Qt::Create(values);
        QCOMPARE(thread->Start(), 0);
        CVXMessageLoopManager::Instance()->RegisterLoop(thread->GetMessageLoop(), kTestLoop);
        auto loop = CVXMessageLoopManager::Instance()->GetLoop(kTestLoop);

        std::atomic<int> done{0};
        for (int i = 0; i < 3; ++i)
            loop->PostMessage(MakeTask([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++done;
            }));
        QVERIFY(CLoopDrain::DrainAndShutdown(kTestLoop, 10000));
        QCOMPARE(done.load(), 3);

        // Stopped for good: a later post never runs.
        std::atomic<bool> ranLater{false};
        loop->PostMessage(MakeTask([&ranLater] { ranLater = true; }));
        QVERIFY(!CLoopDrain::DrainAndShutdown(kTestLoop, 50));
        QVERIFY(!ranLater);
    }

    void aStuckTaskLeavesTheLoopRunning()
    {
        const int values[2] = {1, 0};
        auto thread = CVXThreadEx_Qt::Create(values);
        QCOMPARE(thread->Start(), 0);
        CVXMessageLoopManager::Instance()->RegisterLoop(thread->GetMessageLoop(), kTestLoop + 1);
        auto loop = CVXMessageLoopManager::Instance()->GetLoop(kTestLoop + 1);

        std::atomic<bool> release{false};
        loop->PostMessage(MakeTask([&release] {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }));
        QVERIFY(!CLoopDrain::DrainAndShutdown(kTestLoop + 1, 50));
        release = true;
        QVERIFY(CLoopDrain::DrainAndShutdown(kTestLoop + 1, 10000));
    }

    void noLoopNothingToWaitFor() { QVERIFY(CLoopDrain::DrainAndShutdown(99, 0)); }
};
SHELL_TEST(TestLoopDrain);

#include "TestLoopDrain.moc"
