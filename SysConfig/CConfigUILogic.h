// The GUI-loop side of a batch system configuration: the page fills the task list with the
// checked devices and the values of one configuration; StartConfig keeps at most five devices
// queued on the worker, each ending device starts the next, and every device's outcome becomes
// an item result code shown on its tree item.
// Thread affinity: GUI thread (loop 1) only, like the task list; the worker's results arrive as
// posted tasks. The worker gets copies of a device's fields, never the list.
#pragma once

#include "sdk/include/KwSdkTypes.h"

#include <memory>
#include <string>
#include <vector>

class CConfigLogic;
class IConfigResultView;

struct CONFIG_INFO {
    int port = 0;
    std::string ip;
    std::string mac;
    std::string user;
    std::string password;
    std::string deviceType;
    int loginHandle = 0;
    int finished = 0;
    int spare = 0;
    int treeItem = 0;
    int transferHandle = 0;
    int result = 1;
    // Further tree items that list the same device (same IP and MAC); they show its result too.
    std::vector<int> sameDeviceItems;
};
using CONFIG_INFO_PTR = std::shared_ptr<CONFIG_INFO>;

class CConfigUILogic {
public:
    static constexpr int kMaxInFlight = 5;

    static std::shared_ptr<CConfigUILogic> Create(std::weak_ptr<IConfigResultView> page);
    int Init();

    int IsConfiguring() const { return m_nRunning; }
    void ClearTasks();
    // Appends a device. A device the list already holds (same IP and MAC: results are matched
    // by that pair) is configured once, and treeItem shows its result too. False only without
    // an IP or MAC.
    bool AddConfigTask(int port, const char* ip, std::string user, std::string password, const char* mac,
                       std::string deviceType, int treeItem);
    void SetConfigType(int type);
    int SetTime(int year, int month, int day, int hour, int minute, int second);
    void SetAutoMaintain(int enabled, int day, int hour, int minute);
    void SetLocales(KW_LOCALES_CFG locales);
    void SetNTPConfig(const KW_NTP_CFG* ntp);
    // Keeps the new password until the batch ends, to hand it to the page for the device
    // records of the devices whose change took effect.
    void SetPassword(const char* oldPassword, const char* newPassword);
    // Starts the batch; false, and nothing started, for an empty list or while a batch runs.
    bool StartConfig(int timeValid);
    void Stop();

    // The result code of the first finished device shown on that tree item; 0 when there is none.
    int GetItemResult(int treeItem) const;
    // Index of the first device with exactly that IP and MAC text, -1 when none.
    int FindTask(const char* ip, const char* mac) const;
    int FindTaskByTransferHandle(long handle) const;

    const std::vector<CONFIG_INFO_PTR>& GetTasks() const { return m_vecTasks; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    std::shared_ptr<CConfigLogic> GetConfigLogic() const { return m_spConfigLogic; }

    // Results of the worker (loop 1).
    void Task_Login_Ret(std::string ip, std::string mac, long loginHandle, int error);
    void Task_Config_Ret(std::string ip, std::string mac, int result);
    void Task_StartConfig_Ret(std::string ip, std::string mac, int timeValid);
    void Task_Stop_Ret();
    void Task_DownLoadPosCallBack_Ret(long handle, int total, int done);

    // Results of the profile-driven settings: the device is looked up, nothing changes.
    void Task_SetTimeFormat_Ret(std::string ip, std::string mac, int result);
    void Task_SetDST_Ret(std::string ip, std::string mac, int result);
    void Task_SetNTP_Ret(std::string ip, std::string mac, int result);
    void Task_IntervalConfig_Ret(std::string ip, std::string mac, int unused, int result);
    void Task_CodeConfig_Ret(std::string ip, std::string mac, int channel, int result);
    void Task_SetColorPar_Ret(std::string ip, std::string mac, int channel, int result);
    void Task_SetBLCModePar_Ret(std::string ip, std::string mac, int channel, int result);
    void Task_SetDayNightModePar_Ret(std::string ip, std::string mac, int channel, int result);
    void ClearTransferOnZero(std::string ip, std::string mac, int value);
    void SetSpareFlag(std::string ip, std::string mac, int value);

private:
    explicit CConfigUILogic(std::weak_ptr<IConfigResultView> page);
    void PostStartConfig(int index, int timeValid, const char* caller);
    void ConfigNext(int timeValid);
    void ShowResult(const CONFIG_INFO& task);
    void EndBatch();

    std::weak_ptr<CConfigUILogic> m_wpSelf;
    std::weak_ptr<IConfigResultView> m_wpPage;
    std::shared_ptr<CConfigLogic> m_spConfigLogic;
    int m_nStop = 1;
    int m_nCurrentIndex = -1;
    std::vector<CONFIG_INFO_PTR> m_vecTasks;
    int m_nRunning = 0;
    int m_nConfigType = 0;
    char m_szNewPassword[16] = {};
};
