// The GUI-thread side of the batch firmware upgrade: the task list, batch scheduling (at most
// three devices in flight), the worker's results and the SDK's progress, stop, the minute tick
// with its time-out, devices that go offline and the resume after a reconnect.
// Thread affinity: GUI thread (loop 1) for every operation except VisitTasks, which the main
// frame's SDK callbacks call on their threads; the task list and the fields they read are
// written under m_lock. The worker's results arrive as tasks posted to loop 1.
#pragma once

#include "Upgrade/CUpgradeTaskInfo.h"
#include "platform/WinTypes.h"
#include "runtime/CVXMessageLoopManager.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CUpgradeLogic;
class CVXTimer;
class IUpgradeUIView;

// Result codes written as the row's item data.
enum UpgradeResultCode {
    UPGRADE_RESULT_SUCCESS = 0,
    UPGRADE_RESULT_START_REFUSED = 1,
    UPGRADE_RESULT_FILE_REFUSED = 2,
    UPGRADE_RESULT_FAILED = 3,
    UPGRADE_RESULT_TIMEOUT = 4,
    UPGRADE_RESULT_OFFLINE = 5,
    UPGRADE_RESULT_CANCELLED = 6,
    UPGRADE_RESULT_LOGIN_FAILED = 7,  // + the SDK's login error
};

constexpr int kUpgradeMaxInFlight = 3;
constexpr int kUpgradeTickMs = 60000;
constexpr int kUpgradeResultColumn = 3;
constexpr int kUpgradeStatusColumn = 8;
constexpr int kUpgradeResultButtonId = 1156;

class CUpgradeUILogic : public std::enable_shared_from_this<CUpgradeUILogic> {
public:
    static std::shared_ptr<CUpgradeUILogic> Create(std::weak_ptr<IUpgradeUIView> view);
    explicit CUpgradeUILogic(std::weak_ptr<IUpgradeUIView> view);
    ~CUpgradeUILogic();
    CUpgradeUILogic(const CUpgradeUILogic&) = delete;
    CUpgradeUILogic& operator=(const CUpgradeUILogic&) = delete;

    int Init();
    // The loop that runs the worker's tasks (loop 3); tests send them to a loop that does not
    // exist to feed the results themselves.
    void SetWorkerLoop(int loopId) { m_nWorkerLoop = loopId; }
    // The minute tick's period (60 s unless a test shortens it); taken at the next (re)start.
    void SetTickInterval(int nMs) { m_nTickMs = nMs > 0 ? nMs : kUpgradeTickMs; }
    int TickInterval() const { return m_nTickMs; }
    void SetFilePath(std::string path);
    void InsertTaskInfo(int nPort, const char* ip, const char* user, const char* password, const char* mac, int nRow,
                        std::string path);
    void ClearVecTask();
    void ClearVecTaskWithLogout();

    // bResume false starts a batch; true resumes the one unfinished device with that login
    // handle, which keeps its place among the devices in flight.
    void StartUpgrade(LONG lLoginID, bool bResume);
    void UpgradeNext();
    // The user's stop: no further device starts; the running ones are stopped.
    void Stop();

    bool IsUpgrading() const { return m_bUpgrading; }
    bool IsStopping() const { return m_bStopping; }
    bool IsTransferring() const;
    int InFlight() const { return m_nInFlight; }

    int FindTask(const char* ip, const char* mac, LONG lLoginID) const;
    int FindTaskByUpgradeHandle(LONG lUpgradeID) const;
    // Calls visit(index, task) for each task in list order under the task-list lock until it
    // returns false. Any thread; visit must not call back into this object.
    void VisitTasks(const std::function<bool(int, const CUpgradeTaskInfo&)>& visit) const;
    // A copy of one task (GUI thread; tests and the view); false for an index outside the list.
    bool GetTask(int index, CUpgradeTaskInfo* out) const;
    int TaskCount() const { return static_cast<int>(m_vecTasks.size()); }

    // Results of the worker, on loop 1.
    void Task_Login_Ret(std::string ip, std::string mac, LONG lLoginID, int index, int error);
    void Task_StartUpgrade_Ret(std::string ip, std::string mac, LONG lUpgradeID, int index);
    void Task_SendFile_Ret(std::string ip, std::string mac, int sent, int index);
    void Task_UpgradeCallBack_Ret(LONG lLoginID, LONG lUpgradeID, int total, int sent);
    void Task_StopUpgrade_Ret(LONG lUpgradeID, int stopResult, bool bFinished);
    void Task_Stop_Ret();

    void StopUpgrade();
    // The minute tick's callback (user is the UI logic); posts SetTime to loop 1.
    static int OnTimer(int nTimerId, intptr_t user);
    // One minute of every running device: the time-out test.
    void SetTime();
    // Ends the device at that index as offline.
    void DisConnect(int index);

private:
    using TaskPtr = std::shared_ptr<CUpgradeTaskInfo>;

    TaskPtr TaskAt(int index) const;
    std::shared_ptr<IUpgradeUIView> View() const { return m_wpView.lock(); }
    void PostStartUpgrade(const CUpgradeTaskInfo& task, const char* caller);
    void PostLogout(LONG lLoginID, const char* caller);
    // Hands the task to the worker and counts it in flight.
    void Hand(CUpgradeTaskInfo& task, const char* caller);
    // Counts an ended task out of the devices in flight, once.
    void Release(CUpgradeTaskInfo& task);
    // The first waiting task after the last one handed out; -1 when none waits.
    int NextWaiting() const;
    void PostStopUpgrade(const CUpgradeTaskInfo& task, bool bFinished, bool bLogout, const char* caller);
    void PostStopUpgrade(LONG lLoginID, LONG lUpgradeID, bool bFinished, bool bLogout, const char* caller);
    void SetState(CUpgradeTaskInfo& task, int nState);
    void PutResult(const CUpgradeTaskInfo& task, int nCode, bool bSuccess);
    void SetStatus(const CUpgradeTaskInfo& task, const wchar_t* key);
    // Result button with the error skin, the code, finished, one fewer in flight, buttons
    // back and the next device.
    void EndDevice(CUpgradeTaskInfo& task, int nCode);
    void EndBatch();
    void StartTick();
    void StopTick();
    bool AllFinished() const;

    std::weak_ptr<IUpgradeUIView> m_wpView;
    std::shared_ptr<CUpgradeLogic> m_spUpgradeLogic;
    int m_nWorkerLoop = CorvaneBase::ML_SDK;
    int m_nTickMs = kUpgradeTickMs;
    bool m_bStopping = false;
    int m_nCurrent = -1;
    int m_nStopNum = 0;
    std::shared_ptr<CVXTimer> m_spTimer;
    bool m_bUpgrading = false;
    int m_nInFlight = 0;
    std::vector<TaskPtr> m_vecTasks;
    // Logins of starts that came back after their task had ended, by task index.
    std::map<int, LONG> m_mapStaleLogins;
    mutable std::mutex m_lock;
};
