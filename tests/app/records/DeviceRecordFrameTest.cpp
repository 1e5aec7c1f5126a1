// What the program knows of a device after the device itself has changed, in the real program on
// a fleet of its own: a new address set from the search view (row command and batches, static
// and DHCP), a device added by hand that another tool moved, and a password set on the
// system-configuration page and then used by the Upgrade page without a new search.
#include "tests/app/WholeProgram.h"

#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CLoginDevEventImp.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "Main/device/RecordText.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CModifyPasswordDlg.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "SysConfig/ConfigTypes.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXControls.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/ListNotify.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSpeed = 50;
// Written into the fleet file as the starting values. They differ from the new pair, so a record
// that was not updated fails the comparison.
const char kFleetMask[] = "255.255.255.0";
const char kFleetGateway[] = "10.8.0.1";
// What the address changes set instead.
const char kNewMask[] = "255.255.0.0";
const char kNewGateway[] = "10.8.0.254";

// Single change, consecutive and same-address batches, a batch with a device that refuses,
// DHCP, a device added by hand and one whose password is changed: 10.8.0.<host>.
const int kHosts[] = {10, 11, 12, 13, 14, 15, 16, 17, 20, 30, 40};
// Refuses both the login and the login-free address change.
const int kRefusingHost = 16;

std::string Ip(int host)
{
    return "10.8.0." + std::to_string(host);
}

// The last byte is the host in two lower-case hex digits: host 30 gives 3c:ef:8c:80:00:1e.
// DevicesAt and Cell bring the program's text to lower case before they compare with it.
std::string Mac(int host)
{
    char text[32];
    std::snprintf(text, sizeof text, "3c:ef:8c:80:00:%02x", host);
    return text;
}

// One device per entry of kHosts, all with the same account. The last placeholder adds the faults
// for the refusing host and is empty for the others.
QString FleetJson()
{
    QStringList rows;
    for (int host : kHosts)
        rows << QString("{\"ip\":\"%1\",\"mask\":\"%2\",\"gateway\":\"%3\",\"mac\":\"%4\",\"type\":\"ZEL\","
                        "\"model\":\"ZEL-X300\",\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"}],"
                        "\"upgradeMs\":2000,\"rebootMs\":2000%5}")
                    .arg(QString::fromStdString(Ip(host)), kFleetMask, kFleetGateway,
                         QString::fromStdString(Mac(host)),
                         host == kRefusingHost ? ",\"faults\":{\"loginError\":1,\"refuse\":[204]}" : "");
    return "{\"devices\":[\n" + rows.join(",\n") + "\n]}\n";
}

// start is borrowed, not copied, so the caller's text must live until ChangeAddresses has been
// entered and has made its own string.
struct AddressChange {
    const char* start;  // empty: DHCP
    bool sameIp;
};

}  // namespace

