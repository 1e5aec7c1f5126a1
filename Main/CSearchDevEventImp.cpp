#include "Main/CSearchDevEventImp.h"

#include "IPConfig/CModifyIPFileDlg.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CFilterMainEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchModifyIPView.h"
#include "Main/device/RecordText.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/DeviceType.h"
#include "runtime/IPAddress.h"
#include "runtime/TextHelpers.h"
#include "ui/VXControls.h"
#include "ui/controls/ListNotify.h"
#include "variant/FamilyRecord.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

ImageRadioBox RowCheckSkin()
{
    ImageRadioBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = L"Select_Check.png";
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = L"Select_unCheck.png";
    skin.strCheckedDisabled = skin.strUncheckedDisabled = L"Select_Unable.png";
    return skin;
}

ImageRadioBox TabSkin(const wchar_t* checked, const wchar_t* unchecked)
{
    ImageRadioBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = checked;
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = unchecked;
    skin.strCheckedDisabled = checked;
    skin.strUncheckedDisabled = unchecked;
    return skin;
}

ImageButtonStyle ButtonSkin(const std::wstring& stem, const wchar_t* normal, const wchar_t* hover,
                            const wchar_t* pressed, const wchar_t* disabled)
{
    ImageButtonStyle skin;
    skin.strNormal = stem + normal;
    skin.strHover = stem + hover;
    skin.strPressed = stem + pressed;
    skin.strDisabled = stem + disabled;
    return skin;
}

ImageButtonStyle FourStateSkin(const std::wstring& stem)
{
    return ButtonSkin(stem, L"_nor.png", L"_hov.png", L"_pre.png", L"_dis.png");
}

ImageButtonStyle RowButtonSkin(const std::wstring& stem)
{
    return ButtonSkin(stem, L"_n.png", L"_h.png", L"_p.png", L"_d.png");
}

std::string CellTextUtf8(const CVXListCtrl* list, int row, int col)
{
    wchar_t buffer[64] = {};
    list->GetItemText(row, col, buffer, 64);
    // Addresses and the other texts of a row are ASCII: those are copied as they stand.
    std::string ascii;
    for (int i = 0; i < 63 && buffer[i]; ++i) {
        if (static_cast<std::uint32_t>(buffer[i]) >= 0x80)
            return QString::fromWCharArray(buffer).left(63).toUtf8().toStdString();
        ascii.push_back(static_cast<char>(buffer[i]));
    }
    return ascii;
}

bool SameMac(const std::string& a, const std::string& b)
{
    return UpperAscii(a) == UpperAscii(b);
}

} // namespace

VX_BEGIN_MSGMAP(CSearchDevEventImp)
    VX_ON_COMMAND(IDC_LIST_CHECK_ALL, UpdateCheckedCount)
    VX_ON_COMMAND(IDC_LIST_ROW_CHECK, UpdateCheckedCount)
    VX_ON_COMMAND(IDC_ROW_WEB_LOGIN, OnBtnWebLogin)
    VX_ON_COMMAND(IDC_ROW_DETAILS, OnBtnDetails)
    VX_ON_COMMAND(IDC_ROW_MODIFY_IP, OnBtnModifyIP)
    VX_ON_COMMAND(IDC_ROW_MODIFY_RESULT, OnBtnModifyResult)
    VX_ON_COMMAND(IDC_BATCH_MODIFY, OnBtnBatchModifyIP)
    VX_ON_COMMAND(IDC_MANUAL_ADD, OnBtnManualAdd)
    VX_ON_COMMAND(IDC_DELETE, OnBtnDelete)
    VX_ON_COMMAND(IDC_IMPORT, OnBtnImport)
    VX_ON_COMMAND(IDC_EXPORT, OnBtnExport)
    VX_ON_NOTIFY(kListNotifyClick, IDC_LIST, OnListClick)
    VX_ON_NOTIFY(kListNotifyHeaderClick, IDC_LIST, OnHeaderSort)
VX_END_MSGMAP()

std::shared_ptr<CSearchDevEventImp> CSearchDevEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto view = std::make_shared<CSearchDevEventImp>(std::move(mainFrame));
    view->Init();
    return view;
}

