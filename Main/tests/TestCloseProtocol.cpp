#include "Main/CCloseProtocol.h"
#include "Main/tests/ShellTests.h"

namespace {
// Three fake jobs; each records its stop request and answers as told.
struct Fleet {
    enum Answer { Later, AtOnce, Never };
    explicit Fleet(std::map<int, Answer> answers)
        : protocol([this] { ++finished; })
    {
        for (const auto& a : answers) {
            const int job = a.first;
            const Answer answer = a.second;
            protocol.AddJob(job, [this, job, answer] {
                asked.push_back(job);
                if (answer == AtOnce)
                    protocol.OnJobStopped(job);
            });
        }
    }
    CCloseProtocol protocol;
    std::vector<int> asked;
    int finished = 0;
};
} // namespace

class TestCloseProtocol : public QObject {
    Q_OBJECT
private slots:
    void closesOnceEveryJobHasReported()
    {
        Fleet fleet({{0, Fleet::Later}, {1, Fleet::Later}, {3, Fleet::Later}});
        QVERIFY(fleet.protocol.Begin());
        QCOMPARE(fleet.asked, (std::vector<int>{0, 1, 3}));
        QVERIFY(fleet.protocol.IsClosing());
        for (int job : {3, 0}) {
            fleet.protocol.OnJobStopped(job);
            QCOMPARE(fleet.finished, 0);
        }
        QCOMPARE(fleet.protocol.PendingJobs(), std::vector<int>{1});
        fleet.protocol.OnJobStopped(1);
        QCOMPARE(fleet.finished, 1);
        // A late or repeated report does not close twice.
        fleet.protocol.OnJobStopped(1);
        QCOMPARE(fleet.finished, 1);
    }

    void aJobThatAnswersAtOnceDoesNotCutTheOthersShort()
    {
        Fleet fleet({{0, Fleet::AtOnce}, {1, Fleet::Later}, {3, Fleet::Later}});
        fleet.protocol.Begin();
        QCOMPARE(fleet.asked, (std::vector<int>{0, 1, 3}));
        QCOMPARE(fleet.finished, 0);
        QCOMPARE(fleet.protocol.PendingJobs(), (std::vector<int>{1, 3}));
    }

    void allJobsAnsweringAtOnceCloseWithinTheFirstPass()
    {
        Fleet fleet({{0, Fleet::AtOnce}, {1, Fleet::AtOnce}, {3, Fleet::AtOnce}});
        fleet.protocol.Begin();
        QCOMPARE(fleet.finished, 1);
    }

    void aStopReportedBeforeTheCloseCountsForNothing()
    {
        // Stop results of ordinary runs arrive too; without a close they end nothing,
        // and the close asks every job again.
        Fleet fleet({{0, Fleet::Later}, {1, Fleet::Later}});
        fleet.protocol.OnJobStopped(0);
        fleet.protocol.OnJobStopped(1);
        QCOMPARE(fleet.finished, 0);
        fleet.protocol.Begin();
        QCOMPARE(fleet.finished, 0);
        QCOMPARE(fleet.protocol.PendingJobs(), (std::vector<int>{0, 1}));
    }

    void aSecondCloseRequestAsksNobodyAgain()
    {
        Fleet fleet({{0, Fleet::Later}});
        QVERIFY(fleet.protocol.Begin());
        QVERIFY(!fleet.protocol.Begin());
        QCOMPARE(fleet.asked, std::vector<int>{0});
    }

    void aJobThatNeverAnswersIsGivenUpAfterTheTimeOut()
    {
        Fleet fleet({{0, Fleet::Later}, {1, Fleet::Never}, {3, Fleet::Later}});
        fleet.protocol.Begin(50);
        fleet.protocol.OnJobStopped(0);
        fleet.protocol.OnJobStopped(3);
        QCOMPARE(fleet.finished, 0);
        QTRY_COMPARE_WITH_TIMEOUT(fleet.finished, 1, 5000);
        QCOMPARE(fleet.protocol.PendingJobs(), std::vector<int>{1});
        fleet.protocol.OnJobStopped(1);
        QCOMPARE(fleet.finished, 1);
    }

};
SHELL_TEST(TestCloseProtocol);

#include "TestCloseProtocol.moc"
