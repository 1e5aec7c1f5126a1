/*
 * Checks how a set of running jobs, held as bits, turns into the text that refuses a new command.
 * FirstRunningJob picks one job by the caller's order, and RunningJobRefusalKey gives the text for
 * it. The rows share one order; the last test changes the order itself.
 */
#include "Main/RunningJobs.h"
#include "Main/tests/ShellTests.h"

#include <QString>
#include <QTest>

class TestRunningJobs : public QObject {
    Q_OBJECT
private slots:
    void theFirstRunningJobOfTheOrderRefuses_data()
    {
        QTest::addColumn<unsigned>("running");
        QTest::addColumn<bool>("searchStart");
        QTest::addColumn<QString>("refusal"); // empty: the command may run
        const unsigned all = RUNNING_SEARCH | RUNNING_MANUAL_ADD | RUNNING_CONFIG | RUNNING_MODIFY_IP | RUNNING_UPGRADE;
        QTest::newRow("nothing runs") << 0u << false << "";
        QTest::newRow("everything runs: the search is asked first") << all << false << "Searching,please wait...";
        // QTest checks each value against its column's type at run time, so the job constants are
        // cast to unsigned.
        QTest::newRow("manual add") << unsigned(RUNNING_MANUAL_ADD) << false << "Manual add,please wait...";
        QTest::newRow("configuration before IP change")
            << unsigned(RUNNING_CONFIG | RUNNING_MODIFY_IP) << false << "Setting,please wait...";
        QTest::newRow("IP change before upgrade")
            << unsigned(RUNNING_MODIFY_IP | RUNNING_UPGRADE) << false << "Modifying,please wait...";
        QTest::newRow("upgrade") << unsigned(RUNNING_UPGRADE) << false << "Upgrading,please wait...";
        // The same job gives a different text when the refused command is a search start.
        QTest::newRow("upgrade, at a search start") << unsigned(RUNNING_UPGRADE) << true
                                                    << "Now upgrading,please wait...";
        QTest::newRow("a job outside the bits") << 64u << false << "";
    }
    void theFirstRunningJobOfTheOrderRefuses()
    {
        QFETCH(unsigned, running);
        QFETCH(bool, searchStart);
        QFETCH(QString, refusal);
        const unsigned job = FirstRunningJob(running, {RUNNING_SEARCH, RUNNING_MANUAL_ADD, RUNNING_CONFIG,
                                                       RUNNING_MODIFY_IP, RUNNING_UPGRADE});
        // Job 0 means that nothing refuses, so no key is asked for. The null QString() compares
        // equal to the rows' empty text.
        QCOMPARE(job ? QString::fromWCharArray(RunningJobRefusalKey(job, searchStart)) : QString(), refusal);
    }

    void aJobOutsideTheOrderRefusesNothing()
    {
        QCOMPARE(FirstRunningJob(RUNNING_SEARCH | RUNNING_UPGRADE, {RUNNING_MODIFY_IP, RUNNING_CONFIG}), 0u);
        // With the same two bits set, the upgrade now wins: the place in the list decides, not the
        // bit.
        QCOMPARE(FirstRunningJob(RUNNING_SEARCH | RUNNING_UPGRADE, {RUNNING_UPGRADE, RUNNING_SEARCH}),
                 unsigned(RUNNING_UPGRADE));
        QCOMPARE(FirstRunningJob(RUNNING_SEARCH, {}), 0u);
    }
};
SHELL_TEST(TestRunningJobs);

#include "TestRunningJobs.moc"
