/*
 * Runs the upgrade page: a device list with browse and upgrade buttons in its rows, a filter bar
 * above it, and batch, import and export below. Records are kept in m_vecDevices and shown by
 * AddRow; a row stores no record index, so actions find the record again by the IP and MAC in the
 * row's cells. Single and batch upgrades both pass through QueueRow, which hands a task with its
 * row number to m_spUILogic, and progress comes back by that number. Rows must therefore keep
 * their places while tasks exist, so sorting is switched off during a run and tasks are cleared
 * before rows are replaced.
 */
#include "Upgrade/CUpgradeEventImp.h"

#include "Main/device/RecordText.h"
#include "Upgrade/CUpgradeFileDlg.h"
#include "Upgrade/CUpgradeFilterEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "Upgrade/UpgradeFamilyRules.h"
#include "Upgrade/UpgradeListRules.h"
#include "Upgrade/UpgradeTexts.h"
#include "persist/LanguagePack.h"
#include "persist/SaveToExcel.h"
#include "persist/UIConfig.h"
#include "platform/TextConversion.h"
#include "runtime/DeviceType.h"
#include "runtime/IPAddress.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXFactory.h"
#include "ui/VXFramework.h"

#include <QTableView>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <unordered_map>

namespace {

constexpr ULONG kStyleList = WS_VISIBLE | WS_TABSTOP | LVS_REPORT;
constexpr UINT kNoID = static_cast<UINT>(-1);
constexpr int kAnswerCancel = 2;
// Size and offset both count wchar_t, not bytes: OnBtnExport allocates 2080 characters and reads
// the chosen folder from character 1040 on.
constexpr int kFolderRecordSize = 2080;
constexpr int kFolderOffset = 1040;
// Room for any path the file dialog gives; the upgrade takes at most 259 bytes of it.
constexpr int kChosenPathChars = 4096;

// Starts false, so the first sort by IP runs from the highest address down. ResetView leaves it
// alone, so the direction carries over to the next device list.
bool g_bIPSortAscending = false;  // the IP sort direction, for the whole program

std::wstring FromUtf8(const std::string& text)
{
    return MultiByteToWideText(text.data(), text.size(), CP_UTF8);
}

std::string ToUtf8(const std::wstring& text)
{
    return WideToMultiByteText(text.data(), text.size(), CP_UTF8);
}

// Paths go to the firmware check, the upgrade tasks and the Excel file in the local code page,
// while device fields are converted as UTF-8. Swapping the two pairs of helpers would garble text
// that is not ASCII.
std::string ToLocal(const std::wstring& text)
{
    return WideToMultiByteText(text.data(), text.size(), CP_ACP);
}

std::wstring FromLocal(const std::string& text)
{
    return MultiByteToWideText(text.data(), text.size(), CP_ACP);
}

// Shared by the header check box and the row check boxes, so that both look alike.
ImageRadioBox CheckSkin()
{
    ImageRadioBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = L"Select_Check.png";
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = L"Select_unCheck.png";
    skin.strCheckedDisabled = skin.strUncheckedDisabled = L"Select_Unable.png";
    return skin;
}

ImageButtonStyle RowButtonSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"upgrade_n.png";
    skin.strHover = L"upgrade_h.png";
    skin.strPressed = L"upgrade_p.png";
    skin.strDisabled = L"upgrade_d.png";
    return skin;
}

ImageButtonStyle ErrorSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"error.png";
    skin.strHover = L"erro_hover.png";
    skin.strPressed = L"erro_press.png";
    skin.strDisabled = L"error.png";
    return skin;
}

// Hover and pressed reuse the picture of the current state, and a disabled tab still shows whether
// it is the selected one.
ImageRadioBox TabSkin(const wchar_t* checked, const wchar_t* unchecked)
{
    ImageRadioBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = checked;
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = unchecked;
    skin.strCheckedDisabled = checked;
    skin.strUncheckedDisabled = unchecked;
    return skin;
}

// The device-kind icon of column 2, under the skin folder.
const wchar_t* KindIcon(int category)
{
    // Categories without an icon give null, and AddRow then leaves the type cell with text alone.
    switch (category) {
    case 1:
        return L"/icon_ipc.png";
    case 4:
        return L"/icon_dvr.png";
    case 8:
        return L"/icon_nvr.png";
    case 2:
        return L"/icon_sd.png";
    default:
        return nullptr;
    }
}

// Gives the part after the last slash for tooltips: /fw/a.bin becomes a.bin, and a path without a
// slash comes back whole.
std::wstring FileNameOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

// Both numbered commands lead to a full recount instead of adding or subtracting one, so a
// repeated message cannot make the count drift.
VX_BEGIN_MSGMAP(CUpgradeEventImp)
    VX_ON_COMMAND(2132, UpdateCheckedCount)
    VX_ON_COMMAND(2133, UpdateCheckedCount)
    VX_ON_COMMAND(ID_BTN_BATCH, OnBtnBatchUpgrade)
    VX_ON_COMMAND(ID_BTN_IMPORT, OnBtnImport)
    VX_ON_COMMAND(ID_BTN_EXPORT, OnBtnExport)
    VX_ON_NOTIFY(2, ID_LIST, OnListClick)
    VX_ON_NOTIFY(9, ID_LIST, OnHeaderSort)
VX_END_MSGMAP()

std::shared_ptr<CUpgradeEventImp> CUpgradeEventImp::CreateInstance(std::shared_ptr<IUpgradeHost> host)
{
    // Construction and Create are separate steps because OnCreate calls shared_from_this, which
    // works only once a shared_ptr owns the page. Calling Create from the constructor would break
    // that.
    auto page = std::make_shared<CUpgradeEventImp>(std::move(host));
    page->Create();
    return page;
}

CUpgradeEventImp::CUpgradeEventImp(std::shared_ptr<IUpgradeHost> host) : m_spHost(std::move(host)) {}