CSearchDevEventImp::CSearchDevEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
    if (g_UIConfig.SearchBoadcast)
        m_nSearchType = g_UIConfig.SearchByIp ? SEARCH_TYPE_BOTH : SEARCH_TYPE_BROADCAST;
    else if (g_UIConfig.SearchByIp)
        m_nSearchType = SEARCH_TYPE_IPLIST;
    else
        m_nSearchType = SEARCH_TYPE_NONE;
    if (g_UIConfig.SearchByIp) {
        const std::string start = QString::fromStdWString(g_UIConfig.SearchIpS).toStdString();
        const std::string end = QString::fromStdWString(g_UIConfig.SearchIpE).toStdString();
        m_strStartIP = start;
        // Worked out unsigned and kept in range; StartSearch refuses a range the dialog would refuse.
        const long long count = static_cast<long long>(IPTextToSortKey(end)) - IPTextToSortKey(start) + 1;
        m_nIPCount = IsValidIPv4Text(start) && IsValidIPv4Text(end)
                         ? static_cast<int>(std::max(-1LL, std::min(count, 0x7FFFFFFFLL)))
                         : -1;
    }
}

CSearchDevEventImp::~CSearchDevEventImp() = default;

void CSearchDevEventImp::Init()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return;
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    const RECT rect = {68, 0, 1000, 62};
    m_pView->Create(nullptr, L"ModifyIPs", WS_CHILD | WS_VISIBLE, rect, mainFrame->GetMainWindow()->GetUIWnd(), IDC_VIEW);
}

int CSearchDevEventImp::OnCreate()
{
    CreateControls();
    return 1;
}

void CSearchDevEventImp::CreateControls()
{
    void* parent = GetUIWnd();
    std::weak_ptr<CSearchDevEventImp> self = weak_from_this();

    m_pTitlePic = CreateVXPictureCtrl(nullptr);
    if (m_pTitlePic) {
        m_pTitlePic->Create(L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 1, 34}, parent, static_cast<UINT>(-1));
        m_pTitlePic->SetImage(L"tittle.png");
        m_pTitlePic->ShowWindow(0);
    }
    m_pAllTab = CreateVXRadioBox(this);
    if (m_pAllTab) {
        ImageRadioBox skin = TabSkin(L"tabAll_Check.png", L"tabAll_unCheck.png");
        m_pAllTab->SetSkin(&skin);
        m_pAllTab->Create(Translate(L"All"), WS_VISIBLE | WS_TABSTOP, RECT{20, 8, 120, 44}, parent, IDC_TAB_ALL);
        m_pAllTab->SetTextOffset(-100);
        m_pAllTab->ShowWindow(0);
    }
    m_pFilterTab = CreateVXRadioBox(this);
    if (m_pFilterTab) {
        ImageRadioBox skin = TabSkin(L"tabFilter_Check.png", L"tabFilter_unCheck.png");
        m_pFilterTab->SetSkin(&skin);
        m_pFilterTab->Create(Translate(L"Filter"), WS_VISIBLE | WS_TABSTOP, RECT{20, 8, 120, 44}, parent, IDC_TAB_FILTER);
        m_pFilterTab->SetTextOffset(-110);
        m_pFilterTab->SetCheck(1);
        m_pFilterTab->ShowWindow(0);
    }
    m_spFilterMain = CFilterMainEventImp::CreateInstance(self);
    m_spDetailsDlg = CDetialsDlgEventImp::CreateInstance(self);

    m_pListBackView = CreateVXView(nullptr);
    if (m_pListBackView) {
        m_pListBackView->SetBGClr(0xF5EFED);
        m_pListBackView->Create(nullptr, L"", WS_VISIBLE, RECT{0, 0, 300, 300}, parent, 0);
    }
    m_pListCtrl = CreateVXListCtrl(this);
    if (m_pListCtrl) {
        SetListSkin();
        m_pListCtrl->Create(WS_VISIBLE | WS_TABSTOP | LVS_REPORT, RECT{0, 0, 300, 300}, parent, IDC_LIST, true);
        // The list does not take its visibility from the style.
        m_pListCtrl->ShowWindow(1);
        m_pListCtrl->SetHeaderSortEnable(1);
        m_pListCtrl->SetSortIndicatorShown(1);
        m_pListCtrl->SetShowGrid(0);
        m_pListCtrl->SetExtendedStyle(0x20);
        m_pListCtrl->InsertColumnCheck(0, RowCheckSkin());
        const wchar_t* titles[] = {L"", L"NO.", L"Type", L"Model", L"IP", L"MAC", L"Version", L"Operate"};
        for (int col = 0; col < 8; ++col)
            m_pListCtrl->InsertColumn(col, Translate(titles[col]), 0, -1, -1);
    }

    auto makeButton = [&](const wchar_t* text, const wchar_t* stem, UINT id) {
        CVXButton* button = CreateVXButton(this);
        if (!button)
            return button;
        ImageButtonStyle skin = FourStateSkin(stem);
        button->SetSkin(&skin);
        button->Create(Translate(text), WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 160, 30}, parent, id);
        return button;
    };
    m_pBatchModifyBtn = makeButton(L"  Batch Modify IP", L"modify_ip", IDC_BATCH_MODIFY);
    m_spModifyIPView = std::make_shared<CSearchModifyIPView>(self);
    m_spModifyIPUILogic = CModifyIPUILogic::CreateInstance(m_spModifyIPView);
    m_spModifyIPDlg = CModifyIPFileDlg::CreateInstance(m_spModifyIPView);

    auto makeStatic = [&](const wchar_t* text, int width, UINT align, UINT colour, int size) {
        CVXStatic* label = CreateVXStatic(this);
        if (!label)
            return label;
        label->Create(text, WS_VISIBLE, RECT{0, 0, width, 20}, parent, 0);
        label->SetTextAlignFlag(align);
        label->SetTextColor(colour);
        label->SetTextSize(size);
        return label;
    };
    m_pStarStatic = makeStatic(L"*", 10, 2, 0x8D8DFF, 20);
    if (m_pStarStatic)
        m_pStarStatic->SetTextBold(1);
    m_pCountStatic = makeStatic(L"0", 40, 1, 0xB7B7B7, 15);
    m_pSelectedStatic = makeStatic(Translate(L"devices ware selected"), 200, 0, 0xB7B7B7, 15);
    m_pManualAddBtn = makeButton(L"    Manual Add", L"ipadd", IDC_MANUAL_ADD);
    m_pDeleteBtn = makeButton(L"    Delect", L"delect", IDC_DELETE);
    m_pImportBtn = makeButton(L"Import", L"input", IDC_IMPORT);
    m_pExportBtn = makeButton(L"Export", L"output", IDC_EXPORT);
}

