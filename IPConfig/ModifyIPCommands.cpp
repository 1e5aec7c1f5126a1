#include "IPConfig/ModifyIPCommands.h"

#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "Main/device/RecordText.h"
#include "persist/LanguagePack.h"
#include "persist/SdkErrorText.h"
#include "runtime/MessageBox.h"
#include "ui/VXDialog.h"
#include "ui/VXListCtrl.h"

#include <QString>

#include <algorithm>
#include <unordered_map>

namespace {

std::string DeviceKey(const MODIFYIP_IDENTITY& device)
{
    return device.strIP + '|' + QString::fromStdString(device.strMac).toUpper().toStdString();
}

}  // namespace

std::vector<int> FindRowsOfDevices(const std::vector<MODIFYIP_IDENTITY>& wanted, int rowCount,
                                   const std::function<MODIFYIP_IDENTITY(int row)>& rowDevice)
{
    std::unordered_map<std::string, int> rowOfKey;
    rowOfKey.reserve(static_cast<size_t>(std::max(rowCount, 0)));
    for (int row = 0; row < rowCount; ++row)
        rowOfKey.emplace(DeviceKey(rowDevice(row)), row);
    std::vector<int> rows;
    rows.reserve(wanted.size());
    for (const MODIFYIP_IDENTITY& device : wanted) {
        const auto it = rowOfKey.find(DeviceKey(device));
        rows.push_back(it == rowOfKey.end() ? -1 : it->second);
    }
    return rows;
}

std::wstring ModifyIPGoneText(const std::vector<MODIFYIP_IDENTITY>& gone)
{
    // A whole list of addresses would not fit the message box; the first few name the case.
    constexpr size_t kShown = 8;
    std::wstring text = Translate(L"These devices left the list before OK and were not changed:");
    for (size_t i = 0; i < gone.size() && i < kShown; ++i)
        text += L"\n" + QString::fromStdString(gone[i].strIP).toStdWString();
    if (gone.size() > kShown)
        text += L"\n...";
    return text;
}

bool OpenModifyIPDialog(CModifyIPUILogic& logic, CModifyIPFileDlg& dialog, bool single, int deviceCount,
                        void* mainWindow, void* viewWindow)
{
    if (logic.IsModifying()) {
        ShowMessageBox(Translate(L"Modifying,please wait..."), Translate(L"Attention"), mainWindow, 0, nullptr);
        return false;
    }
    if (!single && deviceCount <= 0) {
        ShowMessageBox(Translate(L"Please select one device to modify ip at least."), Translate(L"Attention"),
                       viewWindow, 0, nullptr);
        return false;
    }
    dialog.SetDeviceCount(single ? 1 : deviceCount);
    dialog.SetSameIPMode(single);
    if (CVXDialog* window = dialog.GetDialog()) {
        window->CenterWindow(nullptr);
        window->DoModalDlg();
    }
    return true;
}

void StartModifyIPBatch(CModifyIPUILogic& logic, CVXListCtrl* list, const std::vector<MODIFYIP_TARGET>& targets,
                        std::string startIp, std::string mask, std::string gateway, int sameIp, bool dhcp)
{
    if (list)
        list->SetHeaderSortEnable(0);
    logic.SetModifyParam(std::move(startIp), std::move(mask), std::move(gateway), sameIp, dhcp);
    logic.ClearDeviceList();
    if (list)
        for (const MODIFYIP_TARGET& t : targets)
            list->DeleteOneOperateBtn(t.nRow, CModifyIPUILogic::kResultColumn, CModifyIPUILogic::kResultButtonId);
    for (const MODIFYIP_TARGET& t : targets) {
        if (!t.spDevice)
            continue;
        DEVICE_NET_INFO_EX& record = t.spDevice->stSearchInfo;
        const std::string ip = FieldText(record.szIP);
        const std::string mac = FieldText(record.szMac);
        logic.AddDevice(&record, record.nPort, ip.c_str(), FieldText(t.spDevice->szUserName),
                        FieldText(t.spDevice->szPassword), mac.c_str(), t.spDevice->bIPConflict,
                        t.spDevice->bBroadcast != 0, t.nRow);
    }
    logic.StartModifyIP();
}

int FindListRowOfText(const CVXListCtrl* list, int column, const std::string& text)
{
    if (!list)
        return -1;
    const std::wstring wanted = QString::fromStdString(text).toLower().toStdWString();
    wchar_t buffer[128];
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const int n = list->GetItemText(row, column, buffer, 128);
        if (n < 0)
            continue;
        if (QString::fromWCharArray(buffer, n).toLower().toStdWString() == wanted)
            return row;
    }
    return -1;
}

std::wstring ModifyIPResultText(unsigned long itemData)
{
    if (itemData == 0)
        return Translate(L"Success");
    return SdkErrorText(static_cast<unsigned>(itemData));
}
