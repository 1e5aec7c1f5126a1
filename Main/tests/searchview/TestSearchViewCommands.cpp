// The search view's commands: export and import, the web page, details, and the refusal of a
// search range the search dialog would refuse.
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "Main/device/RecordText.h"
#include "Main/ShellOpenNotice.h"
#include "Main/WebLoginAddress.h"
#include "persist/UIConfig.h"
#include "persist/WorkbookFile.h"
#include "persist/tests/XlsxBuilder.h"
#include "platform/ShellOpen.h"
#include "Main/tests/searchview/SearchViewTests.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <map>
#include <tuple>

namespace {
// What the view shows of a device, by IP.
std::map<std::string, std::tuple<std::string, std::string, std::string, std::string>> ShownDevices()
{
    // Keyed by IP, so two rows with one address would count once. The tuple holds type, model, MAC
    // and version in that order; tests that read one part use its index, 1 for the model and 3 for
    // the version.
    std::map<std::string, std::tuple<std::string, std::string, std::string, std::string>> shown;
    for (int row = 0; row < QtList()->GetItemCount(); ++row) {
        auto cell = [row](int col) {
            wchar_t text[64] = {};
            QtList()->GetItemText(row, col, text, 64);
            return QString::fromWCharArray(text).toStdString();
        };
        shown[cell(CSearchDevEventImp::COL_IP)] = {cell(CSearchDevEventImp::COL_TYPE), cell(CSearchDevEventImp::COL_MODEL),
                                                   cell(CSearchDevEventImp::COL_MAC),
                                                   cell(CSearchDevEventImp::COL_VERSION)};
    }
    return shown;
}

// Imports the workbook at path through the view's Import command, with the message boxes cleared.
void ImportFrom(const std::string& path)
{
    // The chooser stands in for the file dialog: it fills in the path and returns true, as if the
    // user had confirmed.
    SearchView()->SetFileChooser([&path](bool, std::string& chosen) {
        chosen = path;
        return true;
    });
    ClearBoxes();
    SearchView()->OnBtnImport();
    // The chooser refers to this function's parameter, so it must not stay installed after the
    // return.
    SearchView()->SetFileChooser(nullptr);
}

// Goes the user's way: check every row, press Delete and answer the question with 1, which is OK.
// The loops are then drained so that the rows are gone before the caller counts them.
void RemoveAllDevices()
{
    CheckRows(ListIPs());
    SetQuestionAnswer(1);
    SearchView()->OnBtnDelete();
    DrainLoops();
}

// Closes the next modal dialog as soon as it runs.
void CloseNextModal()
{
    // Has to be called before the command that opens the dialog, since that command does not
    // return while the dialog is up; the timer fires inside the dialog's own loop. It fires once,
    // after 50 ms, and does nothing if no modal window is active then.
    QTimer::singleShot(50, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// The next handle the SDK stand-in gives out (handles count up).
KW_HANDLE ProbeHandle()
{
    // Logs in and straight out again, so each probe uses up one handle itself. Two probes in a row
    // differ by 1, and every login made between them adds 1 more.
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    const KW_HANDLE h = CDeviceSdk::Net().Login("10.1.0.10", 37777, "admin", "admin", &info, &error);
    CDeviceSdk::Net().Logout(h);
    return h;
}
} // namespace

// Keeps the addresses in the order they were opened, so a test can compare the number and the
// sequence as well as the text.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The tests press the view's commands and judge them by the recorded boxes, the list and the
// device records. File chooser and shell opener are replaced by lambdas that refer to locals of
// the test, so each test takes them out again before it ends.
class TestSearchViewCommands : public QObject {
    Q_OBJECT
private slots:
    // A fresh search before every test and data row restores the found devices that an earlier
    // test deleted.
    void init() { QVERIFY(SearchAgain()); }

    // Exports every row, empties the list and imports the file, so the devices compared at the end
    // can only have come from it. The file exists beforehand with 12 bytes; a size above 100 shows
    // that it was replaced.
    void exportThenImportGivesTheSameDevices()
    {
        QTemporaryDir dir;
        const std::string stem = dir.filePath("devices").toStdString();
        // An older file of that name is replaced.
        QFile old(QString::fromStdString(stem + ".xls"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        const auto before = ShownDevices();
        QCOMPARE(before.size(), size_t(4));
        std::vector<bool> saveModes;
        SearchView()->SetFileChooser([&](bool save, std::string& path) {
            saveModes.push_back(save);
            // For saving, the path is given without an extension and the export has to add ".xls"
            // itself; for opening, the full name is needed.
            path = stem;
            if (!save)
                path += ".xls";
            return true;
        });
        CheckRows(ListIPs());
        ClearBoxes();
        SearchView()->OnBtnExport();
        QVERIFY(HasBox(L"The device list was exported."));
        QVERIFY(QFile(QString::fromStdString(stem + ".xls")).size() > 100);

        RemoveAllDevices();
        QCOMPARE(ListIPs().size(), size_t(0));
        ClearBoxes();
        SearchView()->OnBtnImport();
        SearchView()->SetFileChooser(nullptr);
        QVERIFY(HasBox(L"Import device list completed."));
        QCOMPARE(ShownDevices(), before);
        // The chooser was asked exactly twice, first to save and then to open.
        QCOMPARE(saveModes, (std::vector<bool>{true, false}));
    }

    void importOfAnUnreadableFileSaysSo_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no workbook") << QByteArray("this is not a workbook") << true;
        QTest::newRow("missing file") << QByteArray() << false;
    }
    void importOfAnUnreadableFileSaysSo()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.xls");
        // The file object ends with this block, which writes the contents out and closes the file
        // before the import reads it.
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        const size_t rows = ListIPs().size();
        ImportFrom(path.toStdString());
        QVERIFY(HasBox(L"Failed to open file."));
        QVERIFY(!HasBox(L"Import device list completed."));
        QCOMPARE(ListIPs().size(), rows);
    }

    // The model literal is written in two pieces because 'C' is a hexadecimal digit and would
    // otherwise be read as part of the \xAE escape. The cleaning happens on display only, which is
    // why both the shown text and the record are compared.
    void deviceTextsAreShownWithoutControlCharacters()
    {
        // One imported device whose texts carry a right-to-left override, CR/LF, a tab and an
        // isolate; the list shows them without, the stored record keeps its bytes.
        const std::string model = "ZEL-\xE2\x80\xAE" "CPI";
        // Without CR, LF, tab and the three bytes of the isolate, "2.0", ".1" and nothing more are
        // left, which reads 2.0.1.
        const std::string version = "2.0\r\n.1\t\xE2\x81\xA6";
        QTemporaryDir dir;
        const std::string path = dir.filePath("hostile.xlsx").toStdString();
        CWorkbook book;
        CWorksheet* sheet = book.AddSheet("Sheet1");
        for (int col = 1; col <= 9; ++col)
            sheet->SetText(1, col, "h");
        // In column order: type, model, IP, port, MAC, a serial number text, version and two empty
        // cells. Row 1 is the header, so the device goes into row 2.
        const char* row[9] = {"ZEL", model.c_str(), "10.1.0.77", "37777", "3c:ef:8c:30:00:77", "SN", version.c_str(), "", ""};
        for (int col = 1; col <= 9; ++col)
            sheet->SetText(2, col, row[col - 1]);
        QVERIFY(WriteWorkbookFile(path, book));
        ImportFrom(path);
        QVERIFY(HasBox(L"Import device list completed."));
        const auto shown = ShownDevices();
        QVERIFY(shown.count("10.1.0.77"));
        QCOMPARE(QString::fromStdString(std::get<1>(shown.at("10.1.0.77"))), QString("ZEL-CPI"));
        QCOMPARE(QString::fromStdString(std::get<3>(shown.at("10.1.0.77"))), QString("2.0.1"));
        bool kept = false;
        for (const DEVICE_INFO_PTR& dev : *DeviceList()->GetDeviceList())
            if (FieldText(dev->stSearchInfo.szIP) == "10.1.0.77")
                kept = FieldText(dev->stSearchInfo.szDetailType) == model &&
                       FieldText(dev->stSearchInfo.szSoftwareVersion) == version;
        QVERIFY(kept);
    }

    // Row 1 is the header, so with a limit of 100,000 the loop writes 100,002 rows, of which
    // 100,001 count as devices. Only the third column, the IP, is filled. The whole file must be
    // refused, not cut at the limit, so the number of listed rows stays the same.
    void importOfMoreThanTheLimitSaysSoAndAddsNothing()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("many.xlsx").toStdString();
        CWorkbook book;
        CWorksheet* sheet = book.AddSheet("Sheet1");
        // The header and one device more than an import takes.
        for (int row = 1; row <= kMaxImportDeviceRows + 2; ++row)
            sheet->SetNumber(row, 3, row);
        QVERIFY(WriteWorkbookFile(path, book));
        const size_t rows = ListIPs().size();
        ImportFrom(path);
        QVERIFY(HasBox(L"The file has more than 100,000 device rows and was not imported."));
        QVERIFY(!HasBox(L"Import device list completed."));
        QCOMPARE(ListIPs().size(), rows);
    }

    void importOfAFileLargerThanTheLargestListSaysSoAndAddsNothing()
    {
        // One shared string more than the 900,009 cells of 100,001 rows of nine columns.
        QTemporaryDir dir;
        const std::string path = dir.filePath("large.xlsx").toStdString();
        // The sheet has a single cell; only the table of shared strings goes over its limit, by
        // one. The file is written as a stream from repeated pieces, so the test need not hold it
        // in memory as a workbook.
        QVERIFY(StreamXlsxFile(path,
                               RepeatChunks("<worksheet><sheetData>", 1,
                                            [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); },
                                            "</sheetData></worksheet>"),
                               RepeatChunks("<sst>", long(DeviceListReadLimits().maxSharedStrings) + 1,
                                            [](long) { return std::string("<si><t>10.1.0.1</t></si>"); }, "</sst>"),
                               1));
        const size_t rows = ListIPs().size();
        ImportFrom(path);
        QVERIFY(HasBox(L"The file is larger than a list of 100,000 device rows can be and was not imported."));
        // The size has a message of its own; the general one for unreadable files must not appear
        // as well.
        QVERIFY(!HasBox(L"Failed to open file."));
        QVERIFY(!HasBox(L"Import device list completed."));
        QCOMPARE(ListIPs().size(), rows);
    }