void CSearchDevEventImp::SetListSkin()
{
    ListCtrlStyle style;
    style.strEvenRowColor = L"f6f7fa";
    style.strOddRowColor = L"FcFcFc";
    style.strReserved[0] = L"FCE2C6";
    style.strReserved[1] = L"FAB400";
    style.strReserved[2] = L"000000";
    style.nReserved1 = 13;
    style.nReserved2 = 13;
    style.nHeaderHeight = 40;
    style.nRowHeight = 30;
    m_pListCtrl->SetSkin(&style);
}

void CSearchDevEventImp::OnSize(UINT /*nType*/, int cx, int cy)
{
    if (!m_pTitlePic)
        return;
    const bool manualAdd = Family().search.bManualAdd;
    if (m_pManualAddBtn && !manualAdd)
        m_pManualAddBtn->ShowWindow(0);
    auto move = [](auto* control, LONG l, LONG t, LONG r, LONG b) {
        if (!control)
            return;
        RECT rc = {l, t, r, b};
        control->MoveWindow(&rc);
    };
    move(m_pTitlePic, 1, 1, cx - 2, 35);
    move(m_pAllTab, cx - 100, 0, cx, 35);
    move(m_pFilterTab, cx - 199, 0, cx - 99, 35);
    if (m_spFilterMain)
        move(m_spFilterMain->GetView(), 0, 0, cx, 76);
    move(m_pListCtrl, 8, 76, cx - 8, cy - 53);
    move(m_pListBackView, 0, 76, cx, cy - 50);
    move(m_pBatchModifyBtn, 14, cy - 40, 184, cy - 10);
    move(m_pStarStatic, 204, cy - 31, 214, cy - 11);
    m_nCountBottom = cy;
    PlaceCountAndCaption(m_pCountStatic, CountRect(), m_pSelectedStatic, SelectedCaptionRect());
    move(m_pManualAddBtn, cx - 218, cy - 40, cx - 98, cy - 10);
    move(m_pDeleteBtn, cx - 98, cy - 40, cx - 8, cy - 10);
    // Without Manual Add, Export takes its place and Import moves with it.
    const int shift = manualAdd ? 0 : 130;
    move(m_pExportBtn, cx - 348 + shift, cy - 40, cx - 228 + shift, cy - 10);
    move(m_pImportBtn, cx - 478 + shift, cy - 40, cx - 358 + shift, cy - 10);
    if (m_pListCtrl) {
        const int w = cx - 16;
        const double fractions[] = {0.05, 0.08, 0.10, 0.15, 0.16, 0.16, 0.13};
        for (int col = 0; col < 7; ++col)
            m_pListCtrl->SetColumnWidth(col, static_cast<int>(fractions[col] * w));
    }
}

