// What the QOMConfig build does differently in the search view and the search-method dialog.
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CUserSearchSettingEventImp.h"
#include "persist/UIConfig.h"
#include "Main/tests/searchview/SearchViewTests.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QTest>

namespace {
// The cast goes sideways from the control interface to the widget, so the button must be an object
// that is both.
QRect Geometry(CVXButton* button)
{
    return dynamic_cast<QWidget*>(button)->geometry();
}
} // namespace

// These tests expect the QOMConfig settings to be in force; the same search range then shows one
// device only.
class TestQomSearchView : public QObject {
    Q_OBJECT
private slots:
    void listShowsTheFamilyWithoutWebLogin()
    {
        QVERIFY(SearchAgain());
        QCOMPARE(ListIPs(), std::vector<std::string>{"10.1.0.31"});
        CVXQTButton* web = QtList()->RowButton(0, CSearchDevEventImp::IDC_ROW_WEB_LOGIN);
        QVERIFY(web && web->isHidden());
        CVXQTButton* modify = QtList()->RowButton(0, CSearchDevEventImp::IDC_ROW_MODIFY_IP);
        QVERIFY(modify && !modify->isHidden());
        QCOMPARE(modify->toolTip(), QString("IP Modify"));
        QVERIFY(!QtList()->RowButton(0, CSearchDevEventImp::IDC_ROW_DETAILS)->isHidden());
    }

    // The positions are measured from the right edge. In a client area 1000 wide, Import starts at
    // 652, Export at 782 and Delete at 902, while the hidden manual-add button takes no place
    // between them.
    void exportTakesThePlaceOfManualAdd()
    {
        CVXView* view = SearchView()->GetView();
        RECT rc = {0, 0, 0, 0};
        view->GetViewClientRect(&rc);
        const int cx = rc.right - rc.left;
        const int cy = rc.bottom - rc.top;
        // Lays the buttons out for the view's real size, so that the expected offsets can be
        // counted from the same width.
        SearchView()->OnSize(0, cx, cy);
        auto* manualAdd = dynamic_cast<QWidget*>(SearchView()->GetButton(CSearchDevEventImp::IDC_MANUAL_ADD));
        QVERIFY(manualAdd && manualAdd->isHidden());
        QCOMPARE(Geometry(SearchView()->GetButton(CSearchDevEventImp::IDC_EXPORT)).left(), cx - 218);
        QCOMPARE(Geometry(SearchView()->GetButton(CSearchDevEventImp::IDC_IMPORT)).left(), cx - 348);
        QCOMPARE(Geometry(SearchView()->GetButton(CSearchDevEventImp::IDC_DELETE)).left(), cx - 98);
    }

    void searchDialogOffersNoAddressRange()
    {
        // A stored range is set before the dialog is made, because creating the dialog is what
        // must switch it off and reset the start address.
        g_UIConfig.SearchByIp = true;
        g_UIConfig.SearchIpS = L"10.1.0.1";
        g_UIConfig.SearchIpE = L"10.1.0.40";
        auto dialog = CUserSearchSettingEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp>(Frame()));
        QCOMPARE(g_UIConfig.SearchByIp, false);
        QCOMPARE(QString::fromStdWString(g_UIConfig.SearchIpS), QString("0.0.0.0"));
        // Starts at 1 so that the 0 compared below must have been written by GetCheck; the address
        // below starts at 1 for the same reason.
        int checked = 1;
        dialog->GetCheckBox(CUserSearchSettingEventImp::IDC_RANGE)->GetCheck(&checked);
        QCOMPARE(checked, 0);
        QVERIFY(!dynamic_cast<QWidget*>(dialog->GetCheckBox(CUserSearchSettingEventImp::IDC_RANGE))->isEnabled());
        ULONG address = 1;
        dialog->GetAddress(CUserSearchSettingEventImp::IDC_START_IP)->GetAddress(address);
        QCOMPARE(address, ULONG(0));
        dialog->GetCheckBox(CUserSearchSettingEventImp::IDC_BROADCAST)->SetCheck(1);
        ClearBoxes();
        dialog->OnBtnOK();
        int type = 0;
        SearchView()->GetSearchParam(&type, nullptr, nullptr);
        // With broadcast checked and the range off, OK must give the view search type 1.
        QCOMPARE(type, 1);
        QVERIFY(WaitIdle());
        // OK has started a search; it is stopped and waited for so that it does not run on into
        // the next test.
        DeviceList()->StopSearch(0);
        QVERIFY(WaitIdle());
    }
};
SEARCHVIEW_TEST(TestQomSearchView, 1);

#include "TestQomSearchView.moc"
