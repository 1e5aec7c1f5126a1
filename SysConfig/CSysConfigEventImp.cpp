#include "SysConfig/CSysConfigEventImp.h"

#include "Main/device/RecordText.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CModifyPasswordDlg.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "SysConfig/ConfigTypes.h"
#include "SysConfig/ISysConfigHost.h"
#include "SysConfig/WipeBytes.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXLocalTime.h"
#include "runtime/DeviceType.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXDialog.h"
#include "ui/VXFactory.h"
#include "ui/controls/CVXTimer.h"
#include "runtime/ProgramFamily.h"

#include <cstring>

namespace {
constexpr UINT kPageColour = 0xF5EFED;
constexpr int kRefreshMs = 500;
constexpr int kViewSysConfig = 2;
constexpr int kModalCancelled = 2;
}  // namespace

std::shared_ptr<CSysConfigEventImp> CSysConfigEventImp::CreateInstance(std::shared_ptr<ISysConfigHost> host)
{
    auto page = std::make_shared<CSysConfigEventImp>(std::move(host));
    page->Create();
    return page;
}

CSysConfigEventImp::CSysConfigEventImp(std::shared_ptr<ISysConfigHost> host) : m_spHost(std::move(host)) {}

CSysConfigEventImp::~CSysConfigEventImp()
{
    if (m_spRefreshTimer)
        m_spRefreshTimer->KillTimer();
    // The parts go before the page's window, which owns their windows.
    m_spPasswordDlg.reset();
    m_spSysTab.reset();
    m_spSysTree.reset();
    DestroyVXNoOp2(m_pView);
}

int CSysConfigEventImp::Create()
{
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(kPageColour);
    m_pView->SetFrameClr(kPageColour, 1);
    const RECT rect = {68, 0, 1000, 62};
    return m_pView->Create(L"SysConfig", L"SysConfig", WS_CHILD, rect,
                           m_spHost ? m_spHost->GetParentWnd() : nullptr, 106);
}

int CSysConfigEventImp::OnCreate()
{
    std::weak_ptr<CSysConfigEventImp> self = weak_from_this();
    m_spSysTree = std::make_shared<CSysTreeEventImp>(self);
    m_spSysTree->Create(GetUIWnd());
    m_spSysTab = std::make_shared<CSysTabEventImp>(self);
    m_spSysTab->CreateView(GetUIWnd());
    m_spConfigUILogic = CConfigUILogic::Create(std::static_pointer_cast<IConfigResultView>(shared_from_this()));
    m_spPasswordDlg = CModifyPasswordDlg::CreateInstance(self, GetUIWnd());
    return 1;
}

void CSysConfigEventImp::OnSize(UINT, int cx, int cy)
{
    if (!m_spSysTree || !m_spSysTree->GetView())
        return;
    RECT tree = {12, 10, 212, cy - 10};
    m_spSysTree->GetView()->MoveWindow(&tree);
    if (m_spSysTab && m_spSysTab->GetView()) {
        RECT tab = {222, 10, cx - 10, cy - 10};
        m_spSysTab->GetView()->MoveWindow(&tab);
    }
}

bool CSysConfigEventImp::IsConfiguring() const
{
    return m_spConfigUILogic && m_spConfigUILogic->IsConfiguring();
}

void CSysConfigEventImp::ShowMessage(const wchar_t* textKey)
{
    ShowMessageBox(Translate(textKey), Translate(L"Attention"), GetUIWnd(), 0, nullptr);
}