void CSearchDevEventImp::SetHeaderSortEnable(bool enable)
{
    if (m_pListCtrl)
        m_pListCtrl->SetHeaderSortEnable(enable ? 1 : 0);
}

void CSearchDevEventImp::EnableButtons(bool enable)
{
    if (m_pImportBtn)
        m_pImportBtn->EnableWindow(enable ? 1 : 0);
    if (m_pExportBtn)
        m_pExportBtn->EnableWindow(enable ? 1 : 0);
}

CVXButton* CSearchDevEventImp::GetButton(int id) const
{
    switch (id) {
    case IDC_MANUAL_ADD:
        return m_pManualAddBtn;
    case IDC_DELETE:
        return m_pDeleteBtn;
    case IDC_BATCH_MODIFY:
        return m_pBatchModifyBtn;
    case IDC_IMPORT:
        return m_pImportBtn;
    case IDC_EXPORT:
        return m_pExportBtn;
    default:
        return nullptr;
    }
}

std::shared_ptr<CDeviceListUILogic> CSearchDevEventImp::DeviceList() const
{
    auto mainFrame = m_wpMainFrame.lock();
    return mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
}

RECT CSearchDevEventImp::CountRect() const
{
    return RECT{214, m_nCountBottom - 31, 254, m_nCountBottom - 11};
}

RECT CSearchDevEventImp::SelectedCaptionRect() const
{
    return RECT{254, m_nCountBottom - 31, 454, m_nCountBottom - 11};
}

void CSearchDevEventImp::SetCountText(int count)
{
    if (!m_pCountStatic)
        return;
    wchar_t text[64] = {};
    FormatIntToText(count, text);
    m_pCountStatic->SetStaticText(text);
    PlaceCountAndCaption(m_pCountStatic, CountRect(), m_pSelectedStatic, SelectedCaptionRect());
}

bool CSearchDevEventImp::ReloadDeviceList()
{
    auto deviceList = DeviceList();
    if (!deviceList || !deviceList->FilterDevList(DEVLIST_VIEW_SEARCH))
        return false;
    if (m_pListCtrl) {
        m_pListCtrl->DeleteAllItems();
        m_pListCtrl->SetAllCheck(0);
    }
    SetCountText(0);
    return true;
}

void CSearchDevEventImp::SetSearchParam(int type, int count, std::string startIP)
{
    m_nSearchType = type;
    m_nIPCount = count;
    m_strStartIP = std::move(startIP);
}

void CSearchDevEventImp::GetSearchParam(int* type, int* count, std::string* startIP) const
{
    if (type)
        *type = m_nSearchType;
    if (count)
        *count = m_nIPCount;
    if (startIP)
        *startIP = m_strStartIP;
}

int CSearchDevEventImp::IsModifying() const
{
    return m_spModifyIPUILogic ? m_spModifyIPUILogic->IsModifying() : 0;
}

void CSearchDevEventImp::ResetList()
{
    if (m_pListCtrl) {
        m_pListCtrl->DeleteAllItems();
        m_pListCtrl->SetAllCheck(0);
    }
    if (m_spFilterMain)
        m_spFilterMain->ClearFilterText();
    if (m_pListCtrl) {
        m_pListCtrl->SetHeaderSortEnable(1);
        m_pListCtrl->SetSortIndicatorShown(0);
    }
    SetCountText(0);
}