CUpgradeEventImp::~CUpgradeEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CUpgradeEventImp::Create()
{
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    void* parent = m_spHost ? m_spHost->GetMainWindowUI() : nullptr;
    return m_pView->Create(L"Upgrade", L"", WS_CHILD, RECT{68, 0, 1000, 62}, parent, ID_VIEW);
}

// Makes a button with a placeholder rectangle; OnSize gives it its real place. The result may be
// null, so code that uses the stored pointer checks it first.
CVXButton* CUpgradeEventImp::CreateButton(int nID, const wchar_t* textKey, const wchar_t* normal,
                                          const wchar_t* hover, const wchar_t* pressed, const wchar_t* disabled)
{
    CVXButton* button = CreateVXButton(this);
    if (!button)
        return nullptr;
    ImageButtonStyle skin;
    skin.strNormal = normal;
    skin.strHover = hover;
    skin.strPressed = pressed;
    skin.strDisabled = disabled;
    button->SetSkin(&skin);
    button->Create(Translate(textKey), WS_VISIBLE, RECT{0, 0, 10, 10}, GetUIWnd(), static_cast<UINT>(nID));
    return button;
}

// Makes a label without a command ID of its own. Like the buttons, it gets its position later,
// from the layout code.
CVXStatic* CUpgradeEventImp::CreateStatic(const wchar_t* text, UINT align, UINT color, bool bold, int size)
{
    CVXStatic* label = CreateVXStatic(this);
    if (!label)
        return nullptr;
    label->SetTextAlignFlag(align);
    label->SetTextColor(color);
    label->SetTextBold(bold ? 1 : 0);
    label->SetTextSize(size);
    label->Create(text, WS_VISIBLE, RECT{0, 0, 10, 10}, GetUIWnd(), kNoID);
    return label;
}

// Builds the child controls, then the upgrade logic and the file dialog. The filter bar, the logic
// and the dialog all receive a shared pointer to this page, so the page must already be owned by
// one.
int CUpgradeEventImp::OnCreate()
{
    void* parent = GetUIWnd();
    auto self = shared_from_this();

    m_pTitle = CreateVXPictureCtrl(nullptr);
    if (m_pTitle) {
        m_pTitle->SetImage(L"tittle.png");
        m_pTitle->Create(L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, parent, kNoID);
        m_pTitle->ShowWindow(0);
    }
    // Each entry points at the member that receives the control, so one loop creates both tabs and
    // still fills the right pointers.
    const struct {
        CVXRadioBox** radio;
        int id;
        const wchar_t* key;
        const wchar_t* checked;
        const wchar_t* unchecked;
        int offset;
    } radios[] = {
        {&m_pRadioAll, ID_RADIO_ALL, L"All", L"tabAll_Check.png", L"tabAll_unCheck.png", -100},
        {&m_pRadioFilter, ID_RADIO_FILTER, L"Filter", L"tabFilter_Check.png", L"tabFilter_unCheck.png", -110},
    };
    for (const auto& r : radios) {
        *r.radio = CreateVXRadioBox(this);
        if (!*r.radio)
            continue;
        ImageRadioBox skin = TabSkin(r.checked, r.unchecked);
        (*r.radio)->SetSkin(&skin);
        (*r.radio)->SetTextOffset(r.offset);
        (*r.radio)->Create(Translate(r.key), WS_VISIBLE, RECT{0, 0, 10, 10}, parent, static_cast<UINT>(r.id));
        (*r.radio)->ShowWindow(0);
    }
    // Filter is the tab selected at the start. RADIO_OnClicked keeps the two tabs exclusive from
    // then on.
    if (m_pRadioFilter)
        m_pRadioFilter->SetCheck(1);

    m_spFilter = CUpgradeFilterEventImp::CreateInstance(self);

    m_pBtnBatch = CreateButton(ID_BTN_BATCH, L"     Batch Upgrade", L"batchupgrade_nor.png", L"batchupgrade_hov.png",
                               L"batchupgrade_pre.png", L"batchupgrade_dis.png");

    m_pListBg = CreateVXView(&m_listBgSink);
    if (m_pListBg) {
        m_pListBg->SetBGClr(0xF5EFED);
        m_pListBg->Create(L"", L"", WS_VISIBLE, RECT{0, 0, 10, 10}, parent, 0);
    }
    m_pList = CreateVXListCtrl(this);
    if (m_pList) {
        ListCtrlStyle skin;
        skin.strImage = L"ListCtrlnew.png";
        skin.strEvenRowColor = L"f6f7fa";
        skin.strOddRowColor = L"FcFcFc";
        skin.strReserved[0] = L"727272";
        skin.strReserved[1] = L"FAB400";
        skin.strReserved[2] = L"000000";
        skin.nReserved1 = 13;
        skin.nReserved2 = 13;
        skin.nHeaderHeight = 40;
        skin.nRowHeight = 30;
        m_pList->SetSkin(&skin);
        m_pList->Create(kStyleList, RECT{0, 0, 10, 10}, parent, ID_LIST, true);
        m_pList->ShowWindow(1);
        m_pList->SetShowGrid(0);
        m_pList->SetExtendedStyle(0x20);
        // Paths and versions keep one line: cut with an ellipsis, whole in their tooltip.
        if (auto* table = dynamic_cast<QTableView*>(m_pList)) {
            table->setWordWrap(false);
            table->setTextElideMode(Qt::ElideMiddle);
        }
        // Columns are added once the list itself exists and before any row, because AddRow writes
        // its cells by column number.
        InsertColumns();
    }

    m_pStaticMark = CreateStatic(L"*", 2, 0x8D8DFF, true, 20);
    m_pStaticCount = CreateStatic(L"0", 1, 0xB7B7B7, false, 15);
    m_pStaticCountLabel = CreateStatic(Translate(L"devices ware selected"), 0, 0xB7B7B7, false, 15);
    m_pBtnImport = CreateButton(ID_BTN_IMPORT, L"Import", L"input_nor.png", L"input_hov.png", L"input_pre.png",
                                L"input_dis.png");
    m_pBtnExport = CreateButton(ID_BTN_EXPORT, L"Export", L"input_nor.png", L"input_hov.png", L"input_pre.png",
                                L"input_dis.png");

    // The logic is created after the list and the batch button, so the controls it reports to
    // through the view interface are already there.
    m_spUILogic = CUpgradeUILogic::Create(std::static_pointer_cast<IUpgradeUIView>(self));
    m_spFileDlg = CUpgradeFileDlg::CreateInstance(self);
    return 1;
}

