// The system-configuration page: its device tree, filters, starts and results, with real
// controls and a batch against the SDK stand-in.
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CModifyPasswordDlg.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "SysConfig/tests/SysConfigPageFixture.h"
#include "SysConfig/tests/SysConfigTestSupport.h"
#include "ui/VXDialog.h"
#include "ui/controls/CVXQTTreeCtrl.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest/QTest>

namespace {

std::vector<std::wstring> Texts(CVXTreeCtrl* tree, void* parent)
{
    std::vector<std::wstring> texts;
    for (void* item = tree->GetChildItem(parent); item; item = tree->GetNextSiblingItem(item)) {
        wchar_t text[128] = {};
        tree->GetTreeItemText(item, text, 127);
        texts.push_back(text);
    }
    return texts;
}

void Check(void* item, bool on = true)
{
    static_cast<QTreeWidgetItem*>(item)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

bool HasResultIcon(void* item)
{
    return !static_cast<QTreeWidgetItem*>(item)->icon(1).pixmap(16, 16).isNull();
}

}  // namespace

TEST_F(SysConfigPageTest, GroupsFollowTheFixedOrderWhateverTheArrivalOrder)
{
    AddDevice("10.1.0.1", "NVR4108");
    AddDevice("10.1.0.2", "IPC");
    AddDevice("10.1.0.3", "Camera", "X100");
    AddDevice("10.1.0.4", "SD6C");
    AddDevice("10.1.0.5", "ZEL-9");
    AddDevice("10.1.0.6", "NVR16");
    AddDevice("fe80::1", "IPC", "M100", 6);
    CVXTreeCtrl* tree = page->GetSysTree()->GetTreeCtrl();
    EXPECT_EQ(Texts(tree, CVXQTTreeCtrl::kRoot), std::vector<std::wstring>({L"IPC", L"SD", L"NVR", L"ZEL", L"Others"}));
    void* nvr = tree->FindChildItem(L"NVR", CVXQTTreeCtrl::kRoot);
    ASSERT_TRUE(nvr);
    EXPECT_EQ(Texts(tree, nvr), std::vector<std::wstring>({L"10.1.0.1", L"10.1.0.6"}));
    EXPECT_EQ(tree->GetItemData(nvr), CSysTreeEventImp::kGroupData);
    EXPECT_EQ(page->GetSysTree()->DeviceItems().size(), 6u) << "the IPv6 device never enters the tree";
}

TEST_F(SysConfigPageTest, GroupOfADeviceComesFromItsTypeThenItsModel)
{
    const struct {
        const char* type;
        const char* detail;
        const wchar_t* group;
    } cases[] = {{"IPC", "", L"IPC"},       {"PTZ-2", "", L"SD"},         {"QRLX", "", L"DVR"},
                 {"NVS", "", L"NVR"},       {"zel-x", "", L"ZEL"},        {"Camera", "ZEL-IPC", L"Others"},
                 {"Box", "ZEL-BOX", L"ZEL"}, {"Box", "ACME", L"Others"}};
    for (const auto& c : cases)
        EXPECT_STREQ(CSysConfigEventImp::GroupOfDevice(c.type, c.detail), c.group) << c.type << "/" << c.detail;
}

TEST_F(SysConfigPageTest, CheckingDevicesUpdatesTheChosenCount)
{
    AddDevice("10.1.0.1", "IPC");
    AddDevice("10.1.0.2", "IPC");
    AddDevice("10.1.0.3", "NVR");
    const std::vector<void*> items = page->GetSysTree()->DeviceItems();
    Check(items[0]);
    Check(items[2]);
    EXPECT_EQ(page->GetSysTree()->GetCheckedCount(), 2);
    EXPECT_NE(page->GetSysTab()->ChosenText().find(L"2"), std::wstring::npos);
    Check(items[0], false);
    EXPECT_EQ(page->GetSysTree()->GetCheckedCount(), 1);
    EXPECT_NE(page->GetSysTab()->ChosenText().find(L"1"), std::wstring::npos);

    page->ResetList();
    EXPECT_TRUE(page->GetSysTree()->DeviceItems().empty());
    EXPECT_NE(page->GetSysTab()->ChosenText().find(L"0"), std::wstring::npos);
}

// The count is kept as checks change: groups checked with all their devices, devices added
// unchecked, the same device checked twice, a reset and a refill.
TEST_F(SysConfigPageTest, TheCheckedCountStaysRightThroughAddCheckAllAndReset)
{
    AddDevice("10.1.0.1", "IPC");
    AddDevice("10.1.0.2", "IPC");
    AddDevice("10.1.0.3", "NVR");
    CVXTreeCtrl* tree = page->GetSysTree()->GetTreeCtrl();
    auto count = [&] { return page->GetSysTree()->GetCheckedCount(); };
    tree->SetAllItemCheck(1);
    EXPECT_EQ(count(), 3) << "groups are not counted";
    AddDevice("10.1.0.4", "IPC");
    EXPECT_EQ(count(), 3) << "a new device comes unchecked";
    std::vector<void*> items = page->GetSysTree()->DeviceItems();
    ASSERT_EQ(items.size(), 4u);
    Check(items[2]);
    Check(items[2]);
    EXPECT_EQ(count(), 4);
    EXPECT_NE(page->GetSysTab()->ChosenText().find(L"4"), std::wstring::npos);
    Check(items[0], false);
    EXPECT_EQ(count(), 3);
    tree->SetAllItemCheck(0);
    EXPECT_EQ(count(), 0);
    Check(items[1]);
    EXPECT_EQ(count(), 1);
    page->ResetList();
    EXPECT_EQ(count(), 0);
    AddDevice("10.1.0.1", "IPC");
    EXPECT_EQ(count(), 0);
    Check(page->GetSysTree()->DeviceItems()[0]);
    EXPECT_EQ(count(), 1);
}

// Clicks on check boxes, as a user makes them: a group's click checks or unchecks all its devices
// at once and the count shown follows every click, also after a device of a checked group is
// unchecked.
TEST_F(SysConfigPageTest, ClickedChecksKeepTheShownCountRight)
{
    for (const char* ip : {"10.1.0.1", "10.1.0.2", "10.1.0.3"})
        AddDevice(ip, "IPC");
    AddDevice("10.1.0.9", "NVR");
    page->ExpandAll();
    auto* tree = dynamic_cast<CVXQTTreeCtrl*>(page->GetSysTree()->GetTreeCtrl());
    ASSERT_TRUE(tree);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree->window()));
    QTreeWidgetItem* ipc = tree->topLevelItem(0);
    QTreeWidgetItem* nvr = tree->topLevelItem(1);
    ASSERT_EQ(ipc->text(0), "IPC");
    ASSERT_EQ(nvr->text(0), "NVR");
    const struct {
        QTreeWidgetItem* item;
        int checked;
        bool ipcChecked, nvrChecked;
    } clicks[] = {
        {ipc, 3, true, false},
        {ipc->child(1), 2, false, false},
        {ipc->child(1), 3, true, false},
        {ipc->child(0), 2, false, false},
        {ipc, 3, true, false},  // a partly checked group checks all its devices
        {nvr, 4, true, true},
        {ipc, 1, false, true},
        {nvr->child(0), 0, false, false},
    };
    for (const auto& c : clicks) {
        tree->scrollToItem(c.item);
        const QRect r = tree->visualItemRect(c.item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 10, r.center().y()));
        EXPECT_EQ(page->GetSysTree()->GetCheckedCount(), c.checked) << c.item->text(0).toStdString();
        EXPECT_EQ(page->GetSysTab()->ChosenText(),
                  Shown(L"You have choose ") + std::to_wstring(c.checked) + Shown(L" devices"));
        EXPECT_EQ(ipc->checkState(0) == Qt::Checked, c.ipcChecked);
        EXPECT_EQ(nvr->checkState(0) == Qt::Checked, c.nvrChecked);
    }
}