bool CSearchDevEventImp::PassesFilter(const DEVICE_NET_INFO_EX& record)
{
    if (!m_spFilterMain)
        return false;
    const int ipType = m_spFilterMain->GetIpTypeFilter();
    if (ipType != 10 && ipType != record.nIPVersion)
        return false;
    // The device-type filter admits the devices of the program's own family, whatever their kind
    // (a camera whose model carries the family word is one of them, as the found count says).
    const int mask = m_spFilterMain->GetDevTypeFilter() & DEVICE_CATEGORY_FAMILY;
    const std::string type = FieldText(record.szDeviceType);
    const std::string model = FieldText(record.szDetailType);
    if (mask != DEVICE_CATEGORY_FAMILY || (!IsFamilyDeviceType(type) && !IsFamilyDeviceType(model)))
        return false;
    const std::string filter = UpperAscii(m_spFilterMain->GetFilterText());
    if (filter.empty())
        return true;
    const std::string texts[] = {FieldText(record.szGateway), FieldText(record.szSerialNo), FieldText(record.szMac),
                                 type, FieldText(record.szSoftwareVersion), FieldText(record.szIP), model};
    for (const std::string& text : texts)
        if (UpperAscii(text).find(filter) != std::string::npos)
            return true;
    return false;
}

void CSearchDevEventImp::AddDeviceRow(const DEVICE_NET_INFO_EX* record, bool highlight)
{
    if (!record || !m_pListCtrl)
        return;
    const std::string shown = GetDisplayDeviceType(FieldText(record->szDeviceType), FieldText(record->szDetailType));
    if (shown.empty())
        return;
    const int row = m_pListCtrl->GetItemCount();
    m_pListCtrl->InsertItem(row, L"");
    m_pListCtrl->SetItemCheckWidget(row, COL_CHECK, RowCheckSkin());
    SetListItemInt(m_pListCtrl, row, COL_NO, row + 1);
    ShowRecordTexts(row, *record, shown);
    SetRowButtons(*record, row);
    if (highlight)
        m_pListCtrl->SetRowColor(row);
}

void CSearchDevEventImp::ShowRecordTexts(int row, const DEVICE_NET_INFO_EX& record, const std::string& shownType)
{
    SetListItemTextUtf8(m_pListCtrl, row, COL_TYPE, ShownDeviceText(shownType).c_str());
    SetListItemTextUtf8(m_pListCtrl, row, COL_MODEL, ShownDeviceText(FieldText(record.szDetailType)).c_str());
    SetListItemTextUtf8(m_pListCtrl, row, COL_IP, ShownDeviceText(FieldText(record.szIP)).c_str());
    SetListItemTextUtf8(m_pListCtrl, row, COL_MAC, ShownDeviceText(FieldText(record.szMac)).c_str());
    SetListItemTextUtf8(m_pListCtrl, row, COL_VERSION, ShownDeviceText(FieldText(record.szSoftwareVersion)).c_str());
}

void CSearchDevEventImp::SetRowIcon(const DEVICE_NET_INFO_EX& record, int row)
{
    const wchar_t* icon = nullptr;
    switch (GetDeviceCategory(UpperAscii(FieldText(record.szDeviceType)))) {
    case DEVICE_CATEGORY_IPC:
        icon = L"/icon_ipc.png";
        break;
    case DEVICE_CATEGORY_SD:
        icon = L"/icon_sd.png";
        break;
    case DEVICE_CATEGORY_DVR:
        icon = L"/icon_dvr.png";
        break;
    case DEVICE_CATEGORY_NVR:
        icon = L"/icon_nvr.png";
        break;
    default:
        break;
    }
    if (icon) {
        if (m_strSkinDir.empty())
            m_strSkinDir = GetSkinFilePath(L"");
        m_pListCtrl->SetItemIcon(row, COL_TYPE, (m_strSkinDir + icon).c_str());
    }
}

void CSearchDevEventImp::SetRowButtons(const DEVICE_NET_INFO_EX& record, int row)
{
    if (!m_pListCtrl || row >= m_pListCtrl->GetItemCount())
        return;
    SetRowIcon(record, row);
    // The language is set for the whole run: the buttons' tips are translated once.
    if (m_rowTips[0].empty()) {
        m_rowTips[0] = Translate(Family().search.szModifyTipKey);
        m_rowTips[1] = Translate(L"Details");
        m_rowTips[2] = Translate(L"Web Login");
    }
    m_pListCtrl->SetItemWidget(row, COL_OPERATE, m_rowTips[0].c_str(), m_rowTips[1].c_str(), m_rowTips[2].c_str(),
                               RowButtonSkin(L"list_ip"), RowButtonSkin(L"digital"), RowButtonSkin(L"ie"));
    if (!Family().search.bWebLogin)
        m_pListCtrl->SetItemShow(row, COL_OPERATE, IDC_ROW_WEB_LOGIN, false);
}