// Adds the columns in the order of the COL_ numbers. The headings array needs one entry for each
// column from COL_NO to COL_MAC; a new column without a heading would shift the others or read
// past the end.
void CUpgradeEventImp::InsertColumns()
{
    m_pList->InsertColumn(COL_CHECK, L"", 0, -1, -1);
    m_pList->InsertColumnCheck(COL_CHECK, CheckSkin());
    const wchar_t* headings[] = {L"NO.", L"Type", L"IP", L"Version", L"Upgrade File Path", L"Browse", L"Operate",
                                 L"Note", L""};
    for (int col = COL_NO; col <= COL_MAC; ++col) {
        const wchar_t* key = headings[col - COL_NO];
        m_pList->InsertColumn(col, key[0] ? Translate(key) : L"", col == COL_MAC ? 1 : 0, -1, -1);
    }
    // The note column is hidden but still filled: QueueRow writes the waiting text there. The MAC
    // column gets width 0 in OnSize and serves as part of the key for finding a row's record.
    m_pList->SetColumnHidden(COL_NOTE, true);
}

void CUpgradeEventImp::OnSize(UINT /*nType*/, int cx, int cy)
{
    // A size message can come before OnCreate has made the controls; the missing title marks that
    // state and ends the call.
    if (!m_pTitle)
        return;
    if (m_spFilter && m_spFilter->GetView()) {
        RECT rc = {0, 0, cx, 76};
        m_spFilter->GetView()->MoveWindow(&rc);
    }
    // Pairs each control with a function that casts the void pointer back to its own type. The
    // cast in an entry must match the type of the member beside it, as the compiler cannot check
    // this. With cy = 600 the batch button spans 560 to 590 and the list 76 to 547.
    const struct {
        void (*move)(void*, RECT*);
        void* control;
        RECT rect;
    } placed[] = {
        {[](void* c, RECT* r) { static_cast<CVXButton*>(c)->MoveWindow(r); }, m_pBtnBatch, {14, cy - 40, 214, cy - 10}},
        {[](void* c, RECT* r) { static_cast<CVXView*>(c)->MoveWindow(r); }, m_pListBg, {0, 76, cx, cy - 50}},
        {[](void* c, RECT* r) { static_cast<CVXListCtrl*>(c)->MoveWindow(r); }, m_pList, {8, 76, cx - 8, cy - 53}},
        {[](void* c, RECT* r) { static_cast<CVXStatic*>(c)->MoveWindow(r); }, m_pStaticMark, {234, cy - 31, 244, cy - 11}},
        {[](void* c, RECT* r) { static_cast<CVXButton*>(c)->MoveWindow(r); }, m_pBtnImport,
         {cx - 260, cy - 40, cx - 140, cy - 10}},
        {[](void* c, RECT* r) { static_cast<CVXButton*>(c)->MoveWindow(r); }, m_pBtnExport,
         {cx - 130, cy - 40, cx - 10, cy - 10}},
    };
    for (const auto& p : placed) {
        if (p.control) {
            RECT rc = p.rect;
            p.move(p.control, &rc);
        }
    }
    // Remembers the height so that PlaceCount can also run when the count changes, without a new
    // size message.
    m_nCountBottom = cy;
    PlaceCount();
    if (m_pList) {
        const double w = cx - 16;
        // Shares of the width by column number. The visible ones add up to 0.99, since the 0.17
        // belongs to the hidden note column. With cx = 1016, w is 1000 and the path column gets
        // 250 pixels.
        const double shares[] = {0.05, 0.08, 0.10, 0.16, 0.13, 0.25, 0.11, 0.11, 0.17, 0.0};
        for (int col = COL_CHECK; col <= COL_MAC; ++col)
            m_pList->SetColumnWidth(col, static_cast<int>(shares[col] * w));
    }
}

// ---- the device-list model ----

void CUpgradeEventImp::ResetView()
{
    // Clears rows, header check and sort mark before the records are released at the end, so no
    // row is left whose record has gone.
    if (m_pList) {
        m_pList->DeleteAllItems();
        m_pList->SetAllCheck(0);
        m_pList->SetHeaderSortEnable(1);
        m_pList->SetSortIndicatorShown(0);
    }
    if (m_spFilter)
        m_spFilter->ClearFilterText();
    ShowCheckedCount(0);
    m_release.Release(m_vecDevices);
}

void CUpgradeEventImp::AddDevice(const DEVICE_INFO& dev)
{
    // Stores the record without showing it. A row appears through AddRow or RefillList, so a
    // device that the filter rejects is still kept.
    m_vecDevices.push_back(dev);
}

// Reads the bar's settings afresh for each record. Without a filter bar, the default values of
// CUpgradeFilter decide.
bool CUpgradeEventImp::PassesFilter(const DEVICE_NET_INFO_EX& record)
{
    CUpgradeFilter filter;
    if (m_spFilter) {
        filter.nIpType = m_spFilter->GetIpType();
        filter.nDevType = m_spFilter->GetDevType();
        filter.strText = m_spFilter->GetFilterText();
    }
    return UpgradeFilterPasses(record, filter);
}