void CSysConfigEventImp::StartConfig(int type)
{
    if (!m_spConfigUILogic || !m_spSysTree || !m_spSysTab)
        return;
    if (m_spConfigUILogic->IsConfiguring()) {
        ShowMessage(L"Setting,please wait...");
        return;
    }
    m_nConfigType = type;
    m_spConfigUILogic->ClearTasks();

    CVXTreeCtrl* tree = m_spSysTree->GetTreeCtrl();
    DEVICE_LIST* devices = m_spHost ? m_spHost->GetDeviceList() : nullptr;
    int added = 0;
    for (void* item : m_spSysTree->DeviceItems()) {
        tree->SetItemIconBack(item, L"");
        if (!tree->GetCheck(item) || !devices)
            continue;
        const ULONG index = tree->GetItemData(item);
        if (index >= devices->size() || !(*devices)[index])
            continue;
        const DEVICE_INFO& dev = *(*devices)[index];
        const DEVICE_NET_INFO_EX& rec = dev.stSearchInfo;
        if (m_spConfigUILogic->AddConfigTask(rec.nPort, FieldText(rec.szIP).c_str(), FieldText(dev.szUserName),
                                             FieldText(dev.szPassword), FieldText(rec.szMac).c_str(),
                                             FieldText(rec.szDeviceType), m_spSysTree->KeyOfItem(item)))
            ++added;
    }
    if (added == 0) {
        ShowMessage(L"Please select one device.");
        return;
    }

    m_spConfigUILogic->SetConfigType(type);
    int timeValid = 1;
    switch (type) {
    case CONFIG_MANUAL_SYNC: {
        int32_t v[6] = {};
        m_spSysTab->GetManualTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        timeValid = m_spConfigUILogic->SetTime(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
    case CONFIG_AUTO_REBOOT: {
        int32_t v[4] = {};
        m_spSysTab->GetAutoMaintain(&v[0], &v[1], &v[2], &v[3]);
        m_spConfigUILogic->SetAutoMaintain(v[0], v[1], v[2], v[3]);
        break;
    }
    case CONFIG_DST: {
        KW_LOCALES_CFG locales;
        std::memset(&locales, 0, sizeof locales);
        m_spSysTab->GetLocales(&locales);
        m_spConfigUILogic->SetLocales(locales);
        break;
    }
    case CONFIG_NTP: {
        auto ntp = std::make_unique<KW_NTP_CFG>();
        std::memset(ntp.get(), 0, sizeof *ntp);
        m_spSysTab->GetNTPConfig(ntp.get());
        m_spConfigUILogic->SetNTPConfig(ntp.get());
        break;
    }
    case CONFIG_PASSWORD: {
        if (!m_spPasswordDlg || !m_spPasswordDlg->GetDialog())
            return;
        m_spPasswordDlg->SetDeviceCount(m_spSysTree->GetCheckedCount());
        m_spPasswordDlg->GetDialog()->CenterWindow(nullptr);
        if (m_spPasswordDlg->GetDialog()->DoModalDlg() == kModalCancelled)
            return;
        char newPassword[16] = {};
        char oldPassword[16] = {};
        m_spPasswordDlg->GetPasswords(newPassword, oldPassword);
        m_spConfigUILogic->SetPassword(oldPassword, newPassword);
        WipeBytes(newPassword);
        WipeBytes(oldPassword);
        break;
    }
    default:
        break;
    }
    m_spConfigUILogic->StartConfig(timeValid);
}

void CSysConfigEventImp::SetRefreshTimer(bool bOn)
{
    if (!bOn) {
        if (m_spRefreshTimer)
            m_spRefreshTimer->KillTimer();
        return;
    }
    if (!m_spRefreshTimer)
        m_spRefreshTimer = std::make_unique<CVXTimer>();
    m_spRefreshTimer->KillTimer();
    m_spRefreshTimer->SetTimer(kRefreshMs, &CSysConfigEventImp::OnRefreshTimer, reinterpret_cast<intptr_t>(this));
}

bool CSysConfigEventImp::IsRefreshTimerOn() const
{
    return m_spRefreshTimer && m_spRefreshTimer->TimerId() != 0;
}

int CSysConfigEventImp::OnRefreshTimer(int, intptr_t user)
{
    auto* page = reinterpret_cast<CSysConfigEventImp*>(user);
    if (page && page->m_spSysTab) {
        VX_SOFT_BASE::CVXLocalTime now;
        now.SetCurrentTime();
        page->m_spSysTab->SetPcTimeText(now);
    }
    return 0;
}

void CSysConfigEventImp::ShowItemResult(void* treeItem, const wchar_t* itemText)
{
    if (!m_spConfigUILogic || !m_spSysTree)
        return;
    const int code = m_spConfigUILogic->GetItemResult(m_spSysTree->KeyOfItem(treeItem));
    if (code == 0 || !m_spHost)
        return;
    m_spHost->ShowDetailsResText(itemText, m_nConfigType, code);
}

void CSysConfigEventImp::ApplyFilter(std::string text)
{
    if (!m_spHost || !m_spHost->FilterDevList(kViewSysConfig)) {
        ShowMessage(L"Searching,please wait...");
        return;
    }
    m_strFilterText = std::move(text);
    if (m_spSysTree)
        m_spSysTree->DeleteAllItems();
}

void CSysConfigEventImp::ResetList()
{
    if (!m_spSysTree)
        return;
    m_spSysTree->ClearFilterText();
    m_spSysTree->DeleteAllItems();
    if (m_spSysTab)
        m_spSysTab->SetChosenCount(m_spSysTree->GetCheckedCount());
}

bool CSysConfigEventImp::PassesFilter(const std::string& type, int ipVersion, const std::string& ip)
{
    ToUpperAscii(m_strFilterText);
    if (ipVersion != 4)
        return false;
    const int kind = GetDeviceCategoryExact(m_strFilterText);
    if (kind == DEVICE_CATEGORY_OTHERS) {
        std::string upperType = type;
        ToUpperAscii(upperType);
        return upperType.find(m_strFilterText) != std::string::npos || ip.find(m_strFilterText) != std::string::npos;
    }
    if (GetDeviceCategory(type) != kind)
        return false;
    return IsSameDeviceCategory(type, m_strFilterText, kind);
}

const wchar_t* CSysConfigEventImp::GroupOfDevice(const std::string& type, const std::string& detailType)
{
    switch (GetDeviceCategory(type)) {
    case DEVICE_CATEGORY_IPC: return L"IPC";
    case DEVICE_CATEGORY_SD: return L"SD";
    case DEVICE_CATEGORY_DVR: return L"DVR";
    case DEVICE_CATEGORY_NVR: return L"NVR";
    case DEVICE_CATEGORY_FAMILY: return FamilyWordW();
    default: return GetDeviceCategory(detailType) == DEVICE_CATEGORY_FAMILY ? FamilyWordW() : L"Others";
    }
}

void CSysConfigEventImp::AddDevice(const DEVICE_INFO_PTR& dev, bool, int index)
{
    if (!dev || !m_spSysTree)
        return;
    const DEVICE_NET_INFO_EX& rec = dev->stSearchInfo;
    if (rec.nIPVersion != 4)
        return;
    m_spSysTree->AddDevice(GroupOfDevice(FieldText(rec.szDeviceType), FieldText(rec.szDetailType)),
                           FieldText(rec.szIP).c_str(), index);
    if (m_spSysTab)
        m_spSysTab->SetChosenCount(m_spSysTree->GetCheckedCount());
}

void CSysConfigEventImp::ExpandAll()
{
    if (m_spSysTree)
        m_spSysTree->ExpandAll();
}

void CSysConfigEventImp::SetItemResult(int treeItem, int code)
{
    if (m_spSysTree)
        m_spSysTree->SetItemResult(treeItem, code);
}

void CSysConfigEventImp::OnPasswordChanged(const std::string& ip, const std::string& mac, const std::string& user,
                                           const char* newPassword)
{
    DEVICE_LIST* devices = m_spHost ? m_spHost->GetDeviceList() : nullptr;
    if (!devices || !newPassword)
        return;
    // By identity, not by index: every record of that device and login user.
    for (const DEVICE_INFO_PTR& dev : *devices) {
        if (!dev)
            continue;
        const DEVICE_NET_INFO_EX& rec = dev->stSearchInfo;
        if (FieldText(rec.szIP) != ip || FieldText(rec.szMac) != mac || FieldText(dev->szUserName) != user)
            continue;
        SetFieldText(dev->szPassword, sizeof dev->szPassword, newPassword, 15);
        m_spHost->OnDeviceChanged(dev, ip);
    }
}
