// Upgrade batches in the real program on a fleet of its own: the SDK stand-in's fault switches
// (failure at a percent, silence, a drop during the transfer and the return) reach the upgrade
// through the main frame's own disconnect and reconnect handlers. The minute tick is shortened
// so that a time-out comes in seconds.
#include "tests/app/WholeProgram.h"
#include "tests/app/upgrade/ModalWatch.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTickMs = 600;
constexpr int kTimeoutTicks = 5;  // the smallest time-out the settings allow
constexpr int kSpeed = 50;

struct FleetDevice {
    int host;  // 10.7.0.<host>
    QString faults;  // the "faults" object's members
    int upgradeMs = 20000;
    QString password = "admin";
    int transferKBps = 8192;
};

QString Ip(int host)
{
    return QString("10.7.0.%1").arg(host);
}

QString FleetJson(const std::vector<FleetDevice>& devices)
{
    QStringList rows;
    for (const FleetDevice& d : devices) {
        rows << QString("{\"ip\":\"%1\",\"mask\":\"255.255.255.0\",\"gateway\":\"10.7.0.1\","
                        "\"mac\":\"3c:ef:8c:70:00:%2\",\"type\":\"ZEL\",\"model\":\"ZEL-X300\","
                        "\"accounts\":[{\"user\":\"admin\",\"password\":\"%3\"}],\"upgradeMs\":%4,"
                        "\"rebootMs\":2000,\"transferKBps\":%6,\"faults\":{%5}}")
                    .arg(Ip(d.host))
                    .arg(d.host, 2, 16, QChar('0'))
                    .arg(d.password)
                    .arg(d.upgradeMs)
                    .arg(d.faults)
                    .arg(d.transferKBps);
    }
    return "{\"devices\":[\n" + rows.join(",\n") + "\n]}\n";
}

const std::vector<FleetDevice>& Fleet()
{
    static const std::vector<FleetDevice> fleet = {
        // five healthy
        {10, ""}, {11, ""}, {12, ""}, {13, ""}, {14, ""},
        // one fault each
        {20, "\"upgradeFailAt\":60"}, {21, "", 20000, "other"}, {22, "\"loginError\":5"},
        {23, "\"refuse\":[121]"}, {24, "\"refuse\":[49]"}, {25, ""},
        // silent after its transfer
        {30, "\"silentDuringUpgrade\":true"},
        // drops at 40 % and returns, in a batch of four whose others stay in flight
        {40, "\"dropDuringTransfer\":{\"atPercent\":40,\"offlineMs\":30000}"},
        {41, "", 70000}, {42, "", 70000}, {43, "", 70000},
        // drops as soon as its transfer starts, before the program has taken in its login
        {44, "\"dropDuringTransfer\":{\"atPercent\":1,\"offlineMs\":30000}"},
        // drops while another page is shown
        {50, "\"dropDuringTransfer\":{\"atPercent\":40,\"offlineMs\":8000}"},
        // stays away longer than the time-out
        {60, "\"dropDuringTransfer\":{\"atPercent\":40,\"offlineMs\":250000}"},
        // long device phases and one slow transfer, for a stop
        {70, "", 400000}, {71, "", 400000, "admin", 8}, {72, "", 400000}, {73, "", 400000}, {74, "", 400000},
    };
    return fleet;
}

struct Box {
    std::wstring text;
};


} // namespace

class UpgradeFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString fleet = m_dir.filePath("fleet.json");
        QVERIFY(CWholeProgram::WriteFile(fleet, FleetJson(Fleet()).toUtf8()));
        m_firmware = m_dir.filePath("ZEL_2.600.0.R.bin");
        QVERIFY(CWholeProgram::WriteFirmwareImage(m_firmware));

        QString error;
        WholeProgramOptions options;
        options.fleetFile = fleet;
        options.nSpeed = kSpeed;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        m_page = m_program.Frame()->GetUpgradeEventImp();
        QVERIFY(m_page && m_page->GetListCtrl());
        m_logic = m_page->GetUpgradeUILogic();
        m_logic->SetTickInterval(kTickMs);
        g_UIConfig.nUpdateTimeout_Minute = kTimeoutTicks;
        auto model = m_program.Frame()->GetDeviceListUILogic();
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 20000));
        // The devices' account, as the user sets it in the settings, then a new search.
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";
        m_program.Frame()->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_REFRESH);
        QVERIFY(CWholeProgram::WaitFor(
            [&] { return !model->IsSearching() && m_page->GetListCtrl()->GetItemCount() == int(Fleet().size()); },
            20000));
        m_program.Frame()->SwitchView(MAINVIEW_UPGRADE);
        m_realBox = SetMessageBoxHandler(nullptr);
    }

    void init()
    {
        m_boxes.clear();
        SetMessageBoxHandler([this](const wchar_t* text, const wchar_t*, void*, int, char*) {
            m_boxes.push_back({text ? text : L""});
            return 1;
        });
        m_program.Frame()->SwitchView(MAINVIEW_UPGRADE);
    }

    void cleanup()
    {
        if (m_logic->IsUpgrading()) {
            m_logic->Stop();
            CWholeProgram::WaitFor([this] { return !m_logic->IsUpgrading(); }, 20000);
        }
        SetMessageBoxHandler(m_realBox);
    }

    void fiveDevicesRunThreeAtATimeAndAllSucceed()
    {
        int most = 0;
        RunBatch({10, 11, 12, 13, 14}, [&] { most = std::max(most, m_logic->InFlight()); });
        QCOMPARE(most, 3);
        for (int host : {10, 11, 12, 13, 14}) {
            QCOMPARE(Result(host), int(UPGRADE_RESULT_SUCCESS));
            QCOMPARE(Task(host).nLastPercent, 100);
        }
        QCOMPARE(m_logic->InFlight(), 0);
    }

    void eachFaultEndsItsDeviceWithItsCode()
    {
        RunBatch({20, 21, 22, 23, 24, 25});
        const struct {
            int host;
            int code;
        } expected[] = {
            {20, UPGRADE_RESULT_FAILED},           {21, UPGRADE_RESULT_LOGIN_FAILED + 1},
            {22, UPGRADE_RESULT_LOGIN_FAILED + 5}, {23, UPGRADE_RESULT_START_REFUSED},
            {24, UPGRADE_RESULT_FILE_REFUSED},     {25, UPGRADE_RESULT_SUCCESS},
        };
        for (const auto& e : expected)
            QCOMPARE(Result(e.host), e.code);
        // Through its transfer and part of its own phase, not to 60 % of it.
        QVERIFY(Task(20).nLastPercent > 0 && Task(20).nLastPercent < 60);
    }

    void aSilentDeviceEndsByTheTimeOut()
    {
        RunBatch({30});
        QCOMPARE(Result(30), int(UPGRADE_RESULT_TIMEOUT));
        QCOMPARE(Note(30), QString("Upgrade timed out"));
    }

    // Three in flight when it comes back: it is one of them and resumes. The offline message
    // of the Upgrade page closes when it returns.
    // The drop reaches the program while the login's result is still on its way to loop 1: the
    // drop is judged after it, so the device is known, its message shows and closes on its return.
    void aDropRightAfterTheLoginShowsItsMessageAndResumes()
    {
        SetMessageBoxHandler(m_realBox);
        CModalWatch watch;
        qApp->installEventFilter(&watch);
        RunBatch({44});
        qApp->removeEventFilter(&watch);
        QCOMPARE(Result(44), int(UPGRADE_RESULT_SUCCESS));
        QVERIFY(watch.m_bSeen);
        QVERIFY(!watch.m_bClosedByTest);
        QVERIFY(CWholeProgram::WaitFor([&] { return watch.m_box.isNull() || !watch.m_box->isVisible(); }, 2000));
    }

    void aDropInABatchOfFourResumesAndItsMessageCloses()
    {
        SetMessageBoxHandler(m_realBox);  // the real box, to see it close
        CModalWatch watch;
        qApp->installEventFilter(&watch);
        RunBatch({40, 41, 42, 43});
        qApp->removeEventFilter(&watch);
        QCOMPARE(Result(40), int(UPGRADE_RESULT_SUCCESS));
        for (int host : {41, 42, 43})
            QCOMPARE(Result(host), int(UPGRADE_RESULT_SUCCESS));
        QVERIFY(watch.m_bSeen);
        QVERIFY(!watch.m_bClosedByTest);
        QVERIFY(CWholeProgram::WaitFor([&] { return watch.m_box.isNull() || !watch.m_box->isVisible(); }, 2000));
    }

    // The device list is shown: no message, and the device resumes all the same.
    void aDropWhileAnotherPageIsShownResumesWithoutAMessage()
    {
        m_program.Frame()->SwitchView(MAINVIEW_SEARCH);
        RunBatch({50});
        QCOMPARE(Result(50), int(UPGRADE_RESULT_SUCCESS));
        QVERIFY(m_boxes.empty());
    }

    void aTimedOutDeviceIsNotStartedAgainWhenItReturns()
    {
        RunBatch({60});
        QCOMPARE(Result(60), int(UPGRADE_RESULT_TIMEOUT));
        // Back when it answers a login again; its reconnect report comes at that moment.
        QVERIFY(CWholeProgram::WaitFor(
            [] {
                int error = 0;
                const KW_HANDLE login =
                    CDeviceSdk::Net().Login(Ip(60).toUtf8().constData(), 37777, "admin", "admin", nullptr, &error);
                if (login != 0)
                    CDeviceSdk::Net().Logout(login);
                return login != 0;
            },
            20000));
        CWholeProgram::Pump(500);
        QVERIFY(HasResultButton(60));
        QCOMPARE(Result(60), int(UPGRADE_RESULT_TIMEOUT));
        QCOMPARE(Task(60).nState, int(UPGRADE_FINISHED));
        QVERIFY(!m_logic->IsUpgrading());
        QCOMPARE(m_logic->InFlight(), 0);
    }

    void aRowUpgradedAfterAStopRunsAlone()
    {
        const std::vector<int> hosts = {70, 71, 72, 73, 74};
        StartBatch(hosts);
        QVERIFY(CWholeProgram::WaitFor(
            [&] {
                return Task(70).bDevicePhase && Task(72).bDevicePhase &&
                       Task(71).nTransferState == TRANSFER_SENDING;
            },
            20000));
        m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_BATCH);  // the question is answered OK
        QVERIFY(CWholeProgram::WaitFor([&] { return !m_logic->IsUpgrading(); }, 20000));
        const struct {
            int host;
            const char* note;
        } expected[] = {
            {70, "Cannot stop the upgrade"}, {71, "Stop upgrading"},   {72, "Cannot stop the upgrade"},
            {73, "Cancel Operation"},     {74, "Cancel Operation"},
        };
        for (const auto& e : expected) {
            QCOMPARE(Result(e.host), int(UPGRADE_RESULT_CANCELLED));
            QCOMPARE(Note(e.host), QString(e.note));
            QCOMPARE(Task(e.host).nState, int(UPGRADE_FINISHED));
        }
        QCOMPARE(m_logic->InFlight(), 0);

        // One row's Upgrade: only that device runs.
        const int row = Row(73);
        m_page->GetListCtrl()->SetItemText(row, CUpgradeEventImp::COL_PATH, m_firmware.toStdWString().c_str());
        m_page->OnButton(CUpgradeEventImp::ID_ROW_UPGRADE, row);
        QVERIFY(m_logic->IsUpgrading());
        QCOMPARE(m_logic->InFlight(), 1);
        for (int host : {70, 71, 72, 74}) {
            QCOMPARE(Task(host).nState, int(UPGRADE_FINISHED));
            QCOMPARE(Task(host).bInFlight, 0);
            QCOMPARE(Result(host), int(UPGRADE_RESULT_CANCELLED));
        }
        m_logic->Stop();
        QVERIFY(CWholeProgram::WaitFor([&] { return !m_logic->IsUpgrading(); }, 20000));
    }

    void cleanupTestCase() { QVERIFY(m_program.Close()); }