// Appends one row for a record and does not store the record itself. The number shown is the row
// index plus one, so rows have to be added in their final order.
void CUpgradeEventImp::AddRow(const DEVICE_NET_INFO_EX& record, bool highlight, int /*flags*/)
{
    if (!m_pList)
        return;
    const std::string type = FieldText(record.szDeviceType);
    const std::string display = GetDisplayDeviceType(type, FieldText(record.szDetailType));
    // A record without a display type gets no row, although it may be in m_vecDevices. Row numbers
    // and record indices can differ for this reason as well as through the filter, so never use
    // one as the other.
    if (display.empty())
        return;
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, L"");
    m_pList->SetItemCheckWidget(row, COL_CHECK, CheckSkin());
    m_pList->SetItemText(row, COL_NO, std::to_wstring(row + 1).c_str());
    m_pList->SetItemText(row, COL_TYPE, FromUtf8(ShownDeviceText(display)).c_str());
    m_pList->SetItemText(row, COL_IP, FromUtf8(ShownDeviceText(FieldText(record.szIP))).c_str());
    const std::wstring version = FromUtf8(ShownDeviceText(FieldText(record.szSoftwareVersion)));
    m_pList->SetItemText(row, COL_VERSION, version.c_str());
    m_pList->SetToolTipText(row, COL_VERSION, version.c_str());
    m_pList->SetItemText(row, COL_PATH, L"");
    if (const wchar_t* icon = KindIcon(GetDeviceCategory(type))) {
        const std::wstring path = GetVXSkinPath().toStdWString() + icon;
        m_pList->SetItemIcon(row, COL_TYPE, path.c_str());
    }
    m_pList->AddOperateBtn(row, COL_BROWSE, Translate(L"Browse"), ID_ROW_BROWSE, RowButtonSkin(), 76, 23);
    m_pList->AddOperateBtn(row, COL_OPERATE, Translate(L"Upgrade"), ID_ROW_UPGRADE, RowButtonSkin(),
                           UpgradeFamilyRules().nUpgradeBtnWidth, 23);
    // The button and the progress bar share one cell, and exactly one of them is shown.
    // SetBtnState and QueueRow keep to the same rule.
    m_pList->SetItemShow(row, COL_OPERATE, ID_ROW_PROGRESS, false);
    m_pList->SetItemShow(row, COL_OPERATE, ID_ROW_UPGRADE, true);
    if (highlight)
        m_pList->SetRowColor(row);
    // RowMac reads this cell back. Without it, devices that share an IP could not be told apart.
    m_pList->SetItemText(row, COL_MAC, FromUtf8(ShownDeviceText(FieldText(record.szMac))).c_str());
}

// Appends to whatever the list holds, so the rows must be cleared beforehand or devices would
// appear twice.
void CUpgradeEventImp::RefillList()
{
    for (const DEVICE_INFO& dev : m_vecDevices)
        if (PassesFilter(dev.stSearchInfo))
            AddRow(dev.stSearchInfo, dev.bIPConflict, 0);
}

// Matches on the old address, the IP version and the MAC, ignoring the case of the MAC. The loop
// does not stop at the first hit, so duplicate copies of a device are all updated. The conflict
// flag of each copy is kept.
void CUpgradeEventImp::UpdateDevice(const std::string& oldIP, const DEVICE_INFO& dev)
{
    const DEVICE_NET_INFO_EX& r = dev.stSearchInfo;
    const std::string mac = UpperAscii(FieldText(r.szMac));
    for (DEVICE_INFO& copy : m_vecDevices) {
        DEVICE_NET_INFO_EX& c = copy.stSearchInfo;
        if (c.nIPVersion != r.nIPVersion || FieldText(c.szIP) != oldIP || UpperAscii(FieldText(c.szMac)) != mac)
            continue;
        c = r;
        std::memcpy(copy.szUserName, dev.szUserName, sizeof copy.szUserName);
        std::memcpy(copy.szPassword, dev.szPassword, sizeof copy.szPassword);
        copy.bManualAdd = dev.bManualAdd;
    }
    const std::string ip = FieldText(r.szIP);
    if (!m_pList || ip == oldIP)
        return;
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (RowIP(row) != oldIP || UpperAscii(RowMac(row)) != mac)
            continue;
        m_pList->SetItemText(row, COL_IP, FromUtf8(ShownDeviceText(ip)).c_str());
        const std::wstring version = FromUtf8(ShownDeviceText(FieldText(r.szSoftwareVersion)));
        m_pList->SetItemText(row, COL_VERSION, version.c_str());
        m_pList->SetToolTipText(row, COL_VERSION, version.c_str());
    }
}

// ---- the UI logic ----

void CUpgradeEventImp::SetBtnState(int nRow, bool bEnable)
{
    // Switches a row between idle and running. Going back to idle also sets the progress to 0, so
    // the next run does not begin with the old bar.
    if (!m_pList)
        return;
    m_pList->SetBtnEnable(nRow, bEnable);
    m_pList->SetItemShow(nRow, COL_OPERATE, ID_ROW_UPGRADE, bEnable);
    m_pList->SetItemShow(nRow, COL_OPERATE, ID_ROW_PROGRESS, !bEnable);
    if (bEnable)
        m_pList->SetProgress(nRow, 0);
}

void CUpgradeEventImp::SetProgress(int nRow, int nValue)
{
    if (m_pList)
        m_pList->SetProgress(nRow, nValue);
}

// The result icon sits in the IP cell. QueueRow removes it first, so that a new attempt does not
// show the outcome of the last one.
void CUpgradeEventImp::ResetUpgradeResult(int nRow)
{
    if (m_pList)
        m_pList->DeleteOneOperateBtn(nRow, COL_IP, ID_ROW_RESULT);
}

