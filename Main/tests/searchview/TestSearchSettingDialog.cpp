// The search-method dialog's checks and what it stores.
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CSearchSettingEventImp.h"
#include "Main/CUserSearchSettingEventImp.h"
#include "persist/UIConfig.h"
#include "runtime/IPAddress.h"
#include "Main/tests/searchview/SearchViewTests.h"

#include <QTest>

namespace {
// A dialog of its own, made as the main frame makes its one.
CUserSearchSettingEventImp* Dialog()
{
    // Made on the first call, when the frame must already exist, and kept for all tests of the
    // class. What one test types is therefore still there for the next unless it is put back.
    static std::shared_ptr<CUserSearchSettingEventImp> dialog =
        CUserSearchSettingEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp>(Frame()));
    return dialog.get();
}

void SetAddress(int id, const char* text)
{
    Dialog()->GetAddress(id)->SetAddress(static_cast<ULONG>(IPTextToSortKey(text)));
}
} // namespace

// The tests work on one shared dialog and on the global settings, and OK starts a real search.
// Each test that presses OK therefore saves the settings it changes, stops the search, restores
// them and cancels the dialog.
class TestSearchSettingDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(Dialog()); }

    void okChecksAndStores_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("count");
        QTest::newRow("one address") << true << "10.1.0.10" << "10.1.0.10" << "admin" << "admin" << "" << 1;
        QTest::newRow("1000 addresses") << true << "192.168.1.1" << "192.168.4.232" << "admin" << "admin" << ""
                                        << 1000;
        QTest::newRow("1001 addresses") << true << "192.168.1.1" << "192.168.4.233" << "admin" << "admin"
                                        << "IP Range is too large!" << 0;
        QTest::newRow("end before start") << true << "10.1.0.9" << "10.1.0.1" << "admin" << "admin"
                                          << "IP Range is not valid!" << 0;
        QTest::newRow("across the sign bit") << true << "127.255.255.250" << "128.0.0.5" << "admin" << "admin" << ""
                                             << 12;
        // With the range off the addresses are not checked, but the count is still worked out and
        // handed on: 1 - 9 + 1 = -7.
        QTest::newRow("range unchecked: not checked") << false << "10.1.0.9" << "10.1.0.1" << "admin" << "admin"
                                                      << "" << -7;
        // The name may hold '_' but no blank or hyphen, and the password not even '_'. The range
        // in these rows is valid, so the text is the only thing to refuse.
        QTest::newRow("user with a blank") << true << "10.1.0.1" << "10.1.0.40" << "ad min" << "admin"
                                           << "The user name may contain only digits, letters and '_'." << 0;
        QTest::newRow("user with a hyphen") << true << "10.1.0.1" << "10.1.0.40" << "ad-min" << "admin"
                                            << "The user name may contain only digits, letters and '_'." << 0;
        QTest::newRow("password with '_'") << true << "10.1.0.1" << "10.1.0.40" << "admin" << "ad_min"
                                           << "The password may contain only digits and letters." << 0;
        QTest::newRow("empty user and password") << true << "10.1.0.1" << "10.1.0.40" << "" << "" << "" << 40;
    }
    void okChecksAndStores()
    {
        QFETCH(bool, range);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(int, count);
        QVERIFY(WaitIdle());
        // Copies of all the settings that OK may write; the refused rows are compared with them,
        // and they are put back at the end.
        const std::wstring savedUser = g_UIConfig.User;
        const std::wstring savedPassword = g_UIConfig.Password;
        const std::wstring savedStart = g_UIConfig.SearchIpS;
        const std::wstring savedEnd = g_UIConfig.SearchIpE;
        const bool savedRange = g_UIConfig.SearchByIp;
        // Marks the view's parameters with a count of -1, which no row expects, so that a refused
        // OK can be told from one that handed something over.
        SearchView()->SetSearchParam(2, -1, "unchanged");

        Dialog()->GetCheckBox(CUserSearchSettingEventImp::IDC_BROADCAST)->SetCheck(0);
        Dialog()->GetCheckBox(CUserSearchSettingEventImp::IDC_RANGE)->SetCheck(range ? 1 : 0);
        SetAddress(CUserSearchSettingEventImp::IDC_START_IP, start.toStdString().c_str());
        SetAddress(CUserSearchSettingEventImp::IDC_END_IP, end.toStdString().c_str());
        Dialog()->GetUserEdit()->SetWindowTextW(user.toStdWString().c_str());
        Dialog()->GetPasswordEdit()->SetWindowTextW(password.toStdWString().c_str());
        ClearBoxes();
        Dialog()->OnBtnOK();

        int type = 0, got = 0;
        std::string first;
        SearchView()->GetSearchParam(&type, &got, &first);
        if (message.isEmpty()) {
            QVERIFY(Boxes().empty());
            QCOMPARE(got, count);
            // Broadcast is off in every row, so the type is 2 with the range checked and 0 with
            // neither box checked.
            QCOMPARE(type, range ? 2 : 0);
            QCOMPARE(QString::fromStdString(first), start);
            QCOMPARE(g_UIConfig.SearchByIp, range);
            QCOMPARE(QString::fromStdWString(g_UIConfig.User), user);
            // The end address is stored only together with a chosen range; otherwise the setting
            // keeps its former value.
            if (range)
                QCOMPARE(QString::fromStdWString(g_UIConfig.SearchIpE), end);
            else
                QCOMPARE(g_UIConfig.SearchIpE, savedEnd);
        } else {
            // One box only: the dialog stops at the first thing it refuses.
            QCOMPARE(Boxes().size(), size_t(1));
            QCOMPARE(QString::fromStdWString(Boxes()[0].text), message);
            // Nothing stored, nothing handed to the view.
            QCOMPARE(got, -1);
            QCOMPARE(g_UIConfig.User, savedUser);
            QCOMPARE(g_UIConfig.SearchIpS, savedStart);
            QCOMPARE(g_UIConfig.SearchIpE, savedEnd);
        }
        QVERIFY(WaitIdle());
        if (message.isEmpty() && !range) {
            // Neither kind of search chosen: the search that started finds nothing.
            int found = 0;
            // Devices added by hand stay in the list across searches, so only the others are
            // counted.
            for (const auto& dev : *DeviceList()->GetDeviceList())
                found += dev->bManualAdd ? 0 : 1;
            QCOMPARE(found, 0);
        }
        DeviceList()->StopSearch(0);
        QVERIFY(WaitIdle());
        // The settings go back before the cancel, because cancelling fills the dialog from them.
        // In the other order the shared dialog would keep this row's values.
        g_UIConfig.User = savedUser;
        g_UIConfig.Password = savedPassword;
        g_UIConfig.SearchIpS = savedStart;
        g_UIConfig.SearchIpE = savedEnd;
        g_UIConfig.SearchByIp = savedRange;
        Dialog()->Dlg_OnCancel();
    }

    // Each character becomes two hexadecimal digits of its code: 'A' is 41, 'b' is 62, '1' is 31
    // and '2' is 32, so "Ab12" is stored as 41623132.
    void passwordIsStoredAsHexadecimalText()
    {
        QVERIFY(WaitIdle());
        const std::wstring savedPassword = g_UIConfig.Password;
        const bool savedRange = g_UIConfig.SearchByIp;
        // With the range off, whatever addresses the shared dialog holds cannot make OK refuse.
        Dialog()->GetCheckBox(CUserSearchSettingEventImp::IDC_RANGE)->SetCheck(0);
        Dialog()->GetPasswordEdit()->SetWindowTextW(L"Ab12");
        Dialog()->OnBtnOK();
        QCOMPARE(QString::fromStdWString(g_UIConfig.Password), QString("41623132"));
        QVERIFY(WaitIdle());
        DeviceList()->StopSearch(0);
        QVERIFY(WaitIdle());
        g_UIConfig.Password = savedPassword;
        // OK also stored the unchecked range, so this setting has to be restored along with the
        // password.
        g_UIConfig.SearchByIp = savedRange;
        Dialog()->Dlg_OnCancel();
    }

    void cancelPutsTheStoredSettingsBack()
    {
        Dialog()->GetUserEdit()->SetWindowTextW(L"typed");
        SetAddress(CUserSearchSettingEventImp::IDC_START_IP, "1.2.3.4");
        // Key 27 takes the cancel path through the dialog's key handler, not through a direct
        // call.
        Dialog()->OnDlgKeyDown(0, 27);
        wchar_t text[64] = {};
        Dialog()->GetUserEdit()->GetWindowTextW(text, 64);
        QCOMPARE(QString::fromWCharArray(text), QString::fromStdWString(g_UIConfig.User));
        ULONG address = 0;
        Dialog()->GetAddress(CUserSearchSettingEventImp::IDC_START_IP)->GetAddress(address);
        QCOMPARE(address, static_cast<ULONG>(IPTextToSortKey("10.1.0.1")));
    }
};
SEARCHVIEW_TEST(TestSearchSettingDialog, 4);

