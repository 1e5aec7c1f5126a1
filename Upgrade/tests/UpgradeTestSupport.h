// Helpers of the upgrade tests: a fleet file for the SDK stand-in, a recording page, and
// waiting on the real loops (loop 1 runs under the test's QApplication
// on this thread, loop 3 on its worker thread).
#pragma once

#include "runtime/tests/LoopTestSupport.h"

#include "Main/device/DeviceInfo.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "Upgrade/IUpgradeUIView.h"
#include "ui/VXListCtrl.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace upgradetest {

using ::DrainLoops;
using ::WaitFor;

// One simulated device; the fault members are left out of the fleet file when unset.
struct SimDev {
    std::string ip;
    std::string mac;
    std::string password = "admin";
    int transferKBps = 4096;
    int upgradeMs = 4000;  // the device's own phase, on the stand-in's clock
    int upgradeFailAt = -1;
    bool silent = false;
    int dropAtPercent = -1;
    int dropOfflineMs = 1500;
    int loginError = 0;
    bool offline = false;
    std::vector<int> refuse;
};

// Writes the fleet, points the stand-in at it and initialises it again (which ends every login
// and upgrade of the previous fleet). Drops and returns are the main frame's to handle; the
// whole-program tests run them.
bool StartFleet(const std::vector<SimDev>& devices);


std::string ProgramDir();
// A firmware file of size bytes under a temporary folder, starting with head.
std::string MakeFile(const std::string& name, const std::string& head, size_t size);

// A device record for the page: port 37777, login admin/admin.
DEVICE_INFO Device(const std::string& ip, const std::string& mac = "02:00:00:00:00:01", const std::string& type = "ZEL",
                   const std::string& model = "ZEL5100", const std::string& version = "2.420.0.R", int ipVersion = 4);

// The list control as the UI logic writes it: result buttons, item data and texts per row.
class CRecordingList : public CVXListCtrl {
public:
    CRecordingList() : CVXListCtrl(nullptr) {}
    void AddOneOperateBtn(int nRow, int nCol, int nID, const wchar_t* pszTip, ImageButtonStyle style, int nWidth,
                          int nHeight, int nLeft) override;
    int SetItemData(int nRow, ULONG dwData) override;
    int SetItemText(int nRow, int nCol, const wchar_t* pszText) override;

    std::map<int, std::wstring> resultSkin;  // row -> normal image of its result button
    std::map<int, ULONG> itemData;
    std::map<std::pair<int, int>, std::wstring> text;
};

// The page as the UI logic sees it; it also keeps the highest in-flight count it saw.
class CRecordingView : public IUpgradeUIView {
public:
    CVXListCtrl* GetListCtrl() override { return &list; }
    void SetBtnState(int nRow, bool bEnable) override;
    void SetProgress(int nRow, int nValue) override;
    void ResetUpgradeResult(int nRow) override;
    void ResetBatchCaption() override { ++batchCaptionResets; }
    void SetBatchEnabled(bool bEnable) override;
    void SetHeaderSortEnable(bool bEnable) override { headerSort = bEnable; }
    void MarkUpgradedDevice(const char* ip, const char* mac) override;

    bool HasResult(int row) const { return list.itemData.count(row) != 0; }
    int Result(int row) const { return HasResult(row) ? static_cast<int>(list.itemData.at(row)) : -1; }
    std::wstring Status(int row) const;
    void Sample();

    std::weak_ptr<CUpgradeUILogic> logic;
    CRecordingList list;
    std::map<int, std::vector<int>> progress;
    std::map<int, bool> buttons;  // row -> enabled
    std::vector<int> resultResets;
    std::vector<bool> batchEnabled;
    std::vector<std::string> marked;
    std::vector<std::string> markedMacs;
    int batchCaptionResets = 0;
    bool headerSort = false;
    int maxInFlight = 0;
    int maxRunning = 0;
};

// A recording page with its UI logic, and one task per device in the given rows.
struct Page {
    std::shared_ptr<CRecordingView> view = std::make_shared<CRecordingView>();
    std::shared_ptr<CUpgradeUILogic> logic;
    Page();
    void AddTasks(const std::vector<SimDev>& devices, const std::string& path);
    CUpgradeTaskInfo Task(int index) const;
};

} // namespace upgradetest