void CUpgradeEventImp::ResetBatchCaption()
{
    if (m_pBtnBatch)
        m_pBtnBatch->SetWindowTextW(Translate(L"Batch Upgrade"));
}

// Passing true does more than enable the button: it tells the host that the job has stopped and
// restores the normal caption. Passing false just greys the button.
void CUpgradeEventImp::SetBatchEnabled(bool bEnable)
{
    if (m_pBtnBatch)
        m_pBtnBatch->EnableWindow(bEnable ? 1 : 0);
    if (!bEnable)
        return;
    if (m_spHost)
        m_spHost->OnJobStopped(1);
    ResetBatchCaption();
}

void CUpgradeEventImp::SetHeaderSortEnable(bool bEnable)
{
    if (m_pList)
        m_pList->SetHeaderSortEnable(bEnable ? 1 : 0);
}

void CUpgradeEventImp::MarkUpgradedDevice(const char* ip, const char* mac)
{
    if (m_spHost)
        m_spHost->MarkVersionStale(ip, mac);
}

// Turning it on also sets the stop caption. Turning it off leaves the caption as it is, and
// ResetBatchCaption puts the normal one back.
void CUpgradeEventImp::SetStartState(bool bOn)
{
    if (!m_pBtnBatch)
        return;
    m_pBtnBatch->EnableWindow(bOn ? 1 : 0);
    if (bOn)
        m_pBtnBatch->SetWindowTextW(Translate(L"  Stop upgrading"));
}

void CUpgradeEventImp::DisConnect(int nTaskIndex)
{
    if (m_spUILogic)
        m_spUILogic->DisConnect(nTaskIndex);
}

// ---- filter bar and batch dialog ----

bool CUpgradeEventImp::ApplyFilter()
{
    // The host is asked first, so a refusal leaves the rows, the checks and the tasks untouched.
    if (!m_spHost || !m_spHost->FilterDevList(3)) {
        Message(L"Searching,please wait...", L"Attention");
        return false;
    }
    if (m_pList)
        m_pList->DeleteAllItems();
    ClearChecks();
    // Tasks refer to rows by number, so they are dropped together with the rows they pointed at.
    if (m_spUILogic)
        m_spUILogic->ClearVecTaskWithLogout();
    return true;
}

bool CUpgradeEventImp::IsUpgrading() const
{
    return m_spUILogic && m_spUILogic->IsUpgrading();
}

bool CUpgradeEventImp::IsTransferring() const
{
    return m_spUILogic && m_spUILogic->IsTransferring();
}

void CUpgradeEventImp::StartBatch(std::string localPath)
{
    if (!m_spUILogic || !m_pList)
        return;
    // One batch at a time: the running one keeps its tasks and its count.
    if (m_spUILogic->IsUpgrading()) {
        Message(L"Upgrading,please wait...", L"Attention");
        return;
    }
    // Old tasks are cleared before the loop queues new ones; otherwise those of an earlier run
    // would be carried into this batch.
    m_spUILogic->ClearVecTask();
    m_spUILogic->SetFilePath(localPath);
    const std::wstring path = FromLocal(localPath);
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (!m_pList->IsCheck(row))
            continue;
        m_pList->SetItemText(row, COL_PATH, path.c_str());
        m_pList->SetToolTipText(row, COL_PATH, FileNameOf(path).c_str());
        // The result is not needed here: a row without a record has marked itself as failed, and
        // the remaining checked rows are still queued.
        QueueRow(row, localPath);
    }
    // Before the start: a batch with nothing to run ends inside it.
    if (m_pBtnBatch)
        m_pBtnBatch->SetWindowTextW(Translate(L"  Stop upgrading"));
    // A sort would move rows away from the numbers held by their tasks, and progress would then
    // show on the wrong device.
    m_pList->SetHeaderSortEnable(0);
    m_spUILogic->StartUpgrade(0, false);
}

// ---- rows ----

std::wstring CUpgradeEventImp::CellText(int nRow, int nCol, int nMax) const
{
    // One extra character leaves room for the terminator, which is set again after the read. Text
    // longer than nMax is cut, and without a list the result is empty.
    std::vector<wchar_t> buffer(static_cast<size_t>(nMax) + 1, L'\0');
    if (m_pList)
        m_pList->GetItemText(nRow, nCol, buffer.data(), nMax + 1);
    buffer[static_cast<size_t>(nMax)] = L'\0';
    return buffer.data();
}

std::string CUpgradeEventImp::RowIP(int nRow) const
{
    return ToUtf8(CellText(nRow, COL_IP, 63));
}

std::string CUpgradeEventImp::RowMac(int nRow) const
{
    return ToUtf8(CellText(nRow, COL_MAC, 63));
}

int CUpgradeEventImp::FindRecord(const std::string& ip, const std::string& mac) const
{
    return FindUpgradeRecord(m_vecDevices, ip, mac);
}

// A negative row stands for no row and gives -1 before any cell is read.
int CUpgradeEventImp::FindDeviceIndex(int nRow) const
{
    if (nRow < 0)
        return -1;
    const int index = FindRecord(RowIP(nRow), RowMac(nRow));
    return index < 0 ? 0 : index;
}

