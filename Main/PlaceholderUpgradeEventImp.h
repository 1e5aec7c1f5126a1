// Stand-ins for the upgrade view and its UI logic until they are built: an empty view,
// an empty task list, and a stop that reports at once. GUI thread only, except
// VisitTasks, which the SDK callbacks call on their threads.
#pragma once

#include "Main/IDeviceListHost.h"
#include "Main/PlaceholderView.h"
#include "platform/WinTypes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMainFrameEventImp;

// One device of an upgrade batch, as the main frame's SDK callbacks read it.
struct CUpgradeTaskInfo {
    LONG lLoginID = 0;      // 0 when not logged in
    int bSucceeded = 0;     // the device reported success
    int nState = 0;         // 0 waiting, 1 running, 2 finished
    int bDevicePhase = 0;   // the device reports progress after the file was sent
    int nRow = 0;           // row in the upgrade list
};

class CUpgradeUILogic : public std::enable_shared_from_this<CUpgradeUILogic> {
public:
    explicit CUpgradeUILogic(std::weak_ptr<CMainFrameEventImp> mainFrame) : m_wpMainFrame(std::move(mainFrame)) {}
    // Nothing runs: the stop result (job 1) is posted to loop 1 at once.
    void Stop();
    void StartUpgrade(LONG /*lLoginID*/, int /*bResume*/) {}
    // Calls visit(index, task) for each task in list order under the task-list lock,
    // until visit returns false.
    void VisitTasks(const std::function<bool(int, const CUpgradeTaskInfo&)>& visit);

private:
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    std::mutex m_lock;
    std::vector<std::shared_ptr<CUpgradeTaskInfo>> m_vecTasks;
};

class CUpgradeEventImp : public CPlaceholderView, public IUpgradeDevListView {
public:
    static std::shared_ptr<CUpgradeEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame);
    explicit CUpgradeEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
        : m_spUILogic(std::make_shared<CUpgradeUILogic>(std::move(mainFrame)))
    {
    }

    std::shared_ptr<CUpgradeUILogic> GetUpgradeUILogic() const { return m_spUILogic; }
    bool IsTransferRunning() const { return false; }
    void DisConnect(int /*nTaskIndex*/) {}
    void SetBtnState(int /*nRow*/) {}
    void SetStartState(int /*bOn*/) {}

    // IUpgradeDevListView: the empty view keeps nothing.
    void ResetView() override {}
    void AddDevice(const DEVICE_INFO&) override {}
    bool PassesFilter(const DEVICE_NET_INFO_EX&) override { return true; }
    void AddRow(const DEVICE_NET_INFO_EX&, bool, int) override {}
    void RefillList() override {}

private:
    std::shared_ptr<CUpgradeUILogic> m_spUILogic;
};
