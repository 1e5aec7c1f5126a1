// The device list of the search view: what a search shows, the filter bar, header sorting and
// deleting checked rows.
#include "Main/CDeviceListUILogic.h"
#include "Main/CFilterMainEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/device/RecordText.h"
#include "runtime/IPAddress.h"
#include "Main/tests/searchview/SearchViewTests.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QHeaderView>
#include <QTest>

#include <algorithm>
#include <set>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
std::set<std::string> AsSet(const std::vector<std::string>& v)
{
    return std::set<std::string>(v.begin(), v.end());
}

bool Listed(const std::string& ip)
{
    for (const DEVICE_INFO_PTR& dev : *DeviceList()->GetDeviceList())
        if (FieldText(dev->stSearchInfo.szIP) == ip)
            return true;
    return false;
}

QString Cell(int row, int col)
{
    wchar_t text[64] = {};
    QtList()->GetItemText(row, col, text, 64);
    return QString::fromWCharArray(text);
}

void ChooseIpType(int index)
{
    auto filter = SearchView()->GetFilterMain();
    filter->GetIpTypeCombo()->SetCurSel(index);
    filter->SelectChanged(CFilterMainEventImp::IDC_IP_TYPE, index);
}

void ClickHeader(int col)
{
    QHeaderView* header = QtList()->horizontalHeader();
    const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}
} // namespace

