// The manual-add dialog with the login worker against the SDK stand-in.
#include "Main/CDeviceListUILogic.h"
#include "Main/CLoginDevEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/device/RecordText.h"
#include "Main/tests/searchview/SearchViewTests.h"

#include <QTest>

namespace {
std::shared_ptr<CLoginDevEventImp> Dialog()
{
    return Frame()->GetLoginDevEventImp();
}

// Puts all the values into the dialog without pressing OK, so a test can also change the fields
// while a login is running.
void Fill(uchar a, uchar b, uchar c, uchar d, const wchar_t* user, const wchar_t* password, const wchar_t* port)
{
    auto dialog = Dialog();
    dialog->GetAddressField()->SetAddress(a, b, c, d);
    dialog->GetUserField()->SetWindowTextW(user);
    dialog->GetPasswordField()->SetWindowTextW(password);
    dialog->GetPortField()->SetWindowTextW(port);
}

// Searches the stored device list, not the view's rows, and returns null when no record has the
// address.
DEVICE_INFO_PTR Find(const std::string& ip)
{
    for (const DEVICE_INFO_PTR& dev : *DeviceList()->GetDeviceList())
        if (FieldText(dev->stSearchInfo.szIP) == ip)
            return dev;
    return nullptr;
}

QString FieldTextOf(CVXEditCtrl* edit)
{
    wchar_t text[64] = {};
    edit->GetWindowTextW(text, 64);
    return QString::fromWCharArray(text);
}
} // namespace

