// The search view's commands: search, manual add, details, web page, export, import, delete.
#include "Main/CSearchDevEventImp.h"

#include "IPConfig/ModifyIPCommands.h"
#include "Main/CDesktopLauncher.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "Main/device/RecordText.h"
#include "Main/WebLoginAddress.h"
#include "persist/LanguagePack.h"
#include "persist/SaveToExcel.h"
#include "persist/SdkErrorText.h"
#include "runtime/IPAddress.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"

#include <QString>

#include <cstring>
#include <vector>

namespace {
// The chosen path, in bytes, must fit a 520-byte path buffer with its terminator.
constexpr size_t kMaxPathBytes = 519;

// What a manual add or a delete waits for, in the order it asks.
constexpr std::initializer_list<RunningJob> kListChangeOrder = {RUNNING_SEARCH, RUNNING_MANUAL_ADD, RUNNING_CONFIG,
                                                                RUNNING_MODIFY_IP, RUNNING_UPGRADE};

bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size())
        return false;
    return QString::fromStdString(text.substr(text.size() - tail.size())).compare(QString::fromStdString(tail),
                                                                                  Qt::CaseInsensitive) == 0;
}

// The address and MAC a row shows.
MODIFYIP_IDENTITY RowIdentity(const CVXListCtrl* list, int row)
{
    auto cell = [list, row](int col) {
        wchar_t buffer[64] = {};
        list->GetItemText(row, col, buffer, 64);
        return QString::fromWCharArray(buffer).left(63).toUtf8().toStdString();
    };
    return MODIFYIP_IDENTITY{cell(CSearchDevEventImp::COL_IP), cell(CSearchDevEventImp::COL_MAC)};
}

} // namespace

int CSearchDevEventImp::ShowBox(const wchar_t* text, const wchar_t* title, void* parent, int type) const
{
    const std::wstring t = Translate(text);
    const std::wstring c = Translate(title);
    return ShowMessageBox(t.c_str(), c.c_str(), parent, type, nullptr);
}

void* CSearchDevEventImp::MainWindowUI() const
{
    auto mainFrame = m_wpMainFrame.lock();
    return mainFrame && mainFrame->GetMainWindow() ? mainFrame->GetMainWindow()->GetUIWnd() : nullptr;
}

bool CSearchDevEventImp::RefuseWhileRunning(std::initializer_list<RunningJob> order, void* parent,
                                            void* configParent, bool bSearchStart) const
{
    auto mainFrame = m_wpMainFrame.lock();
    const unsigned running = (mainFrame ? mainFrame->RunningJobs() : 0) | (IsModifying() ? unsigned(RUNNING_MODIFY_IP) : 0u);
    const unsigned job = FirstRunningJob(running, order);
    if (!job)
        return true;
    ShowBox(RunningJobRefusalKey(job, bSearchStart), L"Attention", job == RUNNING_CONFIG ? configParent : parent);
    return false;
}

bool CSearchDevEventImp::CheckSearchRange() const
{
    if (m_nSearchType != SEARCH_TYPE_IPLIST && m_nSearchType != SEARCH_TYPE_BOTH)
        return true;
    // A range from a hand-edited configuration gets the search-method dialog's answer.
    if (m_nIPCount < 1 || !IsValidIPv4Text(m_strStartIP)) {
        ShowBox(L"IP Range is not valid!", L"Error", MainWindowUI());
        return false;
    }
    if (m_nIPCount > kMaxSearchRangeCount) {
        ShowBox(L"IP Range is too large!", L"Error", MainWindowUI());
        return false;
    }
    return true;
}