// The older dialog without credentials, owned by the search view.
class TestOlderSearchSettingDialog : public QObject {
    Q_OBJECT
private slots:
    void refusedRangePutsBoxesAndAddressesBack_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("too large") << "10.1.4.0" << "IP Range is too large!";
        QTest::newRow("end before start") << "10.0.255.255" << "IP Range is not valid!";
    }
    void refusedRangePutsBoxesAndAddressesBack()
    {
        QFETCH(QString, end);
        QFETCH(QString, message);
        QVERIFY(WaitIdle());
        // A new dialog for each row, so nothing typed in one row reaches the next.
        auto dialog = CSearchSettingEventImp::CreateInstance(SearchView());
        QVERIFY(dialog->GetDialog());
        dialog->GetCheckBox(CSearchSettingEventImp::IDC_BROADCAST)->SetCheck(1);
        dialog->GetCheckBox(CSearchSettingEventImp::IDC_RANGE)->SetCheck(1);
        dialog->GetAddress(CSearchSettingEventImp::IDC_START_IP)->SetAddress(IPTextToSortKey("10.1.0.1"));
        dialog->GetAddress(CSearchSettingEventImp::IDC_END_IP)->SetAddress(IPTextToSortKey(end.toStdString()));
        ClearBoxes();
        dialog->OnBtnOK();
        QCOMPARE(Boxes().size(), size_t(1));
        QCOMPARE(QString::fromStdWString(Boxes()[0].text), message);
        QCOMPARE(QString::fromStdWString(Boxes()[0].title), QString("Error"));
        // Starts at a value that is neither checked nor unchecked, so the comparison can pass only
        // if GetCheck has written it.
        int broadcast = -1;
        dialog->GetCheckBox(CSearchSettingEventImp::IDC_BROADCAST)->GetCheck(&broadcast);
        // Unlike the newer dialog, which is only checked for storing nothing, this one must drop
        // the input on a refusal and show the stored settings again.
        QCOMPARE(broadcast, g_UIConfig.SearchBoadcast ? 1 : 0);
        ULONG address = 0;
        dialog->GetAddress(CSearchSettingEventImp::IDC_END_IP)->GetAddress(address);
        QCOMPARE(address, static_cast<ULONG>(IPTextToSortKey(QString::fromStdWString(g_UIConfig.SearchIpE).toStdString())));
    }

    // Follows an accepted range all the way: the dialog closes the count at 40, the view takes
    // type, count and start, and the search that OK starts lists the four devices in that range.
    void okHandsTheRangeToTheView()
    {
        QVERIFY(WaitIdle());
        auto dialog = CSearchSettingEventImp::CreateInstance(SearchView());
        dialog->GetCheckBox(CSearchSettingEventImp::IDC_BROADCAST)->SetCheck(0);
        dialog->GetCheckBox(CSearchSettingEventImp::IDC_RANGE)->SetCheck(1);
        dialog->GetAddress(CSearchSettingEventImp::IDC_START_IP)->SetAddress(IPTextToSortKey("10.1.0.1"));
        dialog->GetAddress(CSearchSettingEventImp::IDC_END_IP)->SetAddress(IPTextToSortKey("10.1.0.40"));
        ClearBoxes();
        dialog->OnBtnOK();
        QVERIFY(Boxes().empty());
        int type = 0, count = 0;
        std::string start;
        SearchView()->GetSearchParam(&type, &count, &start);
        QCOMPARE(type, 2);
        QCOMPARE(count, 40);
        QCOMPARE(start, std::string("10.1.0.1"));
        QVERIFY(WaitIdle());
        QCOMPARE(ListIPs().size(), size_t(4));
    }
};
SEARCHVIEW_TEST(TestOlderSearchSettingDialog, 5);

#include "TestSearchSettingDialog.moc"