TEST_F(SysConfigPageTest, StartWithoutACheckedDeviceAsksForOne)
{
    AddDevice("10.1.0.1", "IPC");
    page->StartConfig(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Shown(L"Please select one device."));
    EXPECT_EQ(boxes[0].title, Shown(L"Attention"));
    EXPECT_FALSE(page->IsConfiguring());
}

TEST_F(SysConfigPageTest, BatchShowsAResultPerDeviceAndOpensItOnDoubleClick)
{
    AddDevice("10.1.0.11", "IPC");
    AddDevice("10.1.1.1", "IPC");
    AddDevice("10.1.2.1", "NVR");
    AddDevice("10.1.0.12", "IPC");  // not checked
    // Tree order: IPC 10.1.0.11, 10.1.1.1, 10.1.0.12, then NVR 10.1.2.1.
    const std::vector<void*> items = page->GetSysTree()->DeviceItems();
    ASSERT_EQ(items.size(), 4u);
    Check(items[0]);
    Check(items[1]);
    CVXTreeCtrl* tree = page->GetSysTree()->GetTreeCtrl();
    void* nvr = tree->GetChildItem(tree->FindChildItem(L"NVR", CVXQTTreeCtrl::kRoot));
    ASSERT_EQ(nvr, items[3]);
    Check(nvr);

    QTest::mouseClick(WidgetOf(page->GetSysTab()->Button(CSysTabEventImp::ID_BTN_SYNC_PC)), Qt::LeftButton);
    ASSERT_TRUE(page->IsConfiguring());
    page->StartConfig(0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, Shown(L"Setting,please wait..."));
    page->GetSysTree()->OnFilter();
    EXPECT_EQ(boxes.back().text, Shown(L"Setting,please wait...")) << "no filter while a batch runs";
    EXPECT_TRUE(host->filterViews.empty());

    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    EXPECT_EQ(page->GetConfigUILogic()->GetTasks().size(), 3u);
    for (void* item : {items[0], items[1], nvr})
        EXPECT_TRUE(HasResultIcon(item));

    const struct {
        void* item;
        const wchar_t* ip;
        int code;
    } cases[] = {{items[0], L"10.1.0.11", 1}, {items[1], L"10.1.1.1", 10}, {nvr, L"10.1.2.1", 3}};
    for (const auto& c : cases) {
        host->results.clear();
        POINT pt{0, 0};
        page->GetSysTree()->OnItemDbClick(c.item, pt);
        ASSERT_EQ(host->results.size(), 1u) << c.ip;
        EXPECT_EQ(host->results[0].ip, c.ip);
        EXPECT_EQ(host->results[0].type, 0);
        EXPECT_EQ(host->results[0].code, c.code);
    }
    host->results.clear();
    POINT pt{0, 0};
    page->GetSysTree()->OnItemDbClick(tree->FindChildItem(L"IPC", CVXQTTreeCtrl::kRoot), pt);
    page->GetSysTree()->OnItemDbClick(items[2], pt);
    EXPECT_TRUE(host->results.empty()) << "groups and devices without a result show nothing";

    // The next start clears every result icon, even when it finds no checked device.
    for (void* item : {items[0], items[1], nvr})
        Check(item, false);
    page->StartConfig(0);
    EXPECT_EQ(boxes.back().text, Shown(L"Please select one device."));
    for (void* item : {items[0], items[1], nvr})
        EXPECT_FALSE(HasResultIcon(item));
}

