// The Upgrade page on real widgets (offscreen): its filter, rows, file choices, the batch dialog,
// and a batch run from the page against the SDK stand-in.
#include "Main/device/RecordText.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeFileDlg.h"
#include "Upgrade/CUpgradeFilterEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/WorkbookFile.h"
#include "persist/tests/XlsxBuilder.h"
#include "runtime/MessageBox.h"
#include "ui/VXFramework.h"
#include "ui/controls/CVXQTFileDialog.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using upgradetest::SimDev;
using upgradetest::WaitFor;

class CFakeHost : public IUpgradeHost {
public:
    explicit CFakeHost(QWidget* window) : m_window(window) {}
    void* GetMainWindowUI() override { return m_window; }
    void OnJobStopped(int nJob) override { stopped.push_back(nJob); }
    void ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title) override
    {
        results.push_back(std::string(ip) + "|" + QString::fromStdWString(text + L"|" + title).toStdString());
    }
    bool IsSearching() override { return searching; }
    bool IsManualAdding() override { return false; }
    bool FilterDevList(int nView) override
    {
        filtered.push_back(nView);
        return !searching;
    }
    void MarkVersionStale(const char* ip, const char*) override { stale.emplace_back(ip); }

    QWidget* m_window;
    bool searching = false;
    std::vector<int> stopped;
    std::vector<int> filtered;
    std::vector<std::string> results;
    std::vector<std::string> stale;
};

struct Box {
    std::wstring text;
    std::wstring title;
};

std::vector<Box>& Boxes()
{
    static std::vector<Box> boxes;
    return boxes;
}

QString& ChosenFile()
{
    static QString chosen;
    return chosen;
}

using upgradetest::Device;

class UpgradePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVXSkinPath(QString::fromStdString(upgradetest::ProgramDir() + "/Skin/").toStdWString().c_str());
        Boxes().clear();
        SetMessageBoxHandler([](const wchar_t* text, const wchar_t* title, void*, int, char*) {
            Boxes().push_back({text ? text : L"", title ? title : L""});
            return 1;
        });
        SetVXFileChooser([](QWidget*, bool, bool, const QString&, const QString&) { return ChosenFile(); });
        m_window = new QWidget;
        m_window->resize(931, 616);
        m_host = std::make_shared<CFakeHost>(m_window);
        m_page = CUpgradeEventImp::CreateInstance(m_host);
        ASSERT_TRUE(m_page->GetView());
        RECT rc = {0, 0, 930, 615};
        m_page->GetView()->MoveWindow(&rc);
        m_page->GetView()->ShowWindow(1);
        m_window->show();
    }
    void TearDown() override
    {
        upgradetest::DrainLoops();
        delete m_window;  // the page's widgets go with it, before the page
        m_page.reset();
        SetVXFileChooser(nullptr);
        SetMessageBoxHandler(nullptr);
    }
    void Show(const DEVICE_INFO& dev)
    {
        m_page->AddDevice(dev);
        if (m_page->PassesFilter(dev.stSearchInfo))
            m_page->AddRow(dev.stSearchInfo, dev.bIPConflict, 0);
    }
    std::wstring Cell(int row, int col)
    {
        wchar_t text[300] = {};
        m_page->GetListCtrl()->GetItemText(row, col, text, 299);
        return text;
    }
    void SetFilterText(const wchar_t* text) { m_page->GetFilterBar()->GetEdit()->SetWindowTextW(text); }

    QWidget* m_window = nullptr;
    std::shared_ptr<CFakeHost> m_host;
    std::shared_ptr<CUpgradeEventImp> m_page;
};