void CSearchDevEventImp::MarkRowOfIP(std::string ip)
{
    if (!m_pListCtrl)
        return;
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        if (CellTextUtf8(m_pListCtrl, row, COL_IP) == ip) {
            m_pListCtrl->SetRowColor(row);
            return;
        }
}

void CSearchDevEventImp::ShowDeviceRecord(const std::string& oldIP, const DEVICE_NET_INFO_EX& record)
{
    if (!m_pListCtrl)
        return;
    const std::string mac = FieldText(record.szMac);
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row) {
        if (CellTextUtf8(m_pListCtrl, row, COL_IP) != oldIP || !SameMac(CellTextUtf8(m_pListCtrl, row, COL_MAC), mac))
            continue;
        SetListItemTextUtf8(m_pListCtrl, row, COL_MODEL, ShownDeviceText(FieldText(record.szDetailType)).c_str());
        SetListItemTextUtf8(m_pListCtrl, row, COL_IP, ShownDeviceText(FieldText(record.szIP)).c_str());
        SetListItemTextUtf8(m_pListCtrl, row, COL_VERSION,
                            ShownDeviceText(FieldText(record.szSoftwareVersion)).c_str());
        if (row == m_nSelRow && FieldText(m_szSelIP) == oldIP)
            SetFieldText(m_szSelIP, FieldText(record.szIP));
    }
}

void CSearchDevEventImp::OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                                          const std::string& mask, const std::string& gateway)
{
    if (auto deviceList = DeviceList())
        deviceList->SetDeviceAddress(mac, oldIP, ip, mask, gateway);
}

int CSearchDevEventImp::CheckedRowCount() const
{
    int count = 0;
    if (m_pListCtrl)
        for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
            if (m_pListCtrl->IsCheck(row))
                ++count;
    return count;
}

void CSearchDevEventImp::UpdateCheckedCount()
{
    SetCountText(CheckedRowCount());
}

int CSearchDevEventImp::GetDeviceIndex(int row) const
{
    auto deviceList = DeviceList();
    if (row < 0 || !m_pListCtrl || !deviceList || row >= m_pListCtrl->GetItemCount())
        return -1;
    const std::string ip = CellTextUtf8(m_pListCtrl, row, COL_IP);
    const std::string mac = CellTextUtf8(m_pListCtrl, row, COL_MAC);
    const DEVICE_LIST& devices = *deviceList->GetDeviceList();
    for (size_t i = 0; i < devices.size(); ++i)
        if (FieldText(devices[i]->stSearchInfo.szIP) == ip && SameMac(FieldText(devices[i]->stSearchInfo.szMac), mac))
            return static_cast<int>(i);
    return -1;
}

void CSearchDevEventImp::OnListClick(void* pNotify, LPARAM /*nID*/)
{
    OnDeviceRowClick(pNotify);
}

void CSearchDevEventImp::OnDeviceRowClick(void* pNotify)
{
    if (!pNotify)
        return;
    const int row = static_cast<const VX_LISTNOTIFY*>(pNotify)->iItem;
    m_nSelDevIndex = GetDeviceIndex(row);
    m_nSelRow = row;
    // A row that shows no listed device selects no device.
    std::memset(m_szSelIP, 0, sizeof m_szSelIP);
    m_nSelWebPort = 0;
    auto deviceList = DeviceList();
    DEVICE_INFO_PTR dev = deviceList ? deviceList->GetDeviceAt(m_nSelDevIndex) : nullptr;
    if (!dev)
        return;
    SetFieldText(m_szSelIP, FieldText(dev->stSearchInfo.szIP));
    m_nSelWebPort = dev->stSearchInfo.wHttpPort;
}

int CSearchDevEventImp::IsDeviceRowChecked(const char* ip, char* mac, int* row) const
{
    if (!m_pListCtrl || !ip || !mac)
        return 0;
    for (int r = 0; r < m_pListCtrl->GetItemCount(); ++r) {
        const std::string rowMac = CellTextUtf8(m_pListCtrl, r, COL_MAC);
        const bool macMatches = std::strcmp(mac, "NULL") == 0 ? rowMac.empty() : SameMac(rowMac, mac);
        if (CellTextUtf8(m_pListCtrl, r, COL_IP) == ip && macMatches) {
            if (row)
                *row = r;
            return m_pListCtrl->IsCheck(r) ? 1 : 0;
        }
    }
    return 0;
}