void CSearchDevEventImp::StartSearch()
{
    void* parent = MainWindowUI();
    if (!RefuseWhileRunning({RUNNING_MODIFY_IP, RUNNING_UPGRADE}, parent, parent, true))
        return;
    auto mainFrame = m_wpMainFrame.lock();
    if (auto upgrade = mainFrame ? mainFrame->GetUpgradeEventImp() : nullptr)
        if (auto logic = upgrade->GetUpgradeUILogic())
            logic->ClearVecTask();
    if (!RefuseWhileRunning({RUNNING_CONFIG, RUNNING_MANUAL_ADD}, parent, parent))
        return;
    if (!CheckSearchRange())
        return;
    if (m_spModifyIPUILogic)
        m_spModifyIPUILogic->ClearDeviceList();
    auto deviceList = DeviceList();
    if (!deviceList)
        return;
    if (!deviceList->StartSearch(m_nSearchType, m_nIPCount, m_strStartIP))
        ShowBox(L"Searching,please wait...", L"Attention", parent);
}

void CSearchDevEventImp::ManualAdd(std::string ip)
{
    auto deviceList = DeviceList();
    if (!deviceList)
        return;
    if (!deviceList->StartSearch_ManulAdd(SEARCH_TYPE_IPLIST, 1, ip))
        ShowBox(L"Manual add,please wait...", L"Attention", MainWindowUI());
}

void CSearchDevEventImp::OnBtnManualAdd()
{
    void* parent = MainWindowUI();
    if (!RefuseWhileRunning(kListChangeOrder, parent, GetUIWnd()))
        return;
    if (auto deviceList = DeviceList())
        deviceList->StopSearch(0);
    if (auto mainFrame = m_wpMainFrame.lock())
        mainFrame->ShowLoginDevDlg();
}

void CSearchDevEventImp::ReadBuildDate(const DEVICE_INFO_PTR& dev)
{
    if (!CDeviceSdk::IsLoaded())
        return;
    const KWNETSDK_API& net = CDeviceSdk::Net();
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    TerminateField(dev->szUserName);
    TerminateField(dev->szPassword);
    const KW_HANDLE login = net.Login(dev->stSearchInfo.szIP, static_cast<WORD>(dev->stSearchInfo.nPort & 0xFFFF),
                                      dev->szUserName, dev->szPassword, &info, &error);
    if (login <= 0)
        return;
    auto version = std::make_shared<KWDEV_VERSION_INFO>();
    std::memset(version.get(), 0, sizeof(KWDEV_VERSION_INFO));
    int length = 0;
    if (net.QueryDevState(login, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(version.get()),
                          sizeof(KWDEV_VERSION_INFO), &length, 1000))
        dev->nBuildDate = static_cast<int>(version->dwBuildDate);
    net.Logout(login);
}

void CSearchDevEventImp::OnBtnDetails()
{
    auto mainFrame = m_wpMainFrame.lock();
    auto deviceList = DeviceList();
    if (!mainFrame || !deviceList)
        return;
    // The row's device, held for the whole command; a stale selection acts on no device.
    DEVICE_INFO_PTR dev = deviceList->GetDeviceAt(m_nSelDevIndex);
    if (!dev)
        return;
    if (dev->nBuildDate == 0)
        ReadBuildDate(dev);
    if (!m_spDetailsDlg)
        return;
    m_spDetailsDlg->SetDetails(dev->stSearchInfo, static_cast<uint32_t>(dev->nBuildDate));
    if (CVXDialog* dialog = m_spDetailsDlg->GetDialog()) {
        dialog->CenterWindow(nullptr);
        dialog->DoModalDlg();
    }
}

void CSearchDevEventImp::TakeModifyTargets(bool single)
{
    m_vecModifyTargets.clear();
    if (!m_pListCtrl)
        return;
    auto take = [this](int row) { m_vecModifyTargets.push_back(RowIdentity(m_pListCtrl, row)); };
    if (single) {
        if (m_nSelRow >= 0 && m_nSelRow < m_pListCtrl->GetItemCount() && GetDeviceIndex(m_nSelRow) >= 0)
            take(m_nSelRow);
        return;
    }
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        if (m_pListCtrl->IsCheck(row))
            take(row);
}

void CSearchDevEventImp::OnBtnModifyIP()
{
    if (!m_spModifyIPUILogic || !m_spModifyIPDlg)
        return;
    m_bSingleModify = true;
    TakeModifyTargets(true);
    OpenModifyIPDialog(*m_spModifyIPUILogic, *m_spModifyIPDlg, true, 1, MainWindowUI(), GetUIWnd());
}