TEST_F(UpgradePage, TheFilterShowsIPv4FamilyDevicesMatchingTheText)
{
    struct Case {
        const char* name;
        DEVICE_INFO dev;
        const wchar_t* filter;
        bool shown;
    };
    const Case cases[] = {
        {"family type", Device("10.0.0.1", "02:00:00:00:00:01"), L"", true},
        {"family word only in the model", Device("10.0.0.2", "02:00:00:00:00:02", "unknown", "ZEL5100"), L"", true},
        {"IPv6", Device("fe80::1", "02:00:00:00:00:03", "ZEL", "ZEL5100", "1.0", 6), L"", false},
        {"a camera of the family", Device("10.0.0.4", "02:00:00:00:00:04", "IPC", "ZEL-IPC2230"), L"", false},
        {"another maker", Device("10.0.0.5", "02:00:00:00:00:05", "ACME", "A100"), L"", false},
        {"text in the version, any case", Device("10.0.0.6", "02:00:00:00:00:06"), L"420.0.r", true},
        {"text in the IP", Device("10.0.7.7", "02:00:00:00:00:07"), L"0.7.7", true},
        {"text in the type", Device("10.0.0.8", "02:00:00:00:00:08"), L"zel", true},
        {"text nowhere", Device("10.0.0.9", "02:00:00:00:00:09"), L"xyz", false},
    };
    for (const Case& c : cases) {
        SetFilterText(c.filter);
        EXPECT_EQ(m_page->PassesFilter(c.dev.stSearchInfo), c.shown) << c.name;
    }
}

TEST_F(UpgradePage, RowsShowTheRecordAndRefillFromTheCopies)
{
    DEVICE_INFO conflict = Device("10.0.0.2", "02:00:00:00:00:02");
    conflict.bIPConflict = true;
    const DEVICE_INFO devices[] = {Device("10.0.0.1", "02:00:00:00:00:01"), conflict,
                                   Device("10.0.0.3", "02:00:00:00:00:03", "IPC", "ZEL-IPC")};
    for (const DEVICE_INFO& dev : devices)
        Show(dev);
    CVXListCtrl* list = m_page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Cell(1, CUpgradeEventImp::COL_NO), L"2");
    EXPECT_EQ(Cell(1, CUpgradeEventImp::COL_IP), L"10.0.0.2");
    EXPECT_EQ(Cell(1, CUpgradeEventImp::COL_VERSION), L"2.420.0.R");
    EXPECT_EQ(Cell(1, CUpgradeEventImp::COL_MAC), L"02:00:00:00:00:02");
    EXPECT_EQ(m_page->FindDeviceIndex(1), 1);
    EXPECT_EQ(m_page->FindDeviceIndex(-1), -1);
    EXPECT_EQ(m_page->GetDeviceCopy().size(), 3u);

    // A record with no display type gets no row.
    DEVICE_INFO blank = Device("10.0.0.4", "02:00:00:00:00:04", "", "");
    m_page->AddRow(blank.stSearchInfo, false, 0);
    EXPECT_EQ(list->GetItemCount(), 2);

    // The filter refresh empties the rows; the model's refill adds them again from the copies.
    ASSERT_TRUE(m_page->ApplyFilter());
    EXPECT_EQ(m_host->filtered, std::vector<int>{3});
    EXPECT_EQ(list->GetItemCount(), 0);
    m_page->RefillList();
    EXPECT_EQ(list->GetItemCount(), 2);
    m_host->searching = true;
    EXPECT_FALSE(m_page->ApplyFilter());
    EXPECT_EQ(Boxes().back().text, L"Searching, please wait...");
    EXPECT_EQ(list->GetItemCount(), 2);

    m_page->ResetView();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(m_page->GetDeviceCopy().empty());
}

