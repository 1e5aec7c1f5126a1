#include "Upgrade/tests/UpgradeTestSupport.h"

#include "Main/device/RecordText.h"

#include "Main/device/DeviceSdk.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace upgradetest {

namespace {

QTemporaryDir& TempDir()
{
    static QTemporaryDir dir;
    return dir;
}

void WriteDevice(std::ostream& out, const SimDev& d)
{
    out << "{\"ip\":\"" << d.ip << "\",\"mac\":\"" << d.mac << "\",\"type\":\"IPC\",\"model\":\"ZEL-IPC2230\""
        << ",\"accounts\":[{\"user\":\"admin\",\"password\":\"" << d.password << "\"}]"
        << ",\"transferKBps\":" << d.transferKBps << ",\"upgradeMs\":" << d.upgradeMs << ",\"rebootMs\":2000"
        << ",\"faults\":{\"offline\":" << (d.offline ? "true" : "false") << ",\"loginError\":" << d.loginError
        << ",\"silentDuringUpgrade\":" << (d.silent ? "true" : "false");
    if (d.upgradeFailAt >= 0)
        out << ",\"upgradeFailAt\":" << d.upgradeFailAt;
    if (d.dropAtPercent >= 0)
        out << ",\"dropDuringTransfer\":{\"atPercent\":" << d.dropAtPercent << ",\"offlineMs\":" << d.dropOfflineMs
            << "}";
    out << ",\"refuse\":[";
    for (size_t i = 0; i < d.refuse.size(); ++i)
        out << (i ? "," : "") << d.refuse[i];
    out << "]}}";
}

} // namespace

bool StartFleet(const std::vector<SimDev>& devices)
{
    if (!TempDir().isValid())
        return false;
    std::ostringstream out;
    out << "{\"devices\":[\n";
    for (size_t i = 0; i < devices.size(); ++i) {
        if (i)
            out << ",\n";
        WriteDevice(out, devices[i]);
    }
    out << "\n]}\n";
    const std::string path = TempDir().filePath("fleet.json").toStdString();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file)
            return false;
    }
    setenv("KWSDK_FLEET", path.c_str(), 1);
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    sdk.Cleanup();
    return sdk.Init(nullptr, nullptr);
}

std::string ProgramDir()
{
    return KW_TEST_PROGRAM_DIR;
}

std::string MakeFile(const std::string& name, const std::string& head, size_t size)
{
    const std::string path = TempDir().filePath(QString::fromStdString(name)).toStdString();
    std::string content = head.substr(0, size);
    content.resize(size, '\x5a');
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    return path;
}

void CRecordingList::AddOneOperateBtn(int nRow, int, int, const wchar_t*, ImageButtonStyle style, int, int, int)
{
    resultSkin[nRow] = style.strNormal;
}

int CRecordingList::SetItemData(int nRow, ULONG dwData)
{
    itemData[nRow] = dwData;
    return 1;
}

int CRecordingList::SetItemText(int nRow, int nCol, const wchar_t* pszText)
{
    text[{nRow, nCol}] = pszText ? pszText : L"";
    return 1;
}

void CRecordingView::Sample()
{
    auto spLogic = logic.lock();
    if (!spLogic)
        return;
    maxInFlight = std::max(maxInFlight, spLogic->InFlight());
    int running = 0;
    spLogic->VisitTasks([&running](int, const CUpgradeTaskInfo& task) {
        running += task.nState == UPGRADE_RUNNING && task.lLoginID != 0;
        return true;
    });
    maxRunning = std::max(maxRunning, running);
}

void CRecordingView::SetBtnState(int nRow, bool bEnable)
{
    buttons[nRow] = bEnable;
    Sample();
}

void CRecordingView::SetProgress(int nRow, int nValue)
{
    progress[nRow].push_back(nValue);
    Sample();
}

void CRecordingView::ResetUpgradeResult(int nRow)
{
    resultResets.push_back(nRow);
    list.itemData.erase(nRow);
    list.resultSkin.erase(nRow);
}

void CRecordingView::SetBatchEnabled(bool bEnable)
{
    batchEnabled.push_back(bEnable);
}

void CRecordingView::MarkUpgradedDevice(const char* ip, const char* mac)
{
    marked.emplace_back(ip);
    markedMacs.emplace_back(mac ? mac : "");
}

std::wstring CRecordingView::Status(int row) const
{
    auto it = list.text.find({row, kUpgradeStatusColumn});
    return it == list.text.end() ? std::wstring() : it->second;
}

Page::Page()
{
    logic = CUpgradeUILogic::Create(view);
    view->logic = logic;
}

void Page::AddTasks(const std::vector<SimDev>& devices, const std::string& path)
{
    logic->SetFilePath(path);
    for (size_t i = 0; i < devices.size(); ++i)
        logic->InsertTaskInfo(37777, devices[i].ip.c_str(), "admin", "admin", devices[i].mac.c_str(),
                              static_cast<int>(i), path);
}

CUpgradeTaskInfo Page::Task(int index) const
{
    CUpgradeTaskInfo task;
    logic->GetTask(index, &task);
    return task;
}

DEVICE_INFO Device(const std::string& ip, const std::string& mac, const std::string& type, const std::string& model,
                   const std::string& version, int ipVersion)
{
    DEVICE_INFO dev{};
    dev.stSearchInfo.nIPVersion = ipVersion;
    SetFieldText(dev.stSearchInfo.szIP, ip);
    SetFieldText(dev.stSearchInfo.szMac, mac);
    SetFieldText(dev.stSearchInfo.szDeviceType, type);
    SetFieldText(dev.stSearchInfo.szDetailType, model);
    SetFieldText(dev.stSearchInfo.szSoftwareVersion, version);
    dev.stSearchInfo.nPort = 37777;
    SetFieldText(dev.szUserName, "admin");
    SetFieldText(dev.szPassword, "admin");
    return dev;
}

} // namespace upgradetest
