#include "SysConfig/CSysTreeEventImp.h"

#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXStreamConvert.h"
#include "runtime/DeviceType.h"
#include "runtime/MessageBox.h"
#include "ui/VXButton.h"
#include "ui/VXFactory.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXSkinStyles.h"
#include "ui/controls/CVXQTTreeCtrl.h"
#include "runtime/ProgramFamily.h"

using VX_SOFT_BASE::CVXStreamConvert;

namespace {
constexpr UINT kNoID = static_cast<UINT>(-1);
}  // namespace

VX_BEGIN_MSGMAP(CSysTreeEventImp)
    VX_ON_COMMAND(ID_BTN_FILTER, OnFilter)
VX_END_MSGMAP()

std::shared_ptr<CSysTreeEventImp> CSysTreeEventImp::CreateInstance(std::weak_ptr<CSysConfigEventImp> page)
{
    auto tree = std::make_shared<CSysTreeEventImp>(page);
    auto owner = page.lock();
    tree->Create(owner && owner->GetView() ? owner->GetUIWnd() : nullptr);
    return tree;
}

CSysTreeEventImp::CSysTreeEventImp(std::weak_ptr<CSysConfigEventImp> page) : m_wpPage(std::move(page)) {}

CSysTreeEventImp::~CSysTreeEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CSysTreeEventImp::Create(void* parent)
{
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    const RECT rect = {100, 0, 1000, 62};
    return m_pView->Create(L"SysTree", L"SysTree", WS_CHILD | WS_VISIBLE, rect, parent, 112);
}

int CSysTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_pHeader = CreateVXPictureCtrl(nullptr);
    if (m_pHeader) {
        m_pHeader->SetImage(L"tittle.png");
        m_pHeader->Create(L"", 0, RECT{1, 1, 200, 34}, wnd, kNoID);
        m_pHeader->ShowWindow(1);
    }
    m_pEditFilter = CreateVXEditCtrl(this);
    if (m_pEditFilter) {
        m_pEditFilter->SetSkin(L"bg_edit.png");
        m_pEditFilter->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{1, 4, 174, 28}, wnd, ID_EDIT_FILTER, false);
        m_pEditFilter->SetWindowTextW(L"");
    }
    m_pBtnFilter = CreateVXButton(nullptr);
    if (m_pBtnFilter) {
        ImageButtonStyle skin;
        skin.strNormal = L"btn_filter_nor.png";
        skin.strHover = L"btn_filter_over.png";
        skin.strPressed = L"btn_filter_nor.png";
        skin.strDisabled = L"btn_filter_nor.png";
        m_pBtnFilter->SetSkin(&skin);
        m_pBtnFilter->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{174, 4, 198, 28}, wnd, ID_BTN_FILTER);
    }
    m_pTree = CreateVXTreeCtrl(this);
    if (m_pTree) {
        UITreeCtrlStyle skin;
        const int ints[6] = {24, 14, 14, 14, 14, 24};
        for (int i = 0; i < 6; ++i)
            skin.nReserved[i] = ints[i];
        const wchar_t* texts[9] = {L"scrollbar.png", L"treeCheckbox.png", L"treeState.png", L"FFFFFF", L"5c6576",
                                   L"FFFFFF",        L"00FF00",           L"mac_close_nor.png", L"mac_close_nor.png"};
        skin.strReserved[0] = texts[0];
        skin.strReserved[1] = texts[1];
        skin.strReserved[2] = texts[2];
        skin.strReserved[3] = texts[3];
        skin.strReserved[4] = texts[4];
        // The control takes its text colour from this text; white would hide the items on the
        // white tree, so it gets the second colour of the list.
        skin.strTextColor = texts[4];
        skin.strHighlightColor = texts[6];
        skin.strStateImage1 = texts[7];
        skin.strStateImage2 = texts[8];
        m_pTree->SetSkin(&skin);
        m_pTree->Create(0x10000004, RECT{0, 34, 199, 400}, wnd, ID_TREE, 1);
    }
    return 1;
}

void CSysTreeEventImp::OnSize(UINT, int cx, int cy)
{
    if (!m_pEditFilter)
        return;
    RECT header = {1, 1, cx - 2, 34};
    if (m_pHeader)
        m_pHeader->MoveWindow(&header);
    RECT edit = {1, 4, cx - 26, 28};
    m_pEditFilter->MoveWindow(&edit);
    RECT button = {cx - 26, 4, cx - 2, 28};
    if (m_pBtnFilter)
        m_pBtnFilter->MoveWindow(&button);
    RECT tree = {0, 34, cx - 1, cy - 1};
    if (m_pTree)
        m_pTree->MoveWindow(&tree);
}

void* CSysTreeEventImp::InsertGroup(const std::wstring& group)
{
    // The nearest existing group before this one in the fixed order.
    std::wstring before = MapDeviceTypeFilter(group);
    void* after = nullptr;
    while (!before.empty()) {
        after = m_pTree->FindChildItem(before.c_str(), CVXQTTreeCtrl::kRoot);
        if (after)
            break;
        before = MapDeviceTypeFilter(before);
    }
    void* item = m_pTree->InsertItem(group.c_str(), CVXQTTreeCtrl::kRoot, after ? after : CVXQTTreeCtrl::kLast);
    if (item)
        m_pTree->SetItemData(item, kGroupData);
    return item;
}