TEST_F(UpgradePage, TheIPHeaderSortsDescendingThenAscending)
{
    for (const char* ip : {"10.0.0.9", "10.0.0.10", "9.1.1.1", "10.0.1.2"})
        Show(Device(ip, std::string("02:00:00:00:01:") + std::to_string(std::strlen(ip))));
    int column = CUpgradeEventImp::COL_IP;
    auto order = [this] {
        std::vector<std::wstring> ips;
        for (int row = 0; row < m_page->GetListCtrl()->GetItemCount(); ++row)
            ips.push_back(Cell(row, CUpgradeEventImp::COL_IP));
        return ips;
    };
    // Header click, as the list sends it: the column is the payload.
    auto click = [&](int col) {
        column = col;
        m_page->OnNotifyClick(9, CUpgradeEventImp::ID_LIST, reinterpret_cast<tagNMHDR*>(&column), nullptr);
    };
    click(CUpgradeEventImp::COL_IP);
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"10.0.1.2", L"10.0.0.10", L"10.0.0.9", L"9.1.1.1"}));
    click(CUpgradeEventImp::COL_IP);
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"9.1.1.1", L"10.0.0.9", L"10.0.0.10", L"10.0.1.2"}));
    EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_NO), L"1");
    // Another column keeps the order and turns the direction for the next IP sort.
    click(CUpgradeEventImp::COL_VERSION);
    click(CUpgradeEventImp::COL_IP);
    EXPECT_EQ(order(), (std::vector<std::wstring>{L"9.1.1.1", L"10.0.0.9", L"10.0.0.10", L"10.0.1.2"}));
}

TEST_F(UpgradePage, TheIPSortKeepsTheListedOrderOfEqualKeysAndTheirRecords)
{
    // Same address twice (two devices), and texts that pad to one key: listed order either way.
    struct Listed {
        const char* ip;
        const char* mac;
    };
    const Listed listed[] = {{"10.0.0.9", "02:00:00:00:02:01"}, {"10.0.0.10", "02:00:00:00:02:02"},
                             {"10.0.0.009", "02:00:00:00:02:03"}, {"10.0.0.9", "02:00:00:00:02:04"},
                             {"9.1.1.1", "02:00:00:00:02:05"}};
    for (const Listed& l : listed)
        Show(Device(l.ip, l.mac));
    int column = CUpgradeEventImp::COL_IP;
    auto macs = [this] {
        std::vector<std::wstring> out;
        for (int row = 0; row < m_page->GetListCtrl()->GetItemCount(); ++row)
            out.push_back(Cell(row, CUpgradeEventImp::COL_MAC).substr(15));
        return out;
    };
    const std::vector<std::wstring> ascending = {L"05", L"01", L"03", L"04", L"02"};
    const std::vector<std::wstring> descending = {L"02", L"01", L"03", L"04", L"05"};
    std::vector<std::wstring> seen[2];
    for (auto& order : seen) {
        m_page->OnNotifyClick(9, CUpgradeEventImp::ID_LIST, reinterpret_cast<tagNMHDR*>(&column), nullptr);
        order = macs();
    }
    EXPECT_TRUE((seen[0] == ascending && seen[1] == descending) || (seen[0] == descending && seen[1] == ascending))
        << testing::PrintToString(seen[0]) << " then " << testing::PrintToString(seen[1]);
    // Every row still leads to its own record.
    const auto copies = m_page->GetDeviceCopy();
    ASSERT_EQ(copies.size(), 5u);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(FieldText(copies[static_cast<size_t>(row)].stSearchInfo.szMac).substr(15),
                  std::string(seen[1][static_cast<size_t>(row)].begin(), seen[1][static_cast<size_t>(row)].end()));
}