// Every test works on hosts of its own, because a changed address or password stays changed for
// the rest of the run: 10 to 14 for static changes, 15 to 17 for the refusal, 20 for DHCP, 30 for
// the device added by hand and 40 for the password. ChangeAddresses drives the real dialog;
// DevicesAt then reads the model, and SearchRow, UpgradeRow and TreeHas read the three views.
class DeviceRecordFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString fleet = m_dir.filePath("fleet.json");
        // The fleet file must exist before Start, which is given its path.
        QVERIFY(CWholeProgram::WriteFile(fleet, FleetJson().toUtf8()));
        m_firmware = m_dir.filePath("ZEL_2.600.0.R.bin");
        QVERIFY(CWholeProgram::WriteFirmwareImage(m_firmware));

        QString error;
        WholeProgramOptions options;
        options.fleetFile = fleet;
        options.nSpeed = kSpeed;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        m_view = m_program.Frame()->GetSearchDevEventImp();
        m_upgrade = m_program.Frame()->GetUpgradeEventImp();
        m_sys = m_program.Frame()->GetSysConfigEventImp();
        m_model = m_program.Frame()->GetDeviceListUILogic();
        QVERIFY(m_view && m_upgrade && m_sys && m_model);
        m_tree = dynamic_cast<QTreeWidget*>(m_sys->GetSysTree()->GetTreeCtrl());
        QVERIFY(m_tree);
        // The fleet's account, as the user sets it in the settings, then a new search.
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";
        // The search from program start may still be running with the old account, so it has to
        // end before the refresh that uses the new one.
        QVERIFY(CWholeProgram::WaitFor([&] { return !m_model->IsSearching(); }, 20000));
        QVERIFY(SearchAgain());
        // Message boxes are answered with 1 at once and not shown, since nobody is there to close
        // them. The previous handler is kept for cleanupTestCase.
        m_realBox = SetMessageBoxHandler([](const wchar_t*, const wchar_t*, void*, int, char*) { return 1; });
    }

    void cleanupTestCase()
    {
        SetMessageBoxHandler(m_realBox);
        QVERIFY(m_program.Close());
    }

    // A static change moves the device's record, its row (with the success mark) and, once
    // they are filled again, the Upgrade page's rows and the configuration tree.
    void aStaticChangeShowsTheNewAddressEverywhere_data()
    {
        QTest::addColumn<QList<int>>("hosts");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("sameIp");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("row command") << QList<int>{10} << "10.8.1.10" << false << QStringList{"10.8.1.10"};
        QTest::newRow("consecutive batch") << QList<int>{11, 12} << "10.8.1.21" << false
                                           << QStringList{"10.8.1.21", "10.8.1.22"};
        QTest::newRow("same-address batch") << QList<int>{13, 14} << "10.8.1.30" << true
                                            << QStringList{"10.8.1.30", "10.8.1.30"};
    }
    void aStaticChangeShowsTheNewAddressEverywhere()
    {
        QFETCH(QList<int>, hosts);
        QFETCH(QString, start);
        QFETCH(bool, sameIp);
        QFETCH(QStringList, expected);
        // A batch gives its addresses in row order.
        std::sort(hosts.begin(), hosts.end(),
                  [this](int a, int b) { return SearchRow(Ip(a), Mac(a)) < SearchRow(Ip(b), Mac(b)); });
        // Held in a variable because the struct passed on the next line keeps just a pointer into
        // it.
        const QByteArray startText = start.toLatin1();
        QVERIFY(ChangeAddresses(hosts, {startText.constData(), sameIp}));

        for (int i = 0; i < hosts.size(); ++i) {
            const std::string mac = Mac(hosts[i]);
            const std::string ip = expected[i].toStdString();
            QVERIFY2(!DevicesAt(Ip(hosts[i]), mac).size(), "no record keeps the old address");
            const DEVICE_LIST at = DevicesAt(ip, mac);
            QCOMPARE(int(at.size()), 1);
            QCOMPARE(FieldText(at[0]->stSearchInfo.szSubmask), std::string(kNewMask));
            QCOMPARE(FieldText(at[0]->stSearchInfo.szGateway), std::string(kNewGateway));
            const int row = SearchRow(ip, mac);
            QVERIFY2(row >= 0, ip.c_str());
            QVERIFY(HasSuccessMark(row));
            // The row has moved, not been doubled: nothing is left under the old address.
            QVERIFY(SearchRow(Ip(hosts[i]), mac) < 0);
        }

        // Both pages are filled again by their filters here; the waits below allow for rows that
        // arrive after the call returns.
        QVERIFY(m_upgrade->ApplyFilter());
        QVERIFY(m_sys->GetSysTree());
        m_sys->ApplyFilter("");
        for (int i = 0; i < hosts.size(); ++i) {
            const std::string mac = Mac(hosts[i]);
            const QString ip = expected[i];
            QVERIFY2(CWholeProgram::WaitFor([&] { return UpgradeRow(ip.toStdString(), mac) >= 0; }), qPrintable(ip));
            QVERIFY(UpgradeRow(Ip(hosts[i]), mac) < 0);
            QVERIFY2(CWholeProgram::WaitFor([&] { return TreeHas(ip); }), qPrintable(ip));
            QVERIFY(!TreeHas(QString::fromStdString(Ip(hosts[i]))));
        }
    }

    // A device that refuses keeps its address, its record and no success mark; the others of
    // the batch take theirs.
    void aDeviceThatRefusesInABatchKeepsItsAddress()
    {
        // Which of the two willing devices gets which address depends on the row order, so the
        // checks below ask only that they left their old address and are listed once.
        QList<int> hosts{15, kRefusingHost, 17};
        QVERIFY(ChangeAddresses(hosts, {"10.8.1.40", false}));
        QCOMPARE(int(DevicesAt(Ip(kRefusingHost), Mac(kRefusingHost)).size()), 1);
        const int row = SearchRow(Ip(kRefusingHost), Mac(kRefusingHost));
        QVERIFY(row >= 0);
        // A refusal also shows a result on the row. What sets it apart from success is the row's
        // item data, which HasSuccessMark reads.
        QVERIFY(HasResultMark(row));
        QVERIFY(!HasSuccessMark(row));
        for (int host : {15, 17}) {
            QVERIFY(DevicesAt(Ip(host), Mac(host)).empty());
            QVERIFY(SearchRow(Ip(host), Mac(host)) < 0);
            QCOMPARE(RowsOfMac(Mac(host)), 1);
        }
    }

    // The address a DHCP server gives is not known: the row keeps its address and its mark,
    // and the next search lists the device once, where it answers.
    void aDhcpChangeKeepsTheRowUntilTheNextSearch()
    {
        // The empty start address makes ChangeAddresses choose DHCP.
        QVERIFY(ChangeAddresses({20}, {"", false}));
        const int row = SearchRow(Ip(20), Mac(20));
        QVERIFY(row >= 0);
        QVERIFY(HasSuccessMark(row));
        QVERIFY(SearchAgain());
        QCOMPARE(RowsOfMac(Mac(20)), 1);
        QVERIFY(SearchRow(Ip(20), Mac(20)) >= 0);
    }

    // A device added by hand is kept across searches; another tool moves it, and the next
    // search lists it once, at its new address, still as added by hand with its own login.
    void aHandAddedDeviceIsListedWhereItAnswersAfterItMoved()
    {
        // The search has already listed host 30, and adding a listed address by hand is refused.
        // The device is taken out of the list first so that the add can go through.
        m_model->RemoveDevicesByMac(QString::fromStdString(Mac(30)).toStdWString().c_str());
        m_model->RebuildDeviceList();
        QVERIFY(SearchRow(Ip(30), Mac(30)) < 0);
        auto login = m_program.Frame()->GetLoginDevEventImp();
        login->GetAddressField()->SetAddress(10, 8, 0, 30);
        login->GetUserField()->SetWindowTextW(L"admin");
        login->GetPasswordField()->SetWindowTextW(L"admin");
        login->GetPortField()->SetWindowTextW(L"37777");
        login->OnBtnOK();
        // Login and manual add are tracked by separate flags; both must be down before the list is
        // examined.
        QVERIFY(CWholeProgram::WaitFor([&] { return !login->IsLoggingIn() && !m_model->IsManualAdding(); }));
        QVERIFY(CWholeProgram::WaitFor([&] { return SearchRow(Ip(30), Mac(30)) >= 0; }));
        // The record added by hand stands at the front of the list, and the lines below take it
        // from there too.
        QCOMPARE(m_model->GetDeviceList()->front()->bManualAdd, 1);

        // Another PC gives the device a new address.
        DEVICE_NET_INFO_EX record = m_model->GetDeviceList()->front()->stSearchInfo;
        // record is a copy, so these edits leave the program's own list alone. The program can
        // learn of the new address only from the next search.
        SetFieldText(record.szIP, std::string("10.8.2.30"));
        SetFieldText(record.szUserName, std::string("admin"));
        SetFieldText(record.szPassword, std::string("admin"));
        record.byDhcpEnable = 0;
        // Sent straight through the SDK, past the dialog and its logic, as a change made by some
        // other tool would be.
        QVERIFY(CDeviceSdk::Net().ModifyDevice(&record, 3000, nullptr, nullptr, nullptr));

        QVERIFY(SearchAgain());
        QCOMPARE(RowsOfMac(Mac(30)), 1);
        QVERIFY(SearchRow("10.8.2.30", Mac(30)) >= 0);
        const DEVICE_LIST at = DevicesAt("10.8.2.30", Mac(30));
        QCOMPARE(int(at.size()), 1);
        QCOMPARE(at[0]->bManualAdd, 1);
        // Finding the device at its new address is not enough: the record kept from the manual add
        // must not survive at the old one beside it.
        QVERIFY(DevicesAt(Ip(30), Mac(30)).empty());
        QCOMPARE(m_view->GetListCtrl()->GetItemCount(), int(std::size(kHosts)));
    }

    // The password set on the system-configuration page is the one the Upgrade page logs in with.
    void anUpgradeAfterAPasswordChangeLogsInWithTheNewPassword()
    {
        QVERIFY(SearchAgain());
        m_program.Frame()->SwitchView(MAINVIEW_SYSCONFIG);
        const QString ip = QString::fromStdString(Ip(40));
        QVERIFY(CWholeProgram::WaitFor([&] { return TreeHas(ip); }));
        CVXTreeCtrl* tree = m_sys->GetSysTree()->GetTreeCtrl();
        void* item = nullptr;
        // One pass clears every check and picks out the item of host 40, so that the configuration
        // runs on this device alone.
        for (void* i : m_sys->GetSysTree()->DeviceItems()) {
            tree->SetCheck(i, 0);
            wchar_t text[64] = {};
            tree->GetTreeItemText(i, text, 64);
            if (QString::fromWCharArray(text) == ip)
                item = i;
        }
        QVERIFY(item);
        tree->SetCheck(item, 1);
        CModifyPasswordDlg* dlg = m_sys->GetPasswordDlg().get();
        // Queued before StartConfig, so that the dialog is answered from the event loop once it
        // runs.
        QTimer::singleShot(0, [dlg] {
            dlg->Edit(CModifyPasswordDlg::ID_EDIT_OLD)->SetWindowTextW(L"admin");
            dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)->SetWindowTextW(L"Renewed55");
            dlg->Edit(CModifyPasswordDlg::ID_EDIT_CONFIRM)->SetWindowTextW(L"Renewed55");
            dlg->OnBtnOK();
        });
        m_sys->StartConfig(CONFIG_PASSWORD);
        QVERIFY(CWholeProgram::WaitFor([&] { return !m_sys->IsConfiguring(); }, 20000));
        // Without this check, a password change that failed would show up only later, as a
        // puzzling upgrade result.
        QCOMPARE(m_sys->GetConfigUILogic()->GetItemResult(m_sys->GetSysTree()->KeyOfItem(item)), 1);

        // A search at this point would defeat the test: the upgrade has to log in with what the
        // password change left in the device's record.
        m_program.Frame()->SwitchView(MAINVIEW_UPGRADE);
        CVXListCtrl* list = m_upgrade->GetListCtrl();
        const int row = UpgradeRow(Ip(40), Mac(40));
        QVERIFY(row >= 0);
        // Rows may already be checked on this page; clearing them keeps the batch to one device.
        list->SetAllCheck(0);
        list->SetCheck(row, 1);
        auto logic = m_upgrade->GetUpgradeUILogic();
        m_upgrade->StartBatch(m_firmware.toStdString());
        QVERIFY(CWholeProgram::WaitFor([&] { return !logic->IsUpgrading(); }, 30000));
        // After the batch the row's item data holds the upgrade result.
        QCOMPARE(int(list->GetItemData(row)), int(UPGRADE_RESULT_SUCCESS));
        // Stays -1 if no task belongs to the row, so a missing task fails the comparison below.
        int percent = -1;
        logic->VisitTasks([&](int, const CUpgradeTaskInfo& t) {
            if (t.nRow == row)
                percent = t.nLastPercent;
            return true;
        });
        QCOMPARE(percent, 100);
        m_program.Frame()->SwitchView(MAINVIEW_SEARCH);
    }