    void exportOverAReadOnlyFileSaysSoAndKeepsIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.xls");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's list");
        old.close();
        // Takes away the write permission for everybody after the contents are in place. The
        // export must notice this and leave the file alone.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        SearchView()->SetFileChooser([&](bool, std::string& chosen) {
            chosen = path.toStdString();
            return true;
        });
        CheckRows(ListIPs());
        ClearBoxes();
        SearchView()->OnBtnExport();
        SearchView()->SetFileChooser(nullptr);
        QVERIFY(HasBox(L"The file is read-only and was not replaced."));
        QVERIFY(!HasBox(L"Export device list succeed!"));
        // Read again from disk, so the comparison is with what the export left there.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the user's list"));
    }

    // The check for selected rows comes before the file question: the user must not be asked for a
    // name when there is nothing to save.
    void exportWithoutCheckedRowsAsksForThem()
    {
        bool asked = false;
        // The assignment is also the return value, so the chooser would both note the call and
        // confirm it.
        SearchView()->SetFileChooser([&](bool, std::string&) { return asked = true; });
        CheckRows({});
        ClearBoxes();
        SearchView()->OnBtnExport();
        SearchView()->SetFileChooser(nullptr);
        QVERIFY(HasBox(L"Please select devices to export."));
        QVERIFY(!asked);
    }

    void webAddressIsBuiltOnlyFromAValidAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("url");
        QTest::newRow("IPv4, port 80") << "10.1.0.10" << 80 << "http://10.1.0.10";
        QTest::newRow("IPv4, port 0") << "10.1.0.10" << 0 << "http://10.1.0.10";
        QTest::newRow("IPv4, port 8080") << "10.1.0.10" << 8080 << "http://10.1.0.10:8080";
        QTest::newRow("IPv6 with prefix") << "2001:db8::10/64" << 80 << "http://[2001:db8::10]";
        QTest::newRow("IPv6") << "fe80::1" << 8443 << "http://[fe80::1]:8443";
        QTest::newRow("empty") << "" << 80 << "";
        QTest::newRow("octet above 255") << "10.1.0.300" << 80 << "";
        QTest::newRow("text after the address") << "10.1.0.10/../admin" << 80 << "";
        QTest::newRow("another scheme") << "javascript:alert(1)" << 80 << "";
        QTest::newRow("host and path") << "evil.example/x?y" << 80 << "";
        QTest::newRow("quote and blank") << "10.1.0.10\" onload=x" << 80 << "";
        QTest::newRow("port out of range") << "10.1.0.10" << 70000 << "";
    }
    void webAddressIsBuiltOnlyFromAValidAddress()
    {
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(QString, url);
        QCOMPARE(BuildWebLoginUrl(ip.toStdString(), static_cast<unsigned>(port)).toString(), url);
    }

    void webLoginOpensTheSelectedDevicesPage()
    {
        UrlCatcher catcher;
        SetShellOpener([&catcher](const QUrl& url) {
            catcher.open(url);
            return true;
        });
        const int row = RowOfIP("10.1.0.10");
        QVERIFY(row >= 0);
        // The command has no row argument; it works on the row that the last click selected.
        ClickRow(row);
        SearchView()->OnBtnWebLogin();
        // A row that no longer shows a listed device opens nothing.
        ClickRow(99);
        SearchView()->OnBtnWebLogin();
        SetShellOpener(nullptr);
        // One entry only, so the second command opened nothing and did not fall back to the device
        // selected before.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl("http://10.1.0.10:8080")});
    }

    // The device page goes through the checked launcher: when the desktop cannot open it the
    // user is told which page and why.
    void failedWebLoginTellsTheUserWhatAndWhy()
    {
        InstallShellOpenNotice();
        QList<QUrl> asked;
        // Returning false plays a desktop that cannot open the page; the notice installed above
        // then has to turn that into a message box.
        SetShellOpener([&asked](const QUrl& url) {
            asked.append(url);
            return false;
        });
        ClearBoxes();
        QtList()->RowButton(RowOfIP("10.1.0.10"), CSearchDevEventImp::IDC_ROW_WEB_LOGIN)->click();
        SetShellOpener(nullptr);
        // The notice is global like the opener, so it is taken out too and later tests run without
        // it.
        SetShellOpenFailureNotice(nullptr);
        QCOMPARE(asked, QList<QUrl>{QUrl("http://10.1.0.10:8080")});
        QVERIFY(HasBox(L"The web page could not be opened, because no web browser is set up on this computer:\n"
                       L"http://10.1.0.10:8080"));
    }

    // The buttons are clicked one after the other without selecting a row first. If the command
    // ran before the list had reported the row, the second click would still open the page of
    // 10.1.0.9.
    void rowButtonsActOnTheirOwnRow()
    {
        UrlCatcher catcher;
        SetShellOpener([&catcher](const QUrl& url) {
            catcher.open(url);
            return true;
        });
        // A real click: the list reports the row, then the button's command reaches the view's map.
        for (const char* ip : {"10.1.0.9", "10.1.0.10"})
            QtList()->RowButton(RowOfIP(ip), CSearchDevEventImp::IDC_ROW_WEB_LOGIN)->click();
        SetShellOpener(nullptr);
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl("http://10.1.0.9"), QUrl("http://10.1.0.10:8080")}));
        QCOMPARE(SearchView()->GetSelectedRow(), RowOfIP("10.1.0.10"));
    }

    // The command numbers run from 0 to 4 in the order of the enum, and busyJobsRefuseTheCommands
    // repeats them as plain case numbers, with 4 falling to the default. A change to one list must
    // be made in the other.
    void busyJobsRefuseTheCommands_data()
    {
        QTest::addColumn<bool>("manualAdd");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        const QString searching = "Searching, please wait...";
        const QString adding = "Adding the device, please wait...";
        enum { Search, ManualAddButton, Import, Delete, ManualAddSearch };
        QTest::newRow("search while searching") << false << int(Search) << searching;
        QTest::newRow("manual add while searching") << false << int(ManualAddButton) << searching;
        QTest::newRow("import while searching") << false << int(Import) << searching;
        QTest::newRow("delete while searching") << false << int(Delete) << searching;
        QTest::newRow("search while adding") << true << int(Search) << adding;
        QTest::newRow("manual add while adding") << true << int(ManualAddButton) << adding;
        QTest::newRow("import while adding") << true << int(Import) << adding;
        QTest::newRow("delete while adding") << true << int(Delete) << adding;
        QTest::newRow("second manual-add search") << true << int(ManualAddSearch) << adding;
    }
    void busyJobsRefuseTheCommands()
    {
        QFETCH(bool, manualAdd);
        QFETCH(int, command);
        QFETCH(QString, message);
        bool chooserAsked = false;
        SearchView()->SetFileChooser([&](bool, std::string&) { return chooserAsked = true; });
        // Gives Delete a checked row to work on, so that the running job is the only reason left
        // to refuse it.
        CheckRows({"10.1.0.9"});
        if (manualAdd) {
            SearchView()->ManualAdd("10.1.0.77");
            // A manual add is marked as running at once, whereas a search is marked only after its
            // pre-start result has come back; that is why the other branch has to wait.
            QVERIFY(DeviceList()->IsManualAdding());
        } else {
            SearchView()->SetSearchParam(2, 40, "10.1.0.1");
            SearchView()->StartSearch();
            QVERIFY(WaitFor([] { return DeviceList()->IsSearching(); }));
        }
        // Cleared only after the job has started, so that the single box counted below belongs to
        // the refused command.
        ClearBoxes();
        switch (command) {
        case 0:
            SearchView()->StartSearch();
            break;
        case 1:
            SearchView()->OnBtnManualAdd();
            break;
        case 2:
            SearchView()->OnBtnImport();
            break;
        case 3:
            SearchView()->OnBtnDelete();
            break;
        default:
            SearchView()->ManualAdd("10.1.0.78");
            break;
        }
        SearchView()->SetFileChooser(nullptr);
        QCOMPARE(Boxes().size(), size_t(1));
        QCOMPARE(QString::fromStdWString(Boxes()[0].text), message);
        // Import must refuse before it asks for a file, not after the user has picked one.
        QVERIFY(!chooserAsked);
        // Lets the first job finish, so that it cannot make the next row's commands fail.
        QVERIFY(WaitIdle());
    }

    // Counts logins through the handles. The first request for details needs one login to read the
    // build date and stores the date in the record; the second finds it there and makes none.
    void detailsReadTheBuildDateAndLogOut()
    {
        const int row = RowOfIP("10.1.0.10");
        QVERIFY(row >= 0);
        ClickRow(row);
        DEVICE_INFO_PTR dev = DeviceList()->GetDeviceAt(SearchView()->GetSelectedDeviceIndex());
        QVERIFY(dev);
        // Zero means that the date has not been read yet; without it the first request would not
        // log in.
        QCOMPARE(dev->nBuildDate, 0);
        const KW_HANDLE before = ProbeHandle();
        CloseNextModal();
        SearchView()->OnBtnDetails();
        // The year sits above bit 16, the month in bits 8 to 15 and the day in the lowest 8 bits:
        // 132644864 + 1280 + 17 = 132646161 for 17 May 2024.
        QCOMPARE(dev->nBuildDate, (2024 << 16) | (5 << 8) | 17);
        // The details login came next, and it is closed.
        QCOMPARE(ProbeHandle(), before + 2);
        // The login in between had the handle before + 1. Logging it out again must fail, which
        // shows that the command had already closed it.
        QVERIFY(!CDeviceSdk::Net().Logout(before + 1));

        // Known build date: no login at all.
        const KW_HANDLE again = ProbeHandle();
        CloseNextModal();
        SearchView()->OnBtnDetails();
        // One step from probe to probe leaves no room for a login by the command.
        QCOMPARE(ProbeHandle(), again + 1);
    }

    void detailsOfAStaleSelectionActOnNoDevice()
    {
        // Row 42 lies beyond the few rows of the list, so the selection must resolve to index -1
        // and not to some device.
        ClickRow(42);
        QCOMPARE(SearchView()->GetSelectedDeviceIndex(), -1);
        const KW_HANDLE before = ProbeHandle();
        SearchView()->OnBtnDetails();
        // The handle moved on by the probe's own login only, so the command logged in nowhere.
        QCOMPARE(ProbeHandle(), before + 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void searchRangeFromAHandEditedConfigurationIsRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("too large") << "10.0.0.1" << "10.0.200.1" << "IP Range is too large!";
        QTest::newRow("end before start") << "10.0.0.9" << "10.0.0.1" << "IP Range is not valid!";
        QTest::newRow("no address") << "10.0.0.x" << "10.0.0.9" << "IP Range is not valid!";
        QTest::newRow("largest accepted") << "192.168.1.1" << "192.168.4.232" << "";
    }
    void searchRangeFromAHandEditedConfigurationIsRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        const std::wstring savedStart = g_UIConfig.SearchIpS;
        const std::wstring savedEnd = g_UIConfig.SearchIpE;
        g_UIConfig.SearchIpS = start.toStdWString();
        g_UIConfig.SearchIpE = end.toStdWString();
        // The view as it is made at start-up from the settings.
        CSearchDevEventImp view{std::weak_ptr<CMainFrameEventImp>(Frame())};
        // The view takes the range from the settings while it is constructed, so they can be
        // restored before the search starts and the refusal still concerns the edited values.
        g_UIConfig.SearchIpS = savedStart;
        g_UIConfig.SearchIpE = savedEnd;
        ClearBoxes();
        view.StartSearch();
        // An accepted search may not be marked as running yet; in that case the loops are drained
        // so that its pre-start result is handled.
        const bool started = DeviceList()->IsSearching() || DrainLoops();
        QVERIFY(started);
        if (message.isEmpty()) {
            QVERIFY(Boxes().empty());
        } else {
            QCOMPARE(Boxes().size(), size_t(1));
            QCOMPARE(QString::fromStdWString(Boxes()[0].text), message);
            QCOMPARE(QString::fromStdWString(Boxes()[0].title), QString("Error"));
            QVERIFY(!DeviceList()->IsSearching());
        }
        // Waits while the local view still exists, so that the accepted search ends before the
        // view is destroyed.
        QVERIFY(WaitIdle());
    }
};
SEARCHVIEW_TEST(TestSearchViewCommands, 2);

#include "TestSearchViewCommands.moc"