TEST_F(UpgradePage, ARowTakesAnyFileButWarnsAboutAnUnknownOne)
{
    Show(Device("10.0.0.1", "02:00:00:00:00:01"));
    struct Case {
        const char* name;
        std::string file;  // empty: a file that does not exist
        std::string head;
        size_t size;
        const wchar_t* message;  // null: none
        bool taken;
    };
    const Case cases[] = {
        {"firmware", "row_kw.bin", "KW", 100, nullptr, true},
        {"zip", "row_pk.bin", "PK", 100, nullptr, true},
        {"unknown start", "row_ab.bin", "AB", 100, L"This is not a firmware upgrade file.", true},
        {"one byte", "row_one.bin", "K", 1, L"This is not a firmware upgrade file.", false},
        {"missing", "", "", 0, L"Failed to open file.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.file.empty() ? std::string("/nonexistent/fw.bin")
                                                : upgradetest::MakeFile(c.file, c.head, c.size);
        ChosenFile() = QString::fromStdString(path);
        m_page->GetListCtrl()->SetItemText(0, CUpgradeEventImp::COL_PATH, L"");
        Boxes().clear();
        m_page->OnButton(CUpgradeEventImp::ID_ROW_BROWSE, 0);
        if (c.message) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, c.message);
            EXPECT_EQ(Boxes()[0].title, L"Error");
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_PATH), c.taken ? QString::fromStdString(path).toStdWString() : L"");
    }
    // Upgrade without a file asks for one.
    m_page->GetListCtrl()->SetItemText(0, CUpgradeEventImp::COL_PATH, L"");
    Boxes().clear();
    m_page->OnButton(CUpgradeEventImp::ID_ROW_UPGRADE, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Please select the upgrade file path.");
    EXPECT_FALSE(m_page->IsUpgrading());
}

TEST_F(UpgradePage, TheBatchDialogTakesOnlyAFirmwareFile)
{
    std::shared_ptr<CUpgradeFileDlg> dialog = m_page->GetFileDlg();
    ASSERT_TRUE(dialog && dialog->GetOKButton());
    struct Case {
        const char* name;
        std::string head;
        size_t size;
        bool message;
        int okAfter;  // -1: as it was
    };
    const Case cases[] = {
        {"C0 80", "\xC0\x80", 10, false, 1},     {"U and X reads as U", "UX", 10, false, 1},
        {"U and K", "UK", 10, true, 0},          {"KW", "KW", 10, false, 1},
        {"one byte", "K", 1, true, -1},          {"empty", "", 0, true, -1},
    };
    for (bool okBefore : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (okBefore ? ", OK enabled" : ", OK disabled"));
            dialog->SetDeviceCount(2);
            dialog->GetOKButton()->EnableWindow(okBefore ? 1 : 0);
            ChosenFile() = QString::fromStdString(upgradetest::MakeFile("dlg.bin", c.head, c.size));
            Boxes().clear();
            dialog->OnBtnBrowse();
            EXPECT_EQ(!Boxes().empty(), c.message);
            EXPECT_EQ(dialog->GetOKButton()->IsEnabled(), c.okAfter < 0 ? okBefore : c.okAfter == 1);
        }
    }
}

TEST_F(UpgradePage, BatchUpgradeAsksForCheckedDevicesAndTheFilterWaitsForTheBatch)
{
    Show(Device("10.0.0.1", "02:00:00:00:00:01"));
    m_page->GetListCtrl()->SetAllCheck(0);
    Boxes().clear();
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_BATCH);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Please select a device to upgrade.");

    m_page->GetListCtrl()->SetCheck(0, 1);
    m_page->Dlg_OnCommand(2133);
    wchar_t count[16] = {};
    m_page->GetSelectedCountStatic()->GetStaticText(count, 16);
    EXPECT_STREQ(count, L"1");
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_BATCH);
    EXPECT_TRUE(m_page->GetFileDlg()->GetDialog()->IsDlgVisible());
    EXPECT_FALSE(m_page->GetFileDlg()->GetOKButton()->IsEnabled());

    // Enter in the filter edit filters as the button does.
    m_page->GetFilterBar()->EDIT_OnEnterPressed(CUpgradeFilterEventImp::ID_EDIT_FILTER, nullptr);
    m_page->GetFilterBar()->Dlg_OnCommand(CUpgradeFilterEventImp::ID_BTN_FILTER);
    EXPECT_EQ(m_host->filtered, (std::vector<int>{3, 3}));
    m_page->RefillList();
    m_page->GetListCtrl()->SetCheck(0, 1);

    // While a batch runs the filter empties its text and says so.
    m_page->GetUpgradeUILogic()->SetWorkerLoop(99);
    m_page->StartBatch("/tmp/none.bin");
    SetFilterText(L"abc");
    Boxes().clear();
    m_page->GetFilterBar()->Dlg_OnCommand(CUpgradeFilterEventImp::ID_BTN_FILTER);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Upgrading now, please wait...");
    EXPECT_EQ(m_page->GetFilterBar()->GetFilterText(), "");
    EXPECT_EQ(m_host->filtered.size(), 2u);
}