bool CSearchDevEventImp::IsSelectedRowDevice(const char* ip, char* mac) const
{
    if (!m_pListCtrl || !ip || !mac || m_nSelRow < 0 || m_nSelRow >= m_pListCtrl->GetItemCount())
        return false;
    const std::string rowMac = CellTextUtf8(m_pListCtrl, m_nSelRow, COL_MAC);
    const bool macMatches = std::strcmp(mac, "NULL") == 0 ? rowMac.empty() : SameMac(rowMac, mac);
    return CellTextUtf8(m_pListCtrl, m_nSelRow, COL_IP) == ip && macMatches;
}

namespace {

// Where each record goes when the records are ordered by their dotted IPv4 address, ascending or
// descending: a stable sort on keys made once, which gives the order of a bubble sort that swaps
// neighbours only when they are out of order.
std::vector<size_t> OrderByIP(const std::vector<const DEVICE_NET_INFO_EX*>& records, bool ascending)
{
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        keys.emplace_back(IPTextPaddedKey(FieldText(records[i]->szIP)), i);
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const auto& key : keys)
        order.push_back(key.second);
    return order;
}

} // namespace

void CSearchDevEventImp::SortCopiesByIP(std::vector<DEVICE_INFO>& copies, bool ascending)
{
    // Every copy but the first gets its place as its tag.
    std::vector<const DEVICE_NET_INFO_EX*> records;
    records.reserve(copies.size());
    for (const DEVICE_INFO& copy : copies)
        records.push_back(&copy.stSearchInfo);
    std::vector<DEVICE_INFO> sorted;
    sorted.reserve(copies.size());
    for (size_t i : OrderByIP(records, ascending))
        sorted.push_back(copies[i]);
    copies.swap(sorted);
    for (size_t i = 1; i < copies.size(); ++i)
        copies[i].nTag = static_cast<int>(i);
}

void CSearchDevEventImp::OnHeaderSort(void* pNotify, LPARAM /*nID*/)
{
    auto deviceList = DeviceList();
    if (!m_pListCtrl || !deviceList)
        return;
    const int column = pNotify ? *static_cast<const int*>(pNotify) : -1;
    DEVICE_LIST& devices = *deviceList->GetDeviceList();
    // Each row's device is the first of the model with the row's MAC (any case) and IP: one table
    // of them instead of a scan of the model per row.
    std::unordered_map<std::string, const DEVICE_INFO_PTR*> firstByMacAndIP;
    firstByMacAndIP.reserve(devices.size());
    for (const DEVICE_INFO_PTR& dev : devices)
        firstByMacAndIP.emplace(UpperAscii(FieldText(dev->stSearchInfo.szMac)) + '\n' + FieldText(dev->stSearchInfo.szIP),
                                &dev);
    // The rows' devices themselves, not copies of them: the rows are listed again from them below,
    // numbered in their new order.
    std::vector<DEVICE_INFO_PTR> rows;
    const int count = m_pListCtrl->GetItemCount();
    rows.reserve(static_cast<size_t>(count));
    // Rows differ only in their texts while no address change left its result on them: the rows
    // are then kept and shown again in the new order.
    bool inPlace = !m_spModifyIPUILogic || m_spModifyIPUILogic->GetJobs().empty();
    // Each row's texts, read once: kept rows are compared with their new devices by them.
    std::vector<RowTexts> shown;
    shown.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        shown.push_back(ShownRowTexts(row));
        const std::string& ip = shown.back()[2];
        const std::string& mac = shown.back()[3];
        auto found = firstByMacAndIP.find(UpperAscii(mac) + '\n' + ip);
        if (found == firstByMacAndIP.end()) {
            inPlace = false;
            continue;
        }
        (*found->second)->nTag = row;
        rows.push_back(*found->second);
        const DEVICE_NET_INFO_EX& r = rows.back()->stSearchInfo;
        inPlace = inPlace && !GetDisplayDeviceType(FieldText(r.szDeviceType), FieldText(r.szDetailType)).empty();
    }
    firstByMacAndIP.clear();
    if (m_spFilterMain && m_spFilterMain->GetIpTypeFilter() == 4 && column == COL_IP) {
        std::vector<const DEVICE_NET_INFO_EX*> records;
        records.reserve(rows.size());
        for (const DEVICE_INFO_PTR& dev : rows)
            records.push_back(&dev->stSearchInfo);
        std::vector<DEVICE_INFO_PTR> sorted;
        sorted.reserve(rows.size());
        for (size_t i : OrderByIP(records, m_bSortAscending))
            sorted.push_back(rows[i]);
        rows.swap(sorted);
    }
    m_bSortAscending = !m_bSortAscending;
    if (m_spModifyIPUILogic)
        m_spModifyIPUILogic->ClearDeviceList();
    if (inPlace) {
        m_pListCtrl->SetAllCheck(0);
        SetCountText(0);
        ShowRowsAgain(rows, shown);
        return;
    }
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    SetCountText(0);
    for (const DEVICE_INFO_PTR& dev : rows)
        AddDeviceRow(&dev->stSearchInfo, dev->bIPConflict);
}