// Callers must have checked m_pList and m_spUILogic, since both are used here without a test. The
// row is locked and shows its progress bar before the lookup, and a false result means that no
// task was added.
bool CUpgradeEventImp::QueueRow(int nRow, const std::string& localPath)
{
    ResetUpgradeResult(nRow);
    m_pList->SetBtnEnable(nRow, false);
    m_pList->SetItemShow(nRow, COL_OPERATE, ID_ROW_UPGRADE, false);
    m_pList->SetItemShow(nRow, COL_OPERATE, ID_ROW_PROGRESS, true);
    const int index = FindRecord(RowIP(nRow), RowMac(nRow));
    if (index < 0) {
        // No device to upgrade: the row ends at once with a failure.
        m_pList->AddOneOperateBtn(nRow, COL_IP, ID_ROW_RESULT, Translate(L"Result"), ErrorSkin(), 16, 16, 100);
        // The code is kept in the row's item data, where ShowRowResult finds it when the result
        // icon is clicked.
        m_pList->SetItemData(nRow, UPGRADE_RESULT_FAILED);
        // Undoes the lock from above. No task exists for this row, so nothing would report back
        // later to release it.
        SetBtnState(nRow, true);
        return false;
    }
    const DEVICE_INFO& dev = m_vecDevices[static_cast<size_t>(index)];
    // The c_str pointers belong to temporaries that live until this call returns. The row number
    // travels with the task and ties later reports to this row.
    m_spUILogic->InsertTaskInfo(dev.stSearchInfo.nPort, FieldText(dev.stSearchInfo.szIP).c_str(),
                                FieldText(dev.szUserName).c_str(), FieldText(dev.szPassword).c_str(),
                                FieldText(dev.stSearchInfo.szMac).c_str(), nRow, localPath);
    m_pList->SetItemText(nRow, COL_NOTE, Translate(L"Waiting..."));
    return true;
}

void CUpgradeEventImp::OnButton(int nButtonID, int nRow)
{
    switch (nButtonID) {
    case ID_ROW_BROWSE:
        BrowseRow(nRow);
        break;
    case ID_ROW_UPGRADE:
        UpgradeRow(nRow);
        break;
    case ID_ROW_RESULT:
        ShowRowResult(nRow);
        break;
    default:
        break;
    }
}

void CUpgradeEventImp::BrowseRow(int nRow)
{
    // Writes the path into the row after the checks have run, so a cancelled dialog or a refused
    // file leaves the earlier choice in place.
    std::vector<wchar_t> chosen(kChosenPathChars, L'\0');
    if (!ShowVXFileDialog(nullptr, chosen.data(), static_cast<int>(chosen.size()), 1, 0, L"OpenMode", 0, 0,
                          L"*.bin", GetUIWnd()))
        return;
    const std::wstring path = chosen.data();
    // The limit applies to bytes after conversion, not to characters: 100 characters of three
    // bytes each make 300 bytes and are refused.
    if (!FirmwarePathFits(ToLocal(path))) {
        Message(L"The file path is too long.", L"Error");
        return;
    }
    switch (CheckFirmwareFile(ToLocal(path))) {
    case FIRMWARE_OPEN_FAILED:
        Message(L"Failed to open file.", L"Error");
        return;
    case FIRMWARE_TOO_SHORT:
        Message(L"Not BIOS upgrade file.", L"Error");
        return;
    case FIRMWARE_BAD_SIGNATURE:
        // A warning only: this page takes the file all the same.
        Message(L"Not BIOS upgrade file.", L"Error");
        break;
    case FIRMWARE_OK:
        break;
    }
    m_pList->SetItemText(nRow, COL_PATH, path.c_str());
    m_pList->SetToolTipText(nRow, COL_PATH, FileNameOf(path).c_str());
}

void CUpgradeEventImp::UpgradeRow(int nRow)
{
    if (!m_spUILogic || !m_pList)
        return;
    // While a stop is under way, new rows are turned away instead of joining a queue that is being
    // shut down.
    if (m_spUILogic->IsUpgrading() && m_spUILogic->IsStopping()) {
        Message(L"Stop upgrading,please wait...", L"Attention");
        return;
    }
    // The cell holds the path from BrowseRow or the one that StartBatch wrote there, so a single
    // row can be upgraded again with the batch file.
    const std::wstring path = CellText(nRow, COL_PATH, kChosenPathChars);
    if (path.empty()) {
        Message(L"Please select the upgrade file path.", L"Attention");
        return;
    }
    if (!FirmwarePathFits(ToLocal(path))) {
        Message(L"The file path is too long.", L"Error");
        return;
    }
    QueueRow(nRow, ToLocal(path));
    // When a run is active, the new task joins it and UpgradeNext gives it a chance to begin. The
    // caption, the sort lock and StartUpgrade belong to the first task of a run.
    if (m_spUILogic->IsUpgrading()) {
        m_spUILogic->UpgradeNext();
        return;
    }
    if (m_pBtnBatch)
        m_pBtnBatch->SetWindowTextW(Translate(L"  Stop upgrading"));
    m_pList->SetHeaderSortEnable(0);
    m_spUILogic->StartUpgrade(0, false);
}

void CUpgradeEventImp::ShowRowResult(int nRow)
{
    if (!m_pList || !m_spHost)
        return;
    // Reads back the code stored in the row and turns it into a text key, so the message is
    // translated when it is shown.
    const int code = static_cast<int>(m_pList->GetItemData(nRow));
    m_spHost->ShowDetailsResDlg(RowIP(nRow).c_str(), Translate(UpgradeResultTextKey(code)), Translate(L"Upgrade"));
}

void CUpgradeEventImp::OnListClick(void* pData, LPARAM /*nID*/)
{
    const auto* notify = static_cast<const int32_t*>(pData);
    if (!notify)
        return;
    // The row is the int at offset 12 of the list's notify record.
    const int row = notify[3];
    m_clicked.nRow = row;
    m_clicked.nIndex = FindDeviceIndex(row);
    if (m_clicked.nIndex >= 0 && m_clicked.nIndex < static_cast<int>(m_vecDevices.size())) {
        const DEVICE_NET_INFO_EX& r = m_vecDevices[static_cast<size_t>(m_clicked.nIndex)].stSearchInfo;
        m_clicked.ip = FieldText(r.szIP);
        m_clicked.mac = FieldText(r.szMac);
        m_clicked.nPort = r.nPort;
    }
}