TEST_F(UpgradePage, ExportedDevicesComeBackOnceByImport)
{
    for (int n = 1; n <= 3; ++n)
        Show(Device("10.0.3." + std::to_string(n), "02:00:00:00:03:0" + std::to_string(n)));
    Boxes().clear();
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_EXPORT);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Please select devices to export.");

    m_page->GetListCtrl()->SetCheck(0, 1);
    m_page->GetListCtrl()->SetCheck(2, 1);
    const std::string folder = upgradetest::MakeFile("probe", "", 0);
    ChosenFile() = QString::fromStdString(folder.substr(0, folder.rfind('/')));
    Boxes().clear();
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_EXPORT);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"The device list was exported.");

    m_page->ResetView();
    ChosenFile() = ChosenFile() + "/Device.xls";
    for (int pass = 0; pass < 2; ++pass) {
        m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_IMPORT);
        ASSERT_EQ(m_page->GetListCtrl()->GetItemCount(), 2) << pass;
        EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_IP), L"10.0.3.1");
        EXPECT_EQ(Cell(1, CUpgradeEventImp::COL_IP), L"10.0.3.3");
        EXPECT_EQ(m_page->GetDeviceCopy().size(), 2u);
    }
    // Imports wait for a running search.
    m_host->searching = true;
    m_page->ResetView();
    Boxes().clear();
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_IMPORT);
    EXPECT_EQ(m_page->GetListCtrl()->GetItemCount(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Searching, please wait...");
}

TEST_F(UpgradePage, AnImportOfAFileBeyondTheLargestListSaysSoAndAddsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"more rows than a list takes",
         [](const std::string& path) {
             // The header and one device more than an import takes.
             CWorkbook book;
             CWorksheet* sheet = book.AddSheet("Sheet1");
             for (int row = 1; row <= kMaxImportDeviceRows + 2; ++row)
                 sheet->SetNumber(row, 3, row);
             return WriteWorkbookFile(path, book);
         },
         L"The file has more than 100,000 device rows and was not imported."},
        {"more shared strings than the cells of the largest list",
         [](const std::string& path) {
             return StreamXlsxFile(
                 path,
                 RepeatChunks("<worksheet><sheetData>", 1,
                              [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); },
                              "</sheetData></worksheet>"),
                 RepeatChunks("<sst>", long(DeviceListReadLimits().maxSharedStrings) + 1,
                              [](long) { return std::string("<si><t>10.1.0.1</t></si>"); }, "</sst>"),
                 1);
         },
         L"The file is larger than a list of 100,000 device rows can be and was not imported."},
    };
    Show(Device("10.0.4.1", "02:00:00:00:04:01"));
    for (const Case& c : cases) {
        const std::string path = dir.filePath(QString("%1.xlsx").arg(&c - cases)).toStdString();
        ASSERT_TRUE(c.write(path)) << c.name;
        ChosenFile() = QString::fromStdString(path);
        Boxes().clear();
        m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_IMPORT);
        ASSERT_EQ(Boxes().size(), 1u) << c.name;
        EXPECT_EQ(Boxes()[0].text, c.message) << c.name;
        EXPECT_EQ(Boxes()[0].title, L"Error") << c.name;
        EXPECT_EQ(m_page->GetListCtrl()->GetItemCount(), 1) << c.name;
        EXPECT_EQ(m_page->GetDeviceCopy().size(), 1u) << c.name;
    }
}