CSearchDevEventImp::RowTexts CSearchDevEventImp::ShownRowTexts(int row) const
{
    return {CellTextUtf8(m_pListCtrl, row, COL_TYPE), CellTextUtf8(m_pListCtrl, row, COL_MODEL),
            CellTextUtf8(m_pListCtrl, row, COL_IP), CellTextUtf8(m_pListCtrl, row, COL_MAC),
            CellTextUtf8(m_pListCtrl, row, COL_VERSION)};
}

bool CSearchDevEventImp::TextsShowRecord(const RowTexts& shown, const DEVICE_NET_INFO_EX& record)
{
    const std::string type = GetDisplayDeviceType(FieldText(record.szDeviceType), FieldText(record.szDetailType));
    return !type.empty() && shown[0] == ShownDeviceText(type) &&
           shown[1] == ShownDeviceText(FieldText(record.szDetailType)) &&
           shown[2] == ShownDeviceText(FieldText(record.szIP)) && shown[3] == ShownDeviceText(FieldText(record.szMac)) &&
           shown[4] == ShownDeviceText(FieldText(record.szSoftwareVersion));
}

void CSearchDevEventImp::ShowRowsAgain(const std::vector<DEVICE_INFO_PTR>& devices, const std::vector<RowTexts>& shown)
{
    const int count = static_cast<int>(devices.size());
    // A new listing has no row selected.
    int none = 0;
    m_pListCtrl->SetItemSelected(&none, count, false);
    for (int row = 0; row < count; ++row) {
        const DEVICE_NET_INFO_EX& record = devices[static_cast<size_t>(row)]->stSearchInfo;
        // Mostly the list's own sort has put the device's row here already.
        if (!TextsShowRecord(shown[static_cast<size_t>(row)], record)) {
            ShowRecordTexts(row, record,
                            GetDisplayDeviceType(FieldText(record.szDeviceType), FieldText(record.szDetailType)));
            SetRowIcon(record, row);
        }
        // A new number repaints the row in the colour of its new place.
        SetListItemInt(m_pListCtrl, row, COL_NO, row + 1);
        if (devices[static_cast<size_t>(row)]->bIPConflict)
            m_pListCtrl->SetRowColor(row);
        if (m_pListCtrl->IsCheck(row))
            m_pListCtrl->SetCheck(row, 0);
    }
}

void CSearchDevEventImp::RADIO_OnClicked(int bChecked, int nID, POINT /*point*/)
{
    if (nID == IDC_TAB_FILTER) {
        if (m_pAllTab)
            m_pAllTab->SetCheck(bChecked ? 0 : 1);
        ShowFilterPanel(bChecked != 0);
    } else if (nID == IDC_TAB_ALL) {
        if (!bChecked) {
            if (m_pAllTab)
                m_pAllTab->SetCheck(1);
            return;
        }
        if (m_pFilterTab)
            m_pFilterTab->SetCheck(0);
        ShowFilterPanel(false);
        if (m_spFilterMain)
            m_spFilterMain->ApplyFilter();
    }
}

bool CSearchDevEventImp::ShowFilterPanel(bool show)
{
    if (!m_pView)
        return true;
    RECT rc = {0, 0, 0, 0};
    m_pView->GetViewClientRect(&rc);
    RECT panel = {rc.left + 2, rc.top + 35, rc.right - 4, rc.top + 95};
    if (m_spFilterMain && m_spFilterMain->GetView()) {
        m_spFilterMain->GetView()->MoveWindow(&panel);
        m_spFilterMain->GetView()->ShowWindow(show ? 1 : 0);
    }
    if (m_pListCtrl) {
        RECT list = panel;
        if (show) {
            list.top += 60;
            list.bottom += 60;
        }
        list.bottom = rc.bottom - rc.top - 2;
        m_pListCtrl->MoveWindow(&list);
    }
    return true;
}
