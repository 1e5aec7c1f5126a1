/*
 * Checks which actions the upgrade rules ask for when a device login drops or comes back. Each row
 * picks a fleet of tasks by index, passes it with login 7 to CUpgradeLinkRules, and compares the
 * returned actions, written out as one line of text. Both the choice of actions and their order
 * are therefore part of what is checked.
 */
#include "Main/CUpgradeLinkRules.h"
#include "Main/tests/ShellTests.h"

namespace {
using A = UpgradeLinkAction;

// Builds a task from the five values the rows vary. In the rows below, state 1 stands for a
// running task and 2 for an ended one.
UpgradeLinkTask Task(LONG login, int succeeded, int state, int devicePhase, int row)
{
    UpgradeLinkTask t;
    t.lLoginID = login;
    t.bSucceeded = succeeded;
    t.nState = state;
    t.bDevicePhase = devicePhase;
    t.nRow = row;
    return t;
}

QString Describe(const std::vector<UpgradeLinkAction>& actions)
{
    // Indexed by the action's kind, so the names must stay in the order of the kind values. An
    // action of the third kind with value 1 reads "disconnect(1)".
    static const char* names[] = {"check-version", "offline-address", "disconnect", "btn-state", "start-state",
                                  "start-upgrade", "close-offline"};
    QStringList parts;
    for (const UpgradeLinkAction& a : actions)
        parts << QString("%1(%2)").arg(names[a.kind]).arg(a.nValue);
    return parts.join(' ');
}
} // namespace

class TestUpgradeLinkRules : public QObject {
    Q_OBJECT
private slots:
    void disconnect_data()
    {
        QTest::addColumn<int>("which"); // index into the fleets below
        QTest::addColumn<QString>("expected");
        QTest::newRow("transfer not yet in the device phase") << 0 << "offline-address(7)";
        // The value of disconnect is the task's row, here 1, while offline-address above carries
        // the login.
        QTest::newRow("device phase, still running") << 1 << "check-version(0) disconnect(1)";
        QTest::newRow("device phase, finished") << 2 << "check-version(0)";
        // The second task of login 7 is still running in the device phase, yet it adds nothing,
        // because the succeeded task before it ends the walk.
        QTest::newRow("succeeded device reboots: walk ends") << 3 << "";
        QTest::newRow("other logins only") << 4 << "";
        QTest::newRow("two tasks of the login") << 5 << "offline-address(7) check-version(0) disconnect(2)";
    }
    void disconnect()
    {
        QFETCH(int, which);
        QFETCH(QString, expected);
        // The rows refer to these fleets by position, so a new fleet belongs at the end.
        const std::vector<std::vector<UpgradeLinkTask>> fleets = {
            {Task(7, 0, 1, 0, 0)},
            {Task(9, 0, 1, 1, 0), Task(7, 0, 1, 1, 1)},
            {Task(7, 0, 2, 1, 0)},
            {Task(7, 1, 2, 1, 0), Task(7, 0, 1, 1, 1)},
            {Task(8, 0, 1, 1, 0), Task(9, 0, 1, 0, 1)},
            {Task(7, 0, 1, 0, 0), Task(8, 0, 1, 1, 1), Task(7, 0, 1, 1, 2)},
        };
        QCOMPARE(Describe(CUpgradeLinkRules::OnDisconnect(fleets[which], 7)), expected);
    }

    void reconnect_data()
    {
        QTest::addColumn<int>("which"); // index into the fleets below
        QTest::addColumn<QString>("expected");
        // Only the task in row 3 is resumed. The task in row 4 has the same login but is already
        // in the device phase, and row 5 belongs to login 8.
        QTest::newRow("only the transfer of that login") << 0 << "close-offline(7) btn-state(3) start-state(1) start-upgrade(7)";
        QTest::newRow("timed out or offline: ended") << 1 << "";
        QTest::newRow("succeeded") << 2 << "";
        QTest::newRow("stopped while sending") << 3 << "";
    }
    void reconnect()
    {
        QFETCH(int, which);
        QFETCH(QString, expected);
        const std::vector<std::vector<UpgradeLinkTask>> fleets = {
            {Task(7, 0, 1, 0, 3), Task(7, 0, 1, 1, 4), Task(8, 0, 1, 0, 5)},
            {Task(7, 0, 2, 0, 0)},
            {Task(7, 1, 2, 1, 0)},
            {Task(9, 0, 1, 0, 0), Task(7, 0, 2, 0, 1)},
        };
        QCOMPARE(Describe(CUpgradeLinkRules::OnReconnect(fleets[which], 7)), expected);
        // No fleet holds login 11, so nothing may be asked for.
        QCOMPARE(Describe(CUpgradeLinkRules::OnReconnect(fleets[which], 11)), QString());
    }
};
SHELL_TEST(TestUpgradeLinkRules);

#include "TestUpgradeLinkRules.moc"