class TestSearchViewList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(WaitIdle());
        QVERIFY(QtList());
    }

    void searchListsOnlyTheFamilyDevicesOfTheFleet()
    {
        QVERIFY(SearchAgain());
        const std::vector<std::string> ips = ListIPs();
        // Every family device, a camera whose model carries the family word too.
        QCOMPARE(AsSet(ips), (std::set<std::string>{"10.1.0.9", "10.1.0.10", "10.1.0.11", "10.1.0.30"}));
        // Found and kept, but not shown: another maker's device.
        QVERIFY(Listed("10.1.0.20"));
        // Outside the searched range.
        QVERIFY(!Listed("10.2.0.5"));
        for (int row = 0; row < int(ips.size()); ++row) {
            QCOMPARE(Cell(row, CSearchDevEventImp::COL_NO), QString::number(row + 1));
            QCOMPARE(Cell(row, CSearchDevEventImp::COL_TYPE), QString(ips[row] == "10.1.0.11" ? "IPC" : "ZEL"));
        }
        const int row = RowOfIP("10.1.0.10");
        QCOMPARE(Cell(row, CSearchDevEventImp::COL_MODEL), QString("ZEL-5200"));
        QCOMPARE(Cell(row, CSearchDevEventImp::COL_MAC), QString("3c:ef:8c:30:00:10"));
        QCOMPARE(Cell(row, CSearchDevEventImp::COL_VERSION), QString("2.1.0"));
        QVERIFY(QtList()->RowButton(row, CSearchDevEventImp::IDC_ROW_WEB_LOGIN));
        QVERIFY(QtList()->RowButton(row, CSearchDevEventImp::IDC_ROW_DETAILS));
    }

    void filterBar_data()
    {
        QTest::addColumn<int>("ipType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<std::string>>("shown");
        const std::vector<std::string> all = {"10.1.0.9", "10.1.0.10", "10.1.0.11", "10.1.0.30"};
        QTest::newRow("IPv4, no text") << 0 << "" << all;
        QTest::newRow("MAC, other letter case") << 0 << "3C:EF:8C:30:00:1" << std::vector<std::string>{"10.1.0.10", "10.1.0.11"};
        QTest::newRow("model") << 0 << "zel-nvr" << std::vector<std::string>{"10.1.0.9"};
        QTest::newRow("serial number") << 0 << "sn-c30" << std::vector<std::string>{"10.1.0.30"};
        QTest::newRow("version") << 0 << "3.0.1" << std::vector<std::string>{"10.1.0.9"};
        QTest::newRow("part of an address") << 0 << "10.1.0.1" << std::vector<std::string>{"10.1.0.10", "10.1.0.11"};
        QTest::newRow("kind word of a family camera") << 0 << "ipc" << std::vector<std::string>{"10.1.0.11"};
        QTest::newRow("nothing matches") << 0 << "no such device" << std::vector<std::string>{};
        QTest::newRow("IPv6") << 1 << "" << std::vector<std::string>{"2001:db8::10"};
        QTest::newRow("IPv6 and text of an IPv4 device") << 1 << "SN-A10" << std::vector<std::string>{};
    }
    void filterBar()
    {
        QFETCH(int, ipType);
        QFETCH(QString, text);
        QFETCH(std::vector<std::string>, shown);
        QVERIFY(WaitIdle());
        // An IPv6 family device and an IPv6 device of another maker next to the searched ones.
        DeviceList()->Task_InsertDevice(MakeRecord("3c:ef:8c:30:06:10", "2001:db8::10", "ZEL", "ZEL-6000", 6));
        DeviceList()->Task_InsertDevice(MakeRecord("00:11:22:33:66:10", "2001:db8::20", "IPC", "ACME-6", 6));
        auto filter = SearchView()->GetFilterMain();
        ChooseIpType(ipType);
        filter->GetFilterEdit()->SetWindowTextW(text.toStdWString().c_str());
        filter->OnBtnFilter();
        QVERIFY(DrainLoops());
        QCOMPARE(AsSet(ListIPs()), AsSet(shown));
        // Import and export work on IPv4 lists only.
        QCOMPARE(SearchView()->GetButton(CSearchDevEventImp::IDC_EXPORT) != nullptr, true);
        QCOMPARE(dynamic_cast<QWidget*>(SearchView()->GetButton(CSearchDevEventImp::IDC_EXPORT))->isEnabled(),
                 ipType == 0);
        filter->ClearFilterText();
        ChooseIpType(0);
        QVERIFY(DrainLoops());
    }

    void filterChangeWhileSearchingIsRefused()
    {
        QVERIFY(WaitIdle());
        auto filter = SearchView()->GetFilterMain();
        // A slow device keeps the address-range search busy.
        SearchView()->SetSearchParam(2, 40, "10.1.0.1");
        SearchView()->StartSearch();
        QVERIFY(WaitFor([] { return DeviceList()->IsSearching(); }));
        ClearBoxes();
        ChooseIpType(1);
        QCOMPARE(filter->GetIpTypeCombo()->GetCurSel(), 0);
        QVERIFY(HasBox(L"Searching, please wait..."));
        filter->GetFilterEdit()->SetWindowTextW(L"SN-A10");
        filter->OnBtnFilter();
        QCOMPARE(filter->GetFilterText(), std::string());
        QVERIFY(WaitIdle());
    }

    void headerSortOrdersAddressesNumerically()
    {
        QVERIFY(SearchAgain());
        const int ipCol = CSearchDevEventImp::COL_IP;
        std::vector<std::string> first;
        std::vector<std::string> second;
        ClickHeader(ipCol);
        first = ListIPs();
        ClickHeader(ipCol);
        second = ListIPs();
        QCOMPARE(first.size(), size_t(4));
        auto ascending = [](const std::vector<std::string>& v) {
            return std::is_sorted(v.begin(), v.end(), IPTextLess);
        };
        auto descending = [](const std::vector<std::string>& v) {
            return std::is_sorted(v.rbegin(), v.rend(), IPTextLess);
        };
        // One click orders one way, the next the other (10.1.0.9 before 10.1.0.10 ascending).
        QVERIFY((ascending(first) && descending(second)) || (descending(first) && ascending(second)));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(Cell(row, CSearchDevEventImp::COL_NO), QString::number(row + 1));
        wchar_t count[64] = {};
        SearchView()->GetCountStatic()->GetStaticText(count, 64);
        QCOMPARE(QString::fromWCharArray(count), QString("0"));
        // Rows rebuilt by the sort still lead to their devices.
        for (int row = 0; row < 4; ++row) {
            const int index = SearchView()->GetDeviceIndex(row);
            QVERIFY(index >= 0);
            QCOMPARE(FieldText(DeviceList()->GetDeviceList()->at(index)->stSearchInfo.szIP), ListIPs()[row]);
        }
    }

    // A sort by model or type keeps the rows the list sorted, but they read as a new listing in
    // that order would: numbered from 1, coloured by their new place (a conflicting address in its
    // own colour), nothing checked or selected.
    void headerSortListsTheRowsAsANewListingWould()
    {
        QVERIFY(SearchAgain());
        // A second device on 10.1.0.30: both of its rows take the conflict colour.
        DeviceList()->Task_InsertDevice(MakeRecord("3c:ef:8c:30:00:77", "10.1.0.30", "IPC", "ZEL-A100", 4));
        QVERIFY(DrainLoops());
        CVXQTListCtrl* list = QtList();
        QCOMPARE(list->rowCount(), 5);
        list->SetCheck(0, 1);
        list->SetCheck(3, 1);
        int rows[] = {0};
        list->SetItemSelected(rows, 1, true);
        const QColor conflict(230, 110, 100);
        for (const int col : {CSearchDevEventImp::COL_MODEL, CSearchDevEventImp::COL_TYPE}) {
            for (int click = 0; click < 2; ++click) {
                ClickHeader(col);
                const std::vector<std::string> ips = ListIPs();
                QCOMPARE(ips.size(), size_t(5));
                std::vector<QString> keys;
                for (int row = 0; row < 5; ++row) {
                    keys.push_back(Cell(row, col));
                    QCOMPARE(Cell(row, CSearchDevEventImp::COL_NO), QString::number(row + 1));
                    QCOMPARE(list->IsCheck(row), 0);
                    QCOMPARE(list->IsSelected(row), 0);
                    const QColor wanted = ips[static_cast<size_t>(row)] == "10.1.0.30"
                                              ? conflict
                                              : (row % 2 == 0 ? list->EvenRowColour() : list->OddRowColour());
                    for (int c = 0; c < CSearchDevEventImp::COL_OPERATE; ++c)
                        if (QTableWidgetItem* it = list->item(row, c))
                            QCOMPARE(it->background().color(), wanted);
                }
                QVERIFY(std::is_sorted(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
                            return QString::localeAwareCompare(a, b) < 0;
                        }) ||
                        std::is_sorted(keys.rbegin(), keys.rend(), [](const QString& a, const QString& b) {
                            return QString::localeAwareCompare(a, b) < 0;
                        }));
                // Each row still leads to its own device.
                for (int row = 0; row < 5; ++row) {
                    const int index = SearchView()->GetDeviceIndex(row);
                    QVERIFY(index >= 0);
                    QCOMPARE(FieldText(DeviceList()->GetDeviceList()->at(index)->stSearchInfo.szMac),
                             Cell(row, CSearchDevEventImp::COL_MAC).toStdString());
                }
            }
        }
    }

    // The order of the address sort: numeric by part, either way, with equal addresses (and
    // texts that pad to the same key) kept in the order they were listed.
    void addressSortOrder_data()
    {
        QTest::addColumn<QStringList>("ips");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<int>>("order");
        const QStringList mixed = {"10.0.0.10", "10.0.0.9", "9.1.1.1", "10.0.0.9", "10.0.1.0"};
        QTest::newRow("ascending, ties kept") << mixed << true << QList<int>{2, 1, 3, 0, 4};
        QTest::newRow("descending, ties kept") << mixed << false << QList<int>{4, 0, 1, 3, 2};
        const QStringList padded = {"10.0.0.9", "10.0.0.009", "10.0.0.1"};
        QTest::newRow("same key, ascending") << padded << true << QList<int>{2, 0, 1};
        QTest::newRow("same key, descending") << padded << false << QList<int>{0, 1, 2};
        QTest::newRow("one") << QStringList{"1.2.3.4"} << false << QList<int>{0};
        QTest::newRow("none") << QStringList{} << true << QList<int>{};
    }
    void addressSortOrder()
    {
        QFETCH(QStringList, ips);
        QFETCH(bool, ascending);
        QFETCH(QList<int>, order);
        std::vector<DEVICE_INFO> copies(static_cast<size_t>(ips.size()));
        for (int i = 0; i < ips.size(); ++i) {
            SetFieldText(copies[i].stSearchInfo.szIP, ips[i].toStdString());
            SetFieldText(copies[i].stSearchInfo.szMac, std::to_string(i));  // tells equal addresses apart
        }
        CSearchDevEventImp::SortCopiesByIP(copies, ascending);
        QList<int> got;
        for (const DEVICE_INFO& copy : copies)
            got.append(std::stoi(FieldText(copy.stSearchInfo.szMac)));
        QCOMPARE(got, order);
        for (size_t i = 1; i < copies.size(); ++i)
            QCOMPARE(copies[i].nTag, int(i));
    }

    void deleteCheckedRows_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("confirmed") << 1 << true;
        QTest::newRow("cancelled") << 2 << false;
    }
    void deleteCheckedRows()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        QVERIFY(SearchAgain());
        CheckRows({"10.1.0.9", "10.1.0.30"});
        ClearBoxes();
        SetQuestionAnswer(answer);
        SearchView()->OnBtnDelete();
        SetQuestionAnswer(1);
        QVERIFY(HasBox(L"Do you want to delete these devices?"));
        QVERIFY(DrainLoops());
        QCOMPARE(Listed("10.1.0.9"), !removed);
        QCOMPARE(Listed("10.1.0.30"), !removed);
        QVERIFY(Listed("10.1.0.10"));
        QCOMPARE(ListIPs().size(), size_t(removed ? 2 : 4));
        QCOMPARE(Cell(0, CSearchDevEventImp::COL_NO), QString("1"));
    }

    void deleteWithoutCheckedRowsOnlyAsks()
    {
        QVERIFY(SearchAgain());
        CheckRows({});
        ClearBoxes();
        SearchView()->OnBtnDelete();
        QVERIFY(HasBox(L"Please select at least one device to delete."));
        QCOMPARE(ListIPs().size(), size_t(4));
    }
};
SEARCHVIEW_TEST(TestSearchViewList, 1);

#include "TestSearchViewList.moc"
