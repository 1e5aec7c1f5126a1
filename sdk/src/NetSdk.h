// The kwnetsdk stand-in: a fleet of simulated devices answering the SDK's operations.
// Thread-safe: any thread may call any operation at once. One lock guards the fleet, the
// handles and the registered callbacks; it is never held while a callback of the program
// runs. Callbacks run on the stand-in's own threads (scheduler, search and upgrade threads).
#pragma once

#include "sdk/include/KwSdkApi.h"
#include "sdk/src/FleetFile.h"
#include "sdk/src/FleetWriteBack.h"
#include "sdk/src/SimScheduler.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kwsdk {

class CBroadcastSearch;
class CUpgradeJob;

// The calling thread's last error.
void SetLastError(DWORD error);
DWORD LastError();

class CNetSdk {
public:
    static CNetSdk& Instance();

    BOOL Init(fKwDisConnect cb, void* user);
    void Cleanup();
    void SetAutoReconnect(fKwHaveReConnect cb, void* user);
    void SetNetworkParam(const KWDEV_NET_PARAM* param);

    KW_HANDLE Login(const char* ip, WORD port, const char* user, const char* password,
                    KWDEV_LOGIN_DEVICE_INFO* info, int* error);
    BOOL Logout(KW_HANDLE login);

    KW_HANDLE StartSearch(fKwSearchDevicesCB cb, void* user);
    BOOL StopSearch(KW_HANDLE search);
    BOOL SearchByIPs(IPLIST_SCAN_REQ* req, fKwSearchDevicesCB cb, void* user, DWORD waitMs);
    BOOL SetBroadcastParam(const BROADCAST_SCAN_PARAM* param);

    KW_HANDLE StartUpgrade(KW_HANDLE login, int type, const char* path, fKwUpgradeCallBack cb, void* user);
    BOOL SendUpgrade(KW_HANDLE upgrade);
    BOOL StopUpgrade(KW_HANDLE upgrade);

    BOOL SetDevTime(KW_HANDLE login, const KWDEV_TIME* time);
    BOOL GetDevConfig(KW_HANDLE login, DWORD command, LONG channel, void* buf, DWORD size, int* returned, int waitMs);
    BOOL SetDevConfig(KW_HANDLE login, DWORD command, LONG channel, void* buf, DWORD size, int waitMs);
    BOOL QueryDevState(KW_HANDLE login, int type, char* buf, int size, int* returned, int waitMs);
    BOOL ControlDevice(KW_HANDLE login, int type, void* param, int waitMs);
    BOOL QueryUserInfo(KW_HANDLE login, KWDEV_USER_INFO_LIST* info, int waitMs);
    BOOL OperateUserInfo(KW_HANDLE login, int type, void* newEntry, void* oldEntry, int waitMs);
    BOOL GetNewDevConfig(KW_HANDLE login, const char* name, int channel, char* buf, DWORD size, int* error,
                         int waitMs);
    BOOL SetNewDevConfig(KW_HANDLE login, const char* name, int channel, char* buf, DWORD size, int* error,
                         int* restart, int waitMs);
    BOOL TransmitInfoForWeb(KW_HANDLE login, char* in, DWORD inSize, char* out, DWORD outSize, int waitMs);
    BOOL ModifyDevice(DEVICE_NET_INFO_EX* info, DWORD waitMs);
    BOOL StopDownload(KW_HANDLE handle);

    // Used by the search and upgrade threads.
    // The search record of a device that answers now; false when it does not.
    bool SearchRecordOf(const std::shared_ptr<SimDevice>& dev, DEVICE_NET_INFO_EX* record);
    // Takes the device away now (disconnect callbacks for its logins) and brings it back after
    // awayMs (reconnect callbacks, announced to open broadcast searches).
    void TakeAway(const std::shared_ptr<SimDevice>& dev, int64_t awayMs);
    // Upgrade end: the device keeps its new firmware version, then reboots.
    void FinishUpgrade(const std::shared_ptr<SimDevice>& dev, const std::string& path);
    // Timing and upgrade faults of a device, read under the state lock.
    void UpgradeSettings(const std::shared_ptr<SimDevice>& dev, int* kbps, int* upgradeMs, int* failAt,
                         bool* silent);
    bool Answers(const std::shared_ptr<SimDevice>& dev);
    // The drop-off fault of a transfer at percent; true when the device dropped off now.
    bool DropDuringTransfer(const std::shared_ptr<SimDevice>& dev, int percent);

private:
    struct Session {
        std::shared_ptr<SimDevice> device;
        std::string ip;
        int port = 0;
    };

    CNetSdk() = default;

    KW_HANDLE NewHandleLocked();
    // The device of an open login, or null with KW_ERR_INVALID_HANDLE / KW_ERR_NOT_INIT.
    std::shared_ptr<SimDevice> SessionDevice(KW_HANDLE login);
    // Waits like the device: its answer delay when it answers within the wait, else the whole
    // wait and KW_ERR_TIMEOUT. True when it answered.
    bool AwaitAnswer(const std::shared_ptr<SimDevice>& dev, int waitMs);
    // Device of a login that answered within the wait and does not refuse the operation.
    std::shared_ptr<SimDevice> Reach(KW_HANDLE login, int ordinal, int waitMs);
    bool Refuses(const std::shared_ptr<SimDevice>& dev, int ordinal);
    // A change of the fleet, written back by m_writeBack (within its interval, and at clean-up).
    void SaveLocked();
    // Writes the fleet file now, through the atomic save.
    void WriteFleetFile();
    void WriteFleetFileLocked();
    void ScheduleReboot(const std::shared_ptr<SimDevice>& dev);
    Json::Value BlockLocked(const SimDevice& dev, const std::string& name);
    bool StoreBlockLocked(SimDevice& dev, const std::string& name, const Json::Value& object);
    void FillSearchRecordLocked(const SimDevice& dev, DEVICE_NET_INFO_EX* record);
    bool ReadFixedLocked(const SimDevice& dev, DWORD command, void* buf, DWORD size, int* returned);
    bool WriteFixedLocked(SimDevice& dev, DWORD command, const void* buf, DWORD size);
    bool RestoreLocked(SimDevice& dev, int type, const void* param);
    std::string WebAnswerLocked(SimDevice& dev, const Json::Value& request, bool* ok);
    int WaitMs() const { return m_waitMs.load(); }

    std::mutex m_lock;
    bool m_initialised = false;
    Fleet m_fleet;
    std::string m_fleetPath;
    std::map<KW_HANDLE, Session> m_sessions;
    std::map<KW_HANDLE, std::shared_ptr<CBroadcastSearch>> m_searches;
    std::map<KW_HANDLE, std::shared_ptr<CUpgradeJob>> m_upgrades;
    KW_HANDLE m_lastHandle = 0;
    fKwDisConnect m_disconnect = nullptr;
    void* m_disconnectUser = nullptr;
    fKwHaveReConnect m_reconnect = nullptr;
    void* m_reconnectUser = nullptr;
    WORD m_alternatePort = 0;
    std::atomic<int> m_waitMs{5000};
    CSimScheduler m_scheduler;
    CFleetWriteBack m_writeBack;
    bool m_bWriteAtOnce = false;  // KWSDK_WRITE_BACK_MS=0: no writer thread
};

}  // namespace kwsdk