TEST_F(UpgradePage, ABatchFromThePageShowsProgressAndResults)
{
    std::vector<SimDev> fleet;
    for (int n = 1; n <= 5; ++n) {
        SimDev d;
        d.ip = "10.8.0." + std::to_string(n);
        d.mac = "02:00:00:08:00:0" + std::to_string(n);
        d.upgradeMs = 6000;
        fleet.push_back(d);
    }
    fleet[3].upgradeFailAt = 40;
    ASSERT_TRUE(upgradetest::StartFleet(fleet));
    for (const SimDev& d : fleet)
        Show(Device(d.ip, d.mac));
    for (int row = 0; row < 5; ++row)
        m_page->GetListCtrl()->SetCheck(row, 1);
    m_page->Dlg_OnCommand(2133);
    const std::string path = upgradetest::MakeFile("ZEL_2.600.0.R.bin", "KW", 1024 * 1024);
    m_page->StartBatch(path);
    wchar_t caption[64] = {};
    m_page->GetBatchButton()->GetWindowTextW(caption, 64);
    EXPECT_STREQ(caption, L"  Stop upgrading");
    EXPECT_EQ(Cell(4, CUpgradeEventImp::COL_NOTE), L"Waiting...");

    const char* shot = std::getenv("KW_UPGRADE_SCREENSHOT");
    // During: the first device has succeeded while others still run.
    ASSERT_TRUE(WaitFor([this] {
        CUpgradeTaskInfo first, last;
        m_page->GetUpgradeUILogic()->GetTask(0, &first);
        m_page->GetUpgradeUILogic()->GetTask(4, &last);
        return first.bSucceeded == 1 && last.nState == UPGRADE_RUNNING && last.nLastPercent > 0;
    }));
    if (shot && *shot)
        m_window->grab().save(QString::fromLocal8Bit(shot) + "_during.png");
    ASSERT_TRUE(WaitFor([this] { return !m_page->IsUpgrading(); }, 60000));
    if (shot && *shot)
        m_window->grab().save(QString::fromLocal8Bit(shot) + "_after.png");

    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(m_page->GetListCtrl()->GetItemData(row), row == 3 ? 3u : 0u) << row;
    m_page->GetBatchButton()->GetWindowTextW(caption, 64);
    EXPECT_STREQ(caption, L"Batch Upgrade");
    EXPECT_EQ(m_host->stale.size() >= 4, true);

    // The result button opens the result dialog with the code's text.
    m_page->OnButton(CUpgradeEventImp::ID_ROW_RESULT, 3);
    m_page->OnButton(CUpgradeEventImp::ID_ROW_RESULT, 0);
    EXPECT_EQ(m_host->results,
              (std::vector<std::string>{"10.8.0.4|Upgrade failed.|Upgrade", "10.8.0.1|Success|Upgrade"}));
}

} // namespace

namespace {

// The English pack's text for a path that does not fit.
const wchar_t* const kTooLong = L"The file path is too long. Choose a file whose path has at most 259 characters.";

// A page with two listed devices whose worker tasks go nowhere.
class UpgradePageFed : public UpgradePage {
protected:
    void SetUp() override
    {
        UpgradePage::SetUp();
        m_page->GetUpgradeUILogic()->SetWorkerLoop(99);
        Show(Device("10.0.5.1", "02:00:00:00:05:01"));
        Show(Device("10.0.5.2", "02:00:00:00:05:02"));
        m_firmware = upgradetest::MakeFile("fed.bin", "KW", 64);
    }
    // The batch dialog as the user fills it: Browse takes the file, then the field may be typed over.
    void FillDialog(const std::string& browsed, const std::wstring& typed = L"")
    {
        m_page->GetListCtrl()->SetCheck(0, 1);
        m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_BATCH);
        ChosenFile() = QString::fromStdString(browsed);
        m_page->GetFileDlg()->OnBtnBrowse();
        if (!typed.empty())
            m_page->GetFileDlg()->GetPathEdit()->SetWindowTextW(typed.c_str());
    }
    int Tasks() const { return m_page->GetUpgradeUILogic()->TaskCount(); }