void CSearchDevEventImp::OnBtnBatchModifyIP()
{
    if (!m_spModifyIPUILogic || !m_spModifyIPDlg)
        return;
    m_bSingleModify = false;
    TakeModifyTargets(false);
    OpenModifyIPDialog(*m_spModifyIPUILogic, *m_spModifyIPDlg, false, CheckedRowCount(), MainWindowUI(),
                       GetUIWnd());
}

// The devices the dialog was opened for, found again by address and MAC: the list may have
// been rebuilt while the dialog was open, and a row number would now name another device.
void CSearchDevEventImp::ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway,
                                               int sameIp, bool dhcp)
{
    auto deviceList = DeviceList();
    if (!m_spModifyIPUILogic || !m_pListCtrl || !deviceList)
        return;
    const std::vector<int> rows =
        FindRowsOfDevices(m_vecModifyTargets, m_pListCtrl->GetItemCount(),
                          [this](int row) { return RowIdentity(m_pListCtrl, row); });
    std::vector<MODIFYIP_TARGET> targets;
    std::vector<MODIFYIP_IDENTITY> gone;
    for (size_t i = 0; i < rows.size(); ++i) {
        DEVICE_INFO_PTR dev = rows[i] >= 0 ? deviceList->GetDeviceAt(GetDeviceIndex(rows[i])) : nullptr;
        if (dev)
            targets.push_back(MODIFYIP_TARGET{dev, rows[i]});
        else
            gone.push_back(m_vecModifyTargets[i]);
    }
    m_vecModifyTargets.clear();
    if (!gone.empty()) {
        const std::wstring text = ModifyIPGoneText(gone);
        const std::wstring title = Translate(L"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), MainWindowUI(), 0, nullptr);
    }
    if (targets.empty())
        return;
    StartModifyIPBatch(*m_spModifyIPUILogic, m_pListCtrl, targets, std::move(startIp), std::move(mask),
                       std::move(gateway), sameIp, dhcp);
}

void CSearchDevEventImp::OnBtnModifyResult()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !m_pListCtrl || m_nSelRow < 0 || m_nSelRow >= m_pListCtrl->GetItemCount())
        return;
    const ULONG value = m_pListCtrl->GetItemData(m_nSelRow);
    const std::wstring text = value == 0 ? std::wstring(Translate(L"Success")) : SdkErrorText(value);
    mainFrame->ShowDetailsResDlg(m_szSelIP, text, Translate(L"Modify IPs"));
}

void CSearchDevEventImp::OnBtnWebLogin()
{
    const std::string ip = FieldText(m_szSelIP);
    if (ip.empty())
        return;
    const QUrl url = BuildWebLoginUrl(ip, static_cast<unsigned>(m_nSelWebPort));
    if (url.isEmpty())
        return;
    CDesktopLauncher::OpenWebAddress(url.toString(QUrl::FullyEncoded));
}

bool CSearchDevEventImp::ChooseFile(bool save, std::string& path)
{
    if (m_fileChooser)
        return m_fileChooser(save, path);
    std::vector<wchar_t> folder(520, 0);
    std::vector<wchar_t> file(520, 0);
    if (!ShowVXFileDialog(folder.data(), file.data(), 520, 1, 0, save ? L"SaveMode" : nullptr, 0, 0x800006,
                          L"Excel files (*.xls *.xlsx)", GetUIWnd()))
        return false;
    file.back() = 0;
    path = QString::fromWCharArray(file.data()).toUtf8().toStdString();
    return !path.empty();
}