private:
    int Row(int host) const
    {
        CVXListCtrl* list = m_page->GetListCtrl();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (Cell(row, CUpgradeEventImp::COL_IP) == Ip(host))
                return row;
        return -1;
    }
    QString Cell(int row, int col) const
    {
        wchar_t text[300] = {};
        m_page->GetListCtrl()->GetItemText(row, col, text, 299);
        return QString::fromWCharArray(text);
    }
    // The row's result button is up (not removed for a restart).
    bool HasResultButton(int host) const
    {
        auto* list = dynamic_cast<CVXQTListCtrl*>(m_page->GetListCtrl());
        CVXQTButton* button = list ? list->RowButton(Row(host), CUpgradeEventImp::ID_ROW_RESULT) : nullptr;
        return button && !button->isHidden();
    }
    QString Note(int host) const { return Cell(Row(host), CUpgradeEventImp::COL_NOTE); }
    int Result(int host) const { return int(m_page->GetListCtrl()->GetItemData(Row(host))); }
    CUpgradeTaskInfo Task(int host) const
    {
        CUpgradeTaskInfo task;
        const int row = Row(host);
        // The last task of the row: a row started again has a new one.
        m_logic->VisitTasks([&](int, const CUpgradeTaskInfo& t) {
            if (t.nRow == row)
                task = t;
            return true;
        });
        return task;
    }
    void StartBatch(const std::vector<int>& hosts)
    {
        CVXListCtrl* list = m_page->GetListCtrl();
        list->SetAllCheck(0);
        for (int host : hosts)
            list->SetCheck(Row(host), 1);
        m_page->StartBatch(m_firmware.toStdString());
    }
    void RunBatch(const std::vector<int>& hosts, const std::function<void()>& sample = {})
    {
        StartBatch(hosts);
        const bool ended = CWholeProgram::WaitFor(
            [&] {
                if (sample)
                    sample();
                return !m_logic->IsUpgrading();
            },
            30000);
        QVERIFY2(ended, "the batch did not end");
    }

    CWholeProgram m_program;
    QTemporaryDir m_dir;
    QString m_firmware;
    std::shared_ptr<CUpgradeEventImp> m_page;
    std::shared_ptr<CUpgradeUILogic> m_logic;
    std::vector<Box> m_boxes;
    MessageBoxHandler m_realBox;
};

QTEST_MAIN(UpgradeFrameTest)
#include "UpgradeFrameTest.moc"