    std::string m_firmware;
};

TEST_F(UpgradePageFed, ANewBatchIsRefusedWhileOneRuns)
{
    // A row's upgrade runs; the batch dialog, opened before, is confirmed.
    FillDialog(m_firmware);
    ASSERT_TRUE(m_page->GetFileDlg()->GetOKButton()->IsEnabled());
    m_page->GetListCtrl()->SetItemText(1, CUpgradeEventImp::COL_PATH, QString::fromStdString(m_firmware).toStdWString().c_str());
    m_page->OnButton(CUpgradeEventImp::ID_ROW_UPGRADE, 1);
    ASSERT_TRUE(m_page->IsUpgrading());
    Boxes().clear();
    m_page->GetFileDlg()->OnBtnOK();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Upgrading, please wait...");
    EXPECT_EQ(Tasks(), 1);
    EXPECT_EQ(m_page->GetUpgradeUILogic()->InFlight(), 1);
    EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_NOTE), L"");
}

TEST_F(UpgradePageFed, TheBatchDialogStartsOnlyWithACheckedFile)
{
    const std::string bad = upgradetest::MakeFile("bad.bin", "AB", 64);
    const std::wstring tooLong = L"/tmp/" + std::wstring(300, L'x') + L".bin";
    struct Case {
        const char* name;
        std::string browsed;
        std::wstring typed;  // empty: as browsed
        bool enter;          // Enter instead of OK
        const wchar_t* message;  // null: none, the batch starts
    };
    const Case cases[] = {
        {"Enter while OK is disabled", bad, L"", true, L""},
        {"typed over with a file that fails", m_firmware, QString::fromStdString(bad).toStdWString(), false,
         L"This is not a firmware upgrade file."},
        {"typed over with a file that does not exist", m_firmware, L"/nonexistent/fw.bin", true,
         L"Failed to open file."},
        {"typed over with a path too long", m_firmware, tooLong, false, kTooLong},
        {"a firmware file, by Enter", m_firmware, L"", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillDialog(c.browsed, c.typed);
        Boxes().clear();
        if (c.enter)
            m_page->GetFileDlg()->OnDlgKeyDown(0, 13);
        else
            m_page->GetFileDlg()->OnBtnOK();
        if (!c.message) {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_TRUE(m_page->IsUpgrading());
            EXPECT_EQ(Tasks(), 1);
            continue;
        }
        EXPECT_FALSE(m_page->IsUpgrading());
        EXPECT_EQ(Tasks(), 0);
        if (*c.message) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, c.message);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

TEST_F(UpgradePageFed, APathLongerThanTheFieldIsRefusedNeverCut)
{
    const std::wstring tooLong = L"/tmp/" + std::wstring(300, L'y') + L".bin";
    // The row's Browse and the batch dialog's Browse.
    ChosenFile() = QString::fromStdWString(tooLong);
    Boxes().clear();
    m_page->OnButton(CUpgradeEventImp::ID_ROW_BROWSE, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, kTooLong);
    EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_PATH), L"");
    FillDialog(QString::fromStdWString(tooLong).toStdString());
    wchar_t field[16] = {};
    m_page->GetFileDlg()->GetPathEdit()->GetWindowTextW(field, 16);
    EXPECT_STREQ(field, L"");
    EXPECT_FALSE(m_page->GetFileDlg()->GetOKButton()->IsEnabled());
    // A long path in the row's cell: its Upgrade refuses it.
    m_page->GetListCtrl()->SetItemText(0, CUpgradeEventImp::COL_PATH, tooLong.c_str());
    Boxes().clear();
    m_page->OnButton(CUpgradeEventImp::ID_ROW_UPGRADE, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, kTooLong);
    EXPECT_EQ(Tasks(), 0);
    EXPECT_FALSE(m_page->IsUpgrading());
    // 259 bytes fit.
    const std::wstring fits = L"/" + std::wstring(254, L'z') + L".bin";
    ChosenFile() = QString::fromStdWString(fits);
    Boxes().clear();
    m_page->OnButton(CUpgradeEventImp::ID_ROW_BROWSE, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"Failed to open file.");
}