int CSysTreeEventImp::AddDevice(const wchar_t* group, const char* ipUtf8, int deviceIndex)
{
    if (!m_pTree || !group || !ipUtf8)
        return 0;
    void* groupItem = m_pTree->FindChildItem(group, CVXQTTreeCtrl::kRoot);
    if (!groupItem)
        groupItem = InsertGroup(group);
    if (!groupItem)
        return 0;
    CVXStreamConvert ip(ipUtf8, CP_UTF8);
    void* item = m_pTree->InsertItem(ip.GetWideChar(), groupItem, CVXQTTreeCtrl::kLast);
    if (!item)
        return 0;
    m_pTree->SetItemData(item, static_cast<ULONG>(deviceIndex));
    const int key = m_nNextKey++;
    m_mapKeyItem[key] = item;
    m_mapItemKey[item] = key;
    return key;
}

void CSysTreeEventImp::SetItemResult(int itemKey, int code)
{
    void* item = ItemOfKey(itemKey);
    if (m_pTree && item)
        m_pTree->SetItemIconBack(item, code == 1 ? L"/ok.png" : L"/error.png");
}

std::vector<void*> CSysTreeEventImp::DeviceItems() const
{
    std::vector<void*> items;
    if (!m_pTree)
        return items;
    for (void* group = m_pTree->GetChildItem(CVXQTTreeCtrl::kRoot); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* dev = m_pTree->GetChildItem(group); dev; dev = m_pTree->GetNextSiblingItem(dev))
            items.push_back(dev);
    return items;
}

int CSysTreeEventImp::GetCheckedCount() const
{
    return static_cast<int>(m_checkedItems.size());
}

int CSysTreeEventImp::KeyOfItem(void* item) const
{
    auto it = m_mapItemKey.find(item);
    return it == m_mapItemKey.end() ? 0 : it->second;
}

void* CSysTreeEventImp::ItemOfKey(int key) const
{
    auto it = m_mapKeyItem.find(key);
    return it == m_mapKeyItem.end() ? nullptr : it->second;
}

void CSysTreeEventImp::DeleteAllItems()
{
    if (m_pTree)
        m_pTree->DeleteAllItems();
    m_mapKeyItem.clear();
    m_mapItemKey.clear();
    m_checkedItems.clear();
}

void CSysTreeEventImp::ClearFilterText()
{
    if (m_pEditFilter)
        m_pEditFilter->SetWindowTextW(L"");
}

void CSysTreeEventImp::ExpandAll()
{
    if (m_pTree)
        m_pTree->ExpangAll();
}

void CSysTreeEventImp::AddGroups()
{
    if (!m_pTree)
        return;
    void* after = CVXQTTreeCtrl::kLast;
    for (const wchar_t* group : {L"IPC", L"SD", L"DVR", L"NVR", FamilyWordW(), L"Others"}) {
        void* item = m_pTree->InsertItem(group, CVXQTTreeCtrl::kRoot, after);
        if (item) {
            m_pTree->SetItemData(item, kGroupData);
            after = item;
        }
    }
}

void CSysTreeEventImp::CountCheck(void* hItem, int bChecked)
{
    // Device items are the children of the groups; the groups are not counted.
    if (hItem && m_pTree && m_pTree->GetParentItem(hItem)) {
        if (bChecked)
            m_checkedItems.insert(hItem);
        else
            m_checkedItems.erase(hItem);
    }
}

void CSysTreeEventImp::ShowCheckedCount()
{
    auto page = m_wpPage.lock();
    if (page && page->GetSysTab())
        page->GetSysTab()->SetChosenCount(GetCheckedCount());
}

void CSysTreeEventImp::OnItemCheckStateChanged(void* hItem, int bChecked)
{
    CountCheck(hItem, bChecked);
    ShowCheckedCount();
}

void CSysTreeEventImp::OnItemsCheckStateChanged(const std::vector<std::pair<void*, int>>& changes)
{
    for (const auto& change : changes)
        CountCheck(change.first, change.second);
    ShowCheckedCount();
}

void CSysTreeEventImp::OnItemDbClick(void* hItem, POINT&)
{
    if (!m_pTree || !hItem || m_pTree->GetItemData(hItem) == kGroupData)
        return;
    wchar_t text[513] = {};
    m_pTree->GetTreeItemText(hItem, text, 512);
    if (auto page = m_wpPage.lock())
        page->ShowItemResult(hItem, text);
}

void CSysTreeEventImp::EDIT_OnEnterPressed(UINT nID, wchar_t*)
{
    if (nID == ID_EDIT_FILTER)
        OnFilter();
}

void CSysTreeEventImp::OnFilter()
{
    auto page = m_wpPage.lock();
    if (!page)
        return;
    if (page->IsConfiguring()) {
        ShowMessageBox(Translate(L"Setting,please wait..."), Translate(L"Attention"), GetUIWnd(), 0, nullptr);
        return;
    }
    wchar_t text[64] = {};
    if (m_pEditFilter)
        m_pEditFilter->GetWindowTextW(text, 63);
    CVXStreamConvert utf8(text, CP_UTF8);
    page->ApplyFilter(utf8.GetStdString());
}