private:
    // Done when no search is running and the list has one row per entry of kHosts, 11 in all. A
    // device missing from the list or listed twice therefore makes it return false after the wait,
    // so call it only where the whole fleet should be listed.
    bool SearchAgain()
    {
        m_program.Frame()->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_REFRESH);
        return CWholeProgram::WaitFor(
            [&] {
                return !m_model->IsSearching() &&
                       m_view->GetListCtrl()->GetItemCount() == int(std::size(kHosts));
            },
            20000);
    }

    // Through the real modify-IP dialog, answered as soon as it runs.
    bool ChangeAddresses(const QList<int>& hosts, AddressChange change)
    {
        CVXListCtrl* list = m_view->GetListCtrl();
        // Checks left by an earlier test would pull their devices into this batch.
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetCheck(row, 0);
        // Hosts are looked up at their first address, so a host that has already moved is no
        // longer found here and cannot be used for a second change.
        for (int host : hosts)
            list->SetCheck(SearchRow(Ip(host), Mac(host)), 1);
        m_view->UpdateCheckedCount();
        auto dialog = m_view->GetModifyIPDlg();
        const std::string start = change.start;
        // The timer is set before the button handler is called, because that call runs the dialog
        // and returns after it is closed. The lambda holds its own copy of the start address.
        QTimer::singleShot(0, [dialog, start, change] {
            POINT none{0, 0};
            // SetCheck from code is followed by the click handler, called by hand, so the dialog
            // reacts as it would to a user's choice.
            if (start.empty()) {
                dialog->GetDHCPRadio()->SetCheck(1);
                dialog->RADIO_OnClicked(1, CModifyIPFileDlg::IDC_RADIO_DHCP, none);
            } else {
                dialog->GetStaticRadio()->SetCheck(1);
                dialog->RADIO_OnClicked(1, CModifyIPFileDlg::IDC_RADIO_STATIC, none);
                unsigned a, b, c, d;
                std::sscanf(start.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
                dialog->GetStartIPCtrl()->SetAddress(uchar(a), uchar(b), uchar(c), uchar(d));
                dialog->GetMaskCtrl()->SetAddress(255, 255, 0, 0);
                dialog->GetGatewayCtrl()->SetAddress(10, 8, 0, 254);
                // The dialog may have no such box; the option then stays as it is.
                if (dialog->GetSameIPBox())
                    dialog->GetSameIPBox()->SetCheck(change.sameIp ? 1 : 0);
            }
            dialog->OnBtnOK();
        });
        // A single host goes through the row's own command, which works on the row named in the
        // notification. Several hosts go through the batch button, which takes the checked rows.
        if (hosts.size() == 1) {
            VX_LISTNOTIFY record;
            record.iItem = SearchRow(Ip(hosts[0]), Mac(hosts[0]));
            m_view->OnDeviceRowClick(&record);
            m_view->OnBtnModifyIP();
        } else {
            m_view->OnBtnBatchModifyIP();
        }
        auto logic = m_view->GetModifyIPUILogic();
        // True means that the run has ended, not that every device accepted. The callers check
        // each device's outcome themselves.
        return CWholeProgram::WaitFor([&] { return !logic->IsModifying(); }, 20000);
    }

    // The address must match exactly. The MAC is brought to lower case first, because Mac() writes
    // it that way.
    DEVICE_LIST DevicesAt(const std::string& ip, const std::string& mac) const
    {
        DEVICE_LIST found;
        for (const DEVICE_INFO_PTR& dev : *m_model->GetDeviceList())
            if (FieldText(dev->stSearchInfo.szIP) == ip && LowerAscii(FieldText(dev->stSearchInfo.szMac)) == mac)
                found.push_back(dev);
        return found;
    }

    // The buffer starts zeroed and the list is told of one character less than it holds, which
    // leaves room for the terminator. Lower case lets a MAC cell match Mac(); addresses are not
    // affected.
    static std::string Cell(CVXListCtrl* list, int row, int col)
    {
        wchar_t text[128] = {};
        list->GetItemText(row, col, text, 127);
        return QString::fromWCharArray(text).toLower().toStdString();
    }
    // Address and MAC must both match, since devices can share an address. Returns -1 if no row
    // fits, which the tests also use to show that an old row is gone.
    int SearchRow(const std::string& ip, const std::string& mac) const
    {
        CVXListCtrl* list = m_view->GetListCtrl();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (Cell(list, row, CSearchDevEventImp::COL_IP) == ip && Cell(list, row, CSearchDevEventImp::COL_MAC) == mac)
                return row;
        return -1;
    }
    // Counts by MAC alone, so a row left behind at an old address shows up as a second one.
    int RowsOfMac(const std::string& mac) const
    {
        CVXListCtrl* list = m_view->GetListCtrl();
        int n = 0;
        for (int row = 0; row < list->GetItemCount(); ++row)
            n += Cell(list, row, CSearchDevEventImp::COL_MAC) == mac ? 1 : 0;
        return n;
    }
    // Same rule as SearchRow, on the Upgrade page's list with that page's own column numbers.
    int UpgradeRow(const std::string& ip, const std::string& mac) const
    {
        CVXListCtrl* list = m_upgrade->GetListCtrl();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (Cell(list, row, CUpgradeEventImp::COL_IP) == ip && Cell(list, row, CUpgradeEventImp::COL_MAC) == mac)
                return row;
        return -1;
    }
    bool HasResultMark(int row) const
    {
        auto* list = dynamic_cast<CVXQTListCtrl*>(m_view->GetListCtrl());
        CVXQTButton* button = list ? list->RowButton(row, CModifyIPUILogic::kResultButtonId) : nullptr;
        // isHidden tells whether the button itself was hidden, so the mark also counts while the
        // page around it is not on screen.
        return button && !button->isHidden();
    }
    // The mark is tested first, so an item data of 0 counts as success only on a row that shows a
    // result.
    bool HasSuccessMark(int row) const { return HasResultMark(row) && m_view->GetListCtrl()->GetItemData(row) == 0; }
    // Looks at every level of the tree but only at the address. When two devices share one, a
    // single match is enough.
    bool TreeHas(const QString& ip) const
    {
        return !m_tree->findItems(ip, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    }

    // Declared first and so destroyed last: the shared pointers below let go of the views and the
    // model before the program object is gone.
    CWholeProgram m_program;
    QTemporaryDir m_dir;
    QString m_firmware;
    std::shared_ptr<CSearchDevEventImp> m_view;
    std::shared_ptr<CUpgradeEventImp> m_upgrade;
    std::shared_ptr<CSysConfigEventImp> m_sys;
    std::shared_ptr<CDeviceListUILogic> m_model;
    QTreeWidget* m_tree = nullptr;
    MessageBoxHandler m_realBox;
};

QTEST_MAIN(DeviceRecordFrameTest)
#include "DeviceRecordFrameTest.moc"
