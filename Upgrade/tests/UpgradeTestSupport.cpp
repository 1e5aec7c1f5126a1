#include "Upgrade/tests/UpgradeTestSupport.h"

#include "Main/DeviceSdk.h"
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

std::mutex g_linkLock;
std::weak_ptr<CUpgradeUILogic> g_linkLogic;
std::weak_ptr<CRecordingView> g_linkView;
std::vector<std::wstring> g_messages;

void PostMain(std::function<void()> call)
{
    auto task = CorvaneBase::MakeTask(std::move(call));
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(CorvaneBase::ML_MAIN))
        loop->PostMessage(task);
}

// The main frame's rules: a device still sending waits for its reconnect; one that had sent
// its whole file ends as offline; one that succeeded is expected to drop.
void OnDisconnect(KW_HANDLE lLoginID, const char* ip, LONG, void*)
{
    std::lock_guard<std::mutex> guard(g_linkLock);
    auto logic = g_linkLogic.lock();
    if (!logic)
        return;
    logic->VisitTasks([&](int index, const CUpgradeTaskInfo& task) {
        if (task.lLoginID != lLoginID)
            return true;
        if (task.bSucceeded)
            return false;
        if (task.bDevicePhase) {
            g_messages.push_back(L"Device is offline,please check device version.");
            if (task.nState != UPGRADE_FINISHED)
                PostMain([logic, index] { logic->DisConnect(index); });
        } else {
            g_messages.push_back(L"Device is offline:" + QString::fromUtf8(ip).toStdWString());
        }
        return true;
    });
}

void OnReconnect(KW_HANDLE lLoginID, const char*, LONG, void*)
{
    std::lock_guard<std::mutex> guard(g_linkLock);
    auto logic = g_linkLogic.lock();
    auto view = g_linkView.lock();
    if (!logic || !view)
        return;
    logic->VisitTasks([&](int, const CUpgradeTaskInfo& task) {
        if (task.lLoginID != lLoginID || task.bDevicePhase)
            return true;
        const int row = task.nRow;
        PostMain([view, row] { view->SetBtnState(row, false); });
        PostMain([logic, lLoginID] { logic->StartUpgrade(lLoginID, true); });
        return true;
    });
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
    if (!sdk.Init(&OnDisconnect, nullptr))
        return false;
    sdk.SetAutoReconnect(&OnReconnect, nullptr);
    return true;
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

void CRecordingView::MarkUpgradedDevice(const char* ip, const char*)
{
    marked.emplace_back(ip);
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

void LinkRules::SetPage(const Page* page)
{
    std::lock_guard<std::mutex> guard(g_linkLock);
    g_linkLogic = page ? page->logic : nullptr;
    g_linkView = page ? page->view : nullptr;
    g_messages.clear();
}

std::vector<std::wstring> LinkRules::Messages()
{
    std::lock_guard<std::mutex> guard(g_linkLock);
    return g_messages;
}

} // namespace upgradetest