TEST_F(UpgradePageFed, ACheckedRowWithoutItsDeviceEndsWithAFailure)
{
    DEVICE_INFO gone = Device("10.0.5.9", "02:00:00:00:05:09");
    m_page->AddRow(gone.stSearchInfo, false, 0);  // a row, but no record
    const int row = m_page->GetListCtrl()->GetItemCount() - 1;
    m_page->GetListCtrl()->SetCheck(row, 1);
    m_page->StartBatch(m_firmware);
    EXPECT_EQ(m_page->GetListCtrl()->GetItemData(row), ULONG(UPGRADE_RESULT_FAILED));
    EXPECT_FALSE(m_page->IsUpgrading());
    EXPECT_EQ(Tasks(), 0);
    wchar_t caption[64] = {};
    m_page->GetBatchButton()->GetWindowTextW(caption, 64);
    EXPECT_STREQ(caption, L"Batch Upgrade");
    // With a device of its own beside it, only that one runs.
    m_page->GetListCtrl()->SetCheck(0, 1);
    m_page->StartBatch(m_firmware);
    EXPECT_TRUE(m_page->IsUpgrading());
    EXPECT_EQ(Tasks(), 1);
}

TEST_F(UpgradePageFed, ExportWritesOnlyTheCheckedRowsOwnDevices)
{
    DEVICE_INFO gone = Device("10.0.5.9", "02:00:00:00:05:09");
    m_page->AddRow(gone.stSearchInfo, false, 0);
    m_page->GetListCtrl()->SetCheck(1, 1);
    m_page->GetListCtrl()->SetCheck(2, 1);
    const std::string probe = upgradetest::MakeFile("probe2", "", 0);
    const QString folder = QString::fromStdString(probe.substr(0, probe.rfind('/'))) + "/leftout";
    QDir().mkpath(folder);
    ChosenFile() = folder;
    Boxes().clear();
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_EXPORT);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"The device list was exported. Checked devices that are no longer in the list were left out.");
    m_page->ResetView();
    ChosenFile() = folder + "/Device.xls";
    m_page->Dlg_OnCommand(CUpgradeEventImp::ID_BTN_IMPORT);
    ASSERT_EQ(m_page->GetListCtrl()->GetItemCount(), 1);
    EXPECT_EQ(Cell(0, CUpgradeEventImp::COL_IP), L"10.0.5.2");
}

TEST_F(UpgradePageFed, TheResultButtonShowsTheCodesTextFromThePack)
{
    const struct {
        int code;
        const char* shown;
    } cases[] = {
        {0, "Success"},
        {3, "Upgrade failed."},
        {5, "Device is offline."},
        {7, "Login failed."},
        {15, "Connection failed."},
        {16, "Connection failed."},
        {42, "Login failed."},
    };
    for (const auto& c : cases) {
        m_host->results.clear();
        m_page->GetListCtrl()->SetItemData(0, ULONG(c.code));
        m_page->OnButton(CUpgradeEventImp::ID_ROW_RESULT, 0);
        ASSERT_EQ(m_host->results.size(), 1u) << c.code;
        EXPECT_EQ(m_host->results[0], std::string("10.0.5.1|") + c.shown + "|Upgrade") << c.code;
    }
}

TEST_F(UpgradePageFed, PathsAndVersionsKeepOneLineWithTheirWholeTextInATooltip)
{
    auto* table = dynamic_cast<QTableWidget*>(m_page->GetListCtrl());
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->wordWrap());
    EXPECT_NE(table->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(table->item(0, CUpgradeEventImp::COL_VERSION)->toolTip(), QString("2.420.0.R"));
}

} // namespace