TEST_F(SysConfigPageTest, ManualTimeTakesTheTabsDateAndTime)
{
    AddDevice("10.1.0.2", "IPC");
    Check(page->GetSysTree()->DeviceItems()[0]);
    CSysTabEventImp& tab = *page->GetSysTab();
    _VX_SYSTEMTIME when{2030, 6, 0, 15, 8, 9, 10, 0};
    tab.DateTime(CSysTabEventImp::ID_DATE_MANUAL)->SetDate(&when);
    tab.DateTime(CSysTabEventImp::ID_TIME_MANUAL)->SetTime(&when);
    int32_t v[6] = {};
    tab.GetManualTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_EQ(std::vector<int32_t>(v, v + 6), std::vector<int32_t>({2030, 6, 15, 8, 9, 10}));
    tab.OnBtnManualSync();
    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    EXPECT_EQ(page->GetConfigUILogic()->GetTasks()[0]->result, 1);
    EXPECT_EQ(page->GetConfigType(), 1);
}

TEST_F(SysConfigPageTest, PasswordChangeRunsOnlyWhenTheDialogIsAccepted)
{
    AddDevice("10.1.0.4", "IPC");
    Check(page->GetSysTree()->DeviceItems()[0]);
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();

    QTimer::singleShot(0, [dlg] { dlg->OnBtnClose(); });
    page->StartConfig(7);
    EXPECT_FALSE(page->IsConfiguring()) << "a cancelled dialog starts nothing";
    EXPECT_EQ(dlg->DeviceCountText(), L"1");

    QTimer::singleShot(0, [dlg] {
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_OLD)->SetWindowTextW(L"admin");
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)->SetWindowTextW(L"admin");
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_CONFIRM)->SetWindowTextW(L"admin");
        dlg->OnBtnOK();
    });
    page->StartConfig(7);
    ASSERT_TRUE(page->IsConfiguring());
    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    EXPECT_EQ(page->GetConfigUILogic()->GetTasks()[0]->result, 1);
}