// Counts from the rows on every call, so there is no separate number to keep in step when rows are
// deleted or relisted.
int CUpgradeEventImp::CheckedCount() const
{
    int count = 0;
    if (m_pList)
        for (int row = 0; row < m_pList->GetItemCount(); ++row)
            count += m_pList->IsCheck(row) ? 1 : 0;
    return count;
}

void CUpgradeEventImp::UpdateCheckedCount()
{
    ShowCheckedCount(CheckedCount());
}

void CUpgradeEventImp::ShowCheckedCount(int count)
{
    if (!m_pStaticCount)
        return;
    m_pStaticCount->SetStaticText(std::to_wstring(count).c_str());
    // A change such as 9 to 10 alters the width of the number, so the caption after it must be
    // placed again.
    PlaceCount();
}

// The count takes its text's width and its caption follows it.
void CUpgradeEventImp::PlaceCount()
{
    const int cy = m_nCountBottom;
    if (cy == 0)
        return;  // not laid out yet
    PlaceCountAndCaption(m_pStaticCount, RECT{244, cy - 31, 284, cy - 11}, m_pStaticCountLabel,
                         RECT{284, cy - 31, 484, cy - 11});
}

void CUpgradeEventImp::ClearChecks()
{
    if (m_pList)
        m_pList->SetAllCheck(0);
    // Sets the shown count directly, so it is right even if clearing the checks sends no message.
    ShowCheckedCount(0);
}

// Takes text keys, not finished text, and translates both. Without a parent the box belongs to
// this page; the import passes the main window instead.
void CUpgradeEventImp::Message(const wchar_t* key, const wchar_t* titleKey, void* parent) const
{
    ShowMessageBox(Translate(key), Translate(titleKey), parent ? parent : GetUIWnd(), 0, nullptr);
}

void CUpgradeEventImp::OnBtnBatchUpgrade()
{
    // One button both starts and stops: during a run a click asks for confirmation and stops it.
    // IsUpgrading is true only when m_spUILogic exists, so Stop needs no null check.
    if (IsUpgrading()) {
        if (ShowMessageBox(Translate(L"Are you to stop the Upgrade ?"), Translate(L"Attention"), GetUIWnd(), 1,
                           nullptr) == kAnswerCancel)
            return;
        m_spUILogic->Stop();
        return;
    }
    const int count = CheckedCount();
    if (count == 0) {
        Message(L"Please select a upgrade device.", L"Attention");
        return;
    }
    if (!m_spFileDlg || !m_spFileDlg->GetDialog())
        return;
    // Opens the file dialog and returns. The tasks are made later, in StartBatch, which looks at
    // the check boxes again.
    m_spFileDlg->SetDeviceCount(count);
    m_spFileDlg->GetDialog()->CenterWindow(nullptr);
    m_spFileDlg->GetDialog()->ShowWindow(1);
}

void CUpgradeEventImp::OnHeaderSort(void* pData, LPARAM /*nID*/)
{
    if (!m_pList)
        return;
    // Missing data gives -1, which matches no column, so the rows are relisted without being
    // sorted.
    const int column = pData ? *static_cast<const int*>(pData) : -1;
    if (m_spUILogic)
        m_spUILogic->ClearVecTaskWithLogout();
    // Each row's record as FindRecord finds it: the first with the row's IP, and its MAC when the
    // row shows one; tables of them instead of a scan of the records per row.
    std::unordered_map<std::string, size_t> firstByIP;
    std::unordered_map<std::string, size_t> firstByIPAndMac;
    for (size_t i = 0; i < m_vecDevices.size(); ++i) {
        const DEVICE_NET_INFO_EX& r = m_vecDevices[i].stSearchInfo;
        const std::string ip = FieldText(r.szIP);
        // emplace keeps the entry already present, so with duplicate devices the first record
        // wins, as the lookup rule requires. The line break between IP and MAC keeps the two parts
        // of the joined key apart.
        firstByIP.emplace(ip, i);
        firstByIPAndMac.emplace(ip + '\n' + LowerAscii(FieldText(r.szMac)), i);
    }
    // The rows are listed again below, numbered in their new order.
    std::vector<std::pair<std::string, const DEVICE_INFO*>> records;
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        const std::string ip = RowIP(row);
        const std::string mac = LowerAscii(RowMac(row));
        const auto& table = mac.empty() ? firstByIP : firstByIPAndMac;
        const auto found = table.find(mac.empty() ? ip : ip + '\n' + mac);
        if (found == table.end())
            continue;
        const DEVICE_INFO& dev = m_vecDevices[found->second];
        records.emplace_back(column == COL_IP ? IPTextPaddedKey(FieldText(dev.stSearchInfo.szIP)) : std::string(),
                             &dev);
    }
    if (column == COL_IP) {
        const bool ascending = g_bIPSortAscending;
        // Equal keys keep their order in both directions. Descending swaps the operands instead of
        // negating the result, since a comparison that is true for equal keys is not valid for the
        // sort.
        std::stable_sort(records.begin(), records.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
    }
    g_bIPSortAscending = !g_bIPSortAscending;
    UpgradeRecords sorted;
    for (const auto& record : records)
        sorted.push_back(*record.second);
    // The pointers are dropped before the swap and the clear, which destroy the records they point
    // to.
    records.clear();
    m_pList->DeleteAllItems();
    m_vecDevices.swap(sorted);
    sorted.clear();
    // Adds the rows from the reordered records, so the numbers in the first columns run from 1
    // again.
    for (const DEVICE_INFO& dev : m_vecDevices)
        AddRow(dev.stSearchInfo, dev.bIPConflict, 0);
    ClearChecks();
}