void CSearchDevEventImp::OnBtnExport()
{
    if (CheckedRowCount() == 0) {
        ShowBox(L"Please select devices to export.", L"Attention", GetUIWnd());
        return;
    }
    std::string path;
    if (!ChooseFile(true, path))
        return;
    if (!EndsWithNoCase(path, ".xls") && !EndsWithNoCase(path, ".xlsx"))
        path += ".xls";
    bool saved = false;
    bool readOnly = false;
    auto deviceList = DeviceList();
    if (path.size() <= kMaxPathBytes && deviceList) {
        // A new workbook: an existing file is replaced only once the new one is saved.
        CSaveToExcel excel;
        excel.OpenNew(path);
        excel.WriteHeader();
        for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row) {
            if (!m_pListCtrl->IsCheck(row))
                continue;
            if (DEVICE_INFO_PTR dev = deviceList->GetDeviceAt(GetDeviceIndex(row))) {
                const DEVICE_NET_INFO_EX record = dev->stSearchInfo;
                excel.WriteDevice(&record);
            }
        }
        saved = excel.SaveAs(path);
        readOnly = excel.GetLastSaveResult() == SaveFileResult::ReadOnly;
        excel.Close();
    }
    if (readOnly)
        ShowBox(L"The file is read-only and was not replaced.", L"Attention", GetUIWnd());
    else
        ShowBox(saved ? L"Export device list succeed!" : L"Export device list failed!", L"Attention", GetUIWnd());
}

void CSearchDevEventImp::OnBtnImport()
{
    void* parent = MainWindowUI();
    if (!RefuseWhileRunning({RUNNING_SEARCH, RUNNING_MANUAL_ADD}, parent, parent))
        return;
    auto deviceList = DeviceList();
    if (!deviceList)
        return;
    deviceList->SetImporting(true);
    std::string path;
    if (ChooseFile(false, path)) {
        std::vector<DEVICE_INFO> records;
        bool read = false;
        CSaveToExcel::OpenState state = CSaveToExcel::NotOpen;
        if (path.size() <= kMaxPathBytes) {
            CSaveToExcel excel;
            if (excel.Open(path))
                read = excel.ReadDevices(&records);
            state = excel.GetOpenState();
            excel.Close();
        }
        if (state == CSaveToExcel::TooManyRows) {
            ShowBox(L"The file has more than 100,000 device rows and was not imported.", L"Error", GetUIWnd());
        } else if (state == CSaveToExcel::TooLarge) {
            ShowBox(L"The file is larger than a list of 100,000 device rows can be and was not imported.", L"Error",
                    GetUIWnd());
        } else if (read) {
            std::vector<DEVICE_INFO_PTR> devices;
            devices.reserve(records.size());
            for (const DEVICE_INFO& record : records) {
                auto dev = std::make_shared<DEVICE_INFO>(record);
                if (!IsValidIPv4Text(FieldText(dev->stSearchInfo.szIP)))
                    continue;
                dev->stSearchInfo.nIPVersion = 4;
                devices.push_back(std::move(dev));
            }
            // The records read go before the lists grow.
            std::vector<DEVICE_INFO>().swap(records);
            for (const DEVICE_INFO_PTR& dev : devices)
                deviceList->Task_InsertDevice(dev);
            ShowBox(L"Import device list completed.", L"Attention", GetUIWnd());
        } else {
            ShowBox(L"Failed to open file.", L"Error", GetUIWnd());
        }
    }
    deviceList->SetImporting(false);
}

void CSearchDevEventImp::OnBtnDelete()
{
    void* parent = MainWindowUI();
    if (!RefuseWhileRunning(kListChangeOrder, parent, GetUIWnd()))
        return;
    DeleteSelectedDevices();
}

void CSearchDevEventImp::DeleteSelectedDevices()
{
    if (CheckedRowCount() == 0) {
        ShowBox(L"Please select one device to delete at least.", L"Attention", GetUIWnd());
        return;
    }
    auto deviceList = DeviceList();
    if (!deviceList)
        return;
    deviceList->StopSearch(0);
    if (ShowBox(L"Are you sure to delete these devices?", L"Attention", GetUIWnd(), 1) != 1)
        return;
    std::vector<std::wstring> macs;
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row) {
        if (!m_pListCtrl->IsCheck(row))
            continue;
        wchar_t mac[64] = {};
        m_pListCtrl->GetItemText(row, COL_MAC, mac, 64);
        macs.emplace_back(mac);
    }
    deviceList->RemoveDevicesByMac(macs);
    deviceList->RebuildDeviceList();
    SetCountText(0);
}