TEST_F(SysConfigPageTest, AChangedPasswordIsStoredSoTheNextBatchLogsIn)
{
    const int index = AddDevice("10.1.5.8", "IPC");
    Check(page->GetSysTree()->DeviceItems()[0]);
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();
    QTimer::singleShot(0, [dlg] {
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_OLD)->SetWindowTextW(L"admin");
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)->SetWindowTextW(L"Renewed55");
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_CONFIRM)->SetWindowTextW(L"Renewed55");
        dlg->OnBtnOK();
    });
    page->StartConfig(7);
    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    ASSERT_EQ(page->GetConfigUILogic()->GetTasks()[0]->result, 1);
    EXPECT_EQ(FieldText(host->devices[index]->szPassword), "Renewed55");
    EXPECT_EQ(host->changedDevices, DEVICE_LIST{host->devices[index]}) << "the other views' copies are told";

    page->StartConfig(0);
    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    EXPECT_EQ(page->GetConfigUILogic()->GetTasks()[0]->result, 1) << "logged in with the new password";
}

TEST_F(SysConfigPageTest, ADeviceListedTwiceShowsItsResultOnBothItems)
{
    AddDevice("10.1.0.7", "IPC");
    DEVICE_INFO_PTR same = host->devices[0];
    host->devices.push_back(same);
    page->AddDevice(same, false, 1);
    const std::vector<void*> items = page->GetSysTree()->DeviceItems();
    ASSERT_EQ(items.size(), 2u);
    Check(items[0]);
    Check(items[1]);
    page->StartConfig(0);
    ASSERT_TRUE(WaitFor([&] { return !page->IsConfiguring(); }));
    EXPECT_EQ(page->GetConfigUILogic()->GetTasks().size(), 1u) << "configured once";
    for (void* item : items) {
        EXPECT_TRUE(HasResultIcon(item));
        host->results.clear();
        POINT pt{0, 0};
        page->GetSysTree()->OnItemDbClick(item, pt);
        ASSERT_EQ(host->results.size(), 1u);
        EXPECT_EQ(host->results[0].code, 1);
    }
}

TEST_F(SysConfigPageTest, FilterIsAppliedThroughTheModel)
{
    AddDevice("10.1.0.1", "IPC");
    host->acceptFilter = false;
    page->ApplyFilter("nvr");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Shown(L"Searching,please wait..."));
    EXPECT_EQ(page->GetFilterText(), "");
    EXPECT_EQ(page->GetSysTree()->DeviceItems().size(), 1u);

    host->acceptFilter = true;
    page->GetSysTree()->GetFilterEdit()->SetWindowTextW(L"nvr");
    page->GetSysTree()->OnFilter();
    EXPECT_EQ(host->filterViews.back(), 2);
    EXPECT_EQ(page->GetFilterText(), "nvr");
    EXPECT_TRUE(page->GetSysTree()->DeviceItems().empty()) << "the model refills the emptied tree";
}

TEST_F(SysConfigPageTest, PageFilterByKindOrText)
{
    const struct {
        const char* filter;
        const char* type;
        int ipVersion;
        const char* ip;
        bool passes;
    } cases[] = {
        {"", "IPC", 4, "10.1.0.1", true},          {"", "IPC", 6, "fe80::1", false},
        {"nvr", "ZEL-NVR", 4, "10.1.0.1", true},   {"NVR", "IPC", 4, "10.1.0.1", false},
        {"10.1", "DVR", 4, "10.1.0.1", true},      {"10.2", "DVR", 4, "10.1.0.1", false},
        {"zel", "zel-nvr", 4, "10.1.0.1", false},   {"ipc-x", "IPC", 4, "10.1.0.1", false},
    };
    for (const auto& c : cases) {
        host->acceptFilter = true;
        page->ApplyFilter(c.filter);
        EXPECT_EQ(page->PassesFilter(c.type, c.ipVersion, c.ip), c.passes) << c.filter << " / " << c.type;
    }
}

TEST_F(SysConfigPageTest, RefreshTimerShowsThePcClockWhileTheTimingPageIsShown)
{
    CSysTabEventImp& tab = *page->GetSysTab();
    page->SetRefreshTimer(true);
    EXPECT_TRUE(page->IsRefreshTimerOn());
    ASSERT_TRUE(WaitFor([&] { return !tab.PcTimeText().empty(); }, 5000));
    EXPECT_EQ(tab.PcTimeText().size(), 8u);
    EXPECT_EQ(tab.PcDateText().substr(0, 2), L"20");

    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)), Qt::LeftButton);
    EXPECT_FALSE(page->IsRefreshTimerOn());
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_TIMING)), Qt::LeftButton);
    EXPECT_TRUE(page->IsRefreshTimerOn());
    page->SetRefreshTimer(false);
    EXPECT_FALSE(page->IsRefreshTimerOn());
}