// Each test presses OK on the frame's one dialog and then waits twice: for the login to end, and
// for the add that may follow it. Only after both waits can the device list be compared.
class TestManualAdd : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Devices added by hand survive searches: take them away first.
        for (const wchar_t* mac : {L"3c:ef:8c:30:02:05", L"3c:ef:8c:30:02:06"})
            DeviceList()->RemoveDevicesByMac(mac);
        DeviceList()->RebuildDeviceList();
        QVERIFY(SearchAgain());
        QVERIFY(WaitFor([] { return !Dialog()->IsLoggingIn(); }));
    }

    // The column "last" is the final octet of 10.2.0.x. Device 5 accepts admin/admin and device 6
    // accepts installer_admin with its own password. The "unknown user" row gives device 6 its
    // right password with the wrong name, so only the name can be the cause of the refusal. Device
    // 7 must be refused for its type, with a message other than the login failure.
    void rightAndWrongCredentials_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("right") << 5 << "admin" << "admin" << true << "";
        // User name and password of 15 bytes each travel whole.
        QTest::newRow("right, 15 bytes each") << 6 << "installer_admin" << "Abcdefghij12345" << true << "";
        QTest::newRow("wrong password") << 5 << "admin" << "nimda" << false << "Login Failed";
        QTest::newRow("unknown user") << 6 << "admin" << "Abcdefghij12345" << false << "Login Failed";
        QTest::newRow("another maker's device") << 7 << "admin" << "admin" << false << "Device type is not ZEL.";
    }
    void rightAndWrongCredentials()
    {
        QFETCH(int, last);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, added);
        QFETCH(QString, message);
        const std::string ip = "10.2.0." + std::to_string(last);
        Fill(10, 2, 0, static_cast<uchar>(last), user.toStdWString().c_str(), password.toStdWString().c_str(),
             L"37777");
        ClearBoxes();
        Dialog()->OnBtnOK();
        // OnBtnOK only starts the login, so the dialog must still be busy when it returns.
        QVERIFY(Dialog()->IsLoggingIn());
        QVERIFY(WaitFor([] { return !Dialog()->IsLoggingIn(); }));
        // The end of the login is not yet the end of the add; the record is looked up only when
        // the device list is idle as well.
        QVERIFY(WaitIdle());
        DEVICE_INFO_PTR dev = Find(ip);
        QCOMPARE(bool(dev), added);
        if (added) {
            QCOMPARE(dev->bManualAdd, 1);
            QCOMPARE(QString::fromStdString(FieldText(dev->szUserName)), user);
            QCOMPARE(QString::fromStdString(FieldText(dev->szPassword)), password);
            // At the head of the list and of the view.
            QCOMPARE(FieldText(DeviceList()->GetDeviceList()->front()->stSearchInfo.szIP), ip);
            QCOMPARE(ListIPs().front(), ip);
            QVERIFY(Boxes().empty());
            std::string u, p;
            // The dialog must also hand out the pair that was just accepted, uncut.
            Dialog()->GetUserPassword(u, p);
            QCOMPARE(QString::fromStdString(u), user);
            QCOMPARE(QString::fromStdString(p), password);
        } else {
            QVERIFY(HasBox(message.toStdWString()));
        }
    }

    void secondAddWhileOneRunsIsRefused()
    {
        Fill(10, 2, 0, 5, L"admin", L"admin", L"37777");
        ClearBoxes();
        Dialog()->OnBtnOK();
        QVERIFY(Dialog()->IsLoggingIn());
        // The second attempt's values must not reach the first one's device.
        Fill(10, 2, 0, 6, L"installer_admin", L"Abcdefghij12345", L"37777");
        Dialog()->OnBtnOK();
        QVERIFY(HasBox(L"Adding the device, please wait..."));
        QVERIFY(WaitFor([] { return !Dialog()->IsLoggingIn(); }));
        QVERIFY(WaitIdle());
        DEVICE_INFO_PTR dev = Find("10.2.0.5");
        QVERIFY(dev);
        QCOMPARE(FieldText(dev->szUserName), std::string("admin"));
        QCOMPARE(FieldText(dev->szPassword), std::string("admin"));
        QVERIFY(!Find("10.2.0.6"));
    }

    // The duplicate check comes before the login: the box is there as soon as OnBtnOK returns, and
    // no login has been started.
    void okChecksTheAddressFirst()
    {
        ClearBoxes();
        // 10.1.0.10 is listed already.
        Fill(10, 1, 0, 10, L"admin", L"admin", L"37777");
        Dialog()->OnBtnOK();
        QVERIFY(HasBox(L"A device with this IP address is already in the list."));
        QVERIFY(!Dialog()->IsLoggingIn());
    }

    // "field" is an index into the array in fieldsAreNormalised: 0 port, 1 user, 2 password. A
    // port above 65535 becomes 65535, one with a letter becomes 0, and an emptied one stays empty.
    // User and password keep at most 15 bytes, cut between characters: six characters of three
    // bytes are 18 bytes, so five of them, exactly 15 bytes, remain.
    void fieldsAreNormalised_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("port, leading zeros") << 0 << "007" << "7";
        QTest::newRow("port above range") << 0 << "70000" << "65535";
        QTest::newRow("port of six digits") << 0 << "123456" << "65535";
        QTest::newRow("port with a letter") << 0 << "12a" << "0";
        QTest::newRow("port cleared") << 0 << "" << "";
        QTest::newRow("user of 15 bytes") << 1 << "abcdefghijklmno" << "abcdefghijklmno";
        QTest::newRow("user of 16 bytes") << 1 << "abcdefghijklmnop" << "abcdefghijklmno";
        QTest::newRow("three-byte characters") << 1 << QString::fromUtf8("你好你好你好") << QString::fromUtf8("你好你好你");
        QTest::newRow("password of 16 bytes") << 2 << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNO";
    }
    void fieldsAreNormalised()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        CVXEditCtrl* edits[] = {Dialog()->GetPortField(), Dialog()->GetUserField(), Dialog()->GetPasswordField()};
        // Setting the text is enough to have it corrected; the field is read back with no OK or
        // other call in between.
        edits[field]->SetWindowTextW(typed.toStdWString().c_str());
        QCOMPARE(FieldTextOf(edits[field]), kept);
    }
};
SEARCHVIEW_TEST(TestManualAdd, 3);

#include "TestManualAdd.moc"