void CUpgradeEventImp::OnBtnExport()
{
    if (!m_pList)
        return;
    if (CheckedCount() == 0) {
        Message(L"Please select devices to export.", L"Attention");
        return;
    }
    std::vector<wchar_t> folderRecord(kFolderRecordSize, L'\0');
    if (!ShowVXFileDialog(folderRecord.data(), nullptr, 0, 0, 0, L"", 0, 0x800206, L"", GetUIWnd()))
        return;
    const std::string file = ToLocal(folderRecord.data() + kFolderOffset) + "/Device.xls";
    // Collects the IP and MAC of each checked row, not its number, because the pick is made among
    // the records. The result holds indices into m_vecDevices.
    std::vector<CUpgradeRowIdentity> checked;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        if (m_pList->IsCheck(row))
            checked.push_back({RowIP(row), RowMac(row)});
    const CUpgradeExportPick pick = PickUpgradeExport(m_vecDevices, checked);
    CSaveToExcel excel;
    // Each step runs only if the earlier ones worked, so a failed header or device row also skips
    // SaveAs.
    bool saved = excel.OpenNew(file) && excel.WriteHeader();
    for (size_t k = 0; saved && k < pick.records.size(); ++k)
        saved = excel.WriteDevice(&m_vecDevices[pick.records[k]].stSearchInfo);
    saved = saved && excel.SaveAs(file);
    // The save result is read before Close, while the writer still describes this file. The
    // message then depends on it, on success and on how many devices were left out.
    const bool readOnly = excel.GetLastSaveResult() == SaveFileResult::ReadOnly;
    excel.Close();
    Message(UpgradeExportResultKey(readOnly, saved, pick.nLeftOut), L"Attention");
}

void CUpgradeEventImp::OnBtnImport()
{
    void* mainWindow = m_spHost ? m_spHost->GetMainWindowUI() : nullptr;
    const bool searching = m_spHost && m_spHost->IsSearching();
    // Refuses while the host is searching or adding a device by hand, when the device list may
    // still be changing.
    if (const wchar_t* refusal = UpgradeImportRefusalKey(searching, m_spHost && m_spHost->IsManualAdding())) {
        Message(refusal, L"Attention", mainWindow);
        return;
    }
    std::vector<wchar_t> chosen(520, L'\0');
    if (!ShowVXFileDialog(nullptr, chosen.data(), static_cast<int>(chosen.size()), 1, 0, L"OpenMode", 0, 0,
                          L"*.xls;;*.xlsx", GetUIWnd()))
        return;
    std::vector<DEVICE_INFO> read;
    CSaveToExcel excel;
    if (excel.Open(ToLocal(chosen.data())))
        excel.ReadDevices(&read);
    // The state is fetched before Close and judged afterwards, so the file is closed on each path
    // out. Both size limits return before a row is added, so an oversized file changes nothing in
    // the list.
    const CSaveToExcel::OpenState state = excel.GetOpenState();
    excel.Close();
    if (state == CSaveToExcel::TooManyRows) {
        Message(L"The file has more than 100,000 device rows and was not imported.", L"Error");
        return;
    }
    if (state == CSaveToExcel::TooLarge) {
        Message(L"The file is larger than a list of 100,000 device rows can be and was not imported.", L"Error");
        return;
    }

    // At most 15 of the 16 zeroed bytes are filled, so the password keeps a terminating zero even
    // when the stored text is longer.
    unsigned char password[16] = {};
    HexTextToBytes(ToUtf8(g_UIConfig.Password), password, sizeof password - 1);
    // The existing records and the configured login go into the pick. The chosen devices are
    // appended to both the list and the records, without passing the filter and without a conflict
    // highlight.
    for (const DEVICE_INFO& dev : PickUpgradeImport(read, m_vecDevices, ToUtf8(g_UIConfig.User), password)) {
        AddRow(dev.stSearchInfo, false, 0);
        m_vecDevices.push_back(dev);
    }
}

void CUpgradeEventImp::RADIO_OnClicked(int bChecked, int nID, POINT /*point*/)
{
    // Handled ahead of the upgrade test because this button must still work during a run, to stop
    // it. The two tabs are refused then.
    if (nID == ID_BTN_BATCH) {
        OnBtnBatchUpgrade();
        return;
    }
    if (IsUpgrading()) {
        Message(L"Now upgrading,please wait...", L"Attention");
        return;
    }
    if (nID == ID_RADIO_ALL) {
        if (bChecked) {
            if (m_pRadioFilter)
                m_pRadioFilter->SetCheck(0);
            ShowFilterBar(false);
            if (m_spFilter)
                m_spFilter->Refresh();
        } else if (m_pRadioAll) {
            // Clicking All while it is selected would uncheck it, so it is set again and one tab
            // stays selected.
            m_pRadioAll->SetCheck(1);
        }
    } else if (nID == ID_RADIO_FILTER) {
        if (bChecked) {
            if (m_pRadioAll)
                m_pRadioAll->SetCheck(0);
            ShowFilterBar(true);
        } else {
            // Unchecking Filter amounts to choosing All, so All is checked and the bar is hidden.
            if (m_pRadioAll)
                m_pRadioAll->SetCheck(1);
            ShowFilterBar(false);
        }
    }
}

void CUpgradeEventImp::ShowFilterBar(bool bShow)
{
    if (!m_pView)
        return;
    RECT client = {0, 0, 0, 0};
    m_pView->GetViewClientRect(&client);
    // With a client area of 1000 by 600 the bar spans 2 to 996 across and 35 to 95 down. The list
    // then starts at 95, or at 35 when the bar is hidden, and ends at 598.
    RECT bar = {client.left + 2, client.top + 35, client.right - 4, client.top + 95};
    if (m_spFilter && m_spFilter->GetView()) {
        m_spFilter->GetView()->MoveWindow(&bar);
        m_spFilter->GetView()->ShowWindow(bShow ? 1 : 0);
    }
    if (m_pList) {
        RECT list = {bar.left, bShow ? bar.bottom : bar.top, bar.right, client.bottom - 2};
        m_pList->MoveWindow(&list);
    }
}
