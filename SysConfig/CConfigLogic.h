// The configuration worker: holds the values of the one configuration a batch applies and
// runs one Task_StartConfig per device: log in, apply the stored type, log out, post the
// outcome to its CConfigUILogic on loop 1.
// Thread affinity: the setters run on the GUI thread while no batch runs (the UI logic refuses
// a start while one runs); every Task_* and operation below them runs on loop 3 ("ML_SDK"), the
// only thread that calls the device SDK here. Results whose UI logic is gone are dropped.
#pragma once

#include "SysConfig/ConfigProfileRecords.h"
#include "sdk/include/KwSdkTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class CConfigUILogic;

class CConfigLogic : public std::enable_shared_from_this<CConfigLogic> {
public:
    explicit CConfigLogic(std::weak_ptr<CConfigUILogic> owner);
    ~CConfigLogic();
    CConfigLogic(const CConfigLogic&) = delete;
    CConfigLogic& operator=(const CConfigLogic&) = delete;

    // GUI thread, between batches.
    int SetConfigType(int type);
    // 0 and nothing stored for a year outside 2000..2099; else 1.
    int SetTime(int year, int month, int day, int hour, int minute, int second);
    void SetAutoMaintain(int enabled, int day, int hour, int minute);
    void SetLocales(KW_LOCALES_CFG locales);
    void SetNTPConfig(const KW_NTP_CFG* ntp);
    // Each a 16-byte text; at most 15 bytes are kept.
    void SetPassword(const char* oldPassword, const char* newPassword);
    // Zero-fills both stored passwords; the UI logic calls it when a batch has ended.
    void ClearPasswords();
    // The profile and the channels of the profile-driven operations.
    void SetProfilePath(std::string path) { m_strProfilePath = std::move(path); }
    void SetChannelCount(int count) { m_nChannelCount = count; }

    // Loop 3: one device of the batch.
    void Task_StartConfig(std::string ip, std::string user, std::string password, int port, std::string mac,
                          std::string deviceType, int timeValid);
    void Task_Stop();
    void Task_Logout(long loginHandle, long transferHandle);
    // Any thread: posts a download position to the UI logic.
    void PostDownLoadPos(long handle, int total, int done);

    // The operations of the configuration types, over an open login; each posts Task_Config_Ret.
    void PcSync_Config(long handle, const std::string& ip, const std::string& mac);
    void ManualSync_Config(long handle, const std::string& ip, const std::string& mac, int timeValid);
    void AutoReboot(long handle, const std::string& ip, const std::string& mac);
    void ManualReboot(long handle, const std::string& ip, const std::string& mac);
    void Restore(long handle, const std::string& ip, const std::string& mac, const std::string& deviceType);
    void Config_DST(long handle, const std::string& ip, const std::string& mac);
    void Config_NTP(long handle, const std::string& ip, const std::string& mac);
    void ModifyPassword(long handle, const std::string& ip, const std::string& mac, const std::string& user);

    // The named-block round trips of types 5 and 6; the set's result, 0 when any step fails.
    int ApplyLocales(long handle);
    int ApplyNTP(long handle);

    // Profile-driven settings over an open login; each posts its own result to the UI logic.
    void SetTimeFormat(long handle, std::string ip, std::string mac);
    void SetDST(long handle, std::string ip, std::string mac);
    void SetNTP(long handle, std::string ip, std::string mac);
    void IntervalI(long handle, std::string ip, std::string mac);
    void Code_Config(long handle, std::string ip, std::string mac);
    int SetVideoColor(long handle, const PROFILE_VIDEO_COLOR* values, std::string ip, std::string mac);
    int SetBLCMode(long handle, const PROFILE_BLC_MODE* values, std::string ip, std::string mac);
    int SetDayNightMode(long handle, const PROFILE_DAY_NIGHT* values, std::string ip, std::string mac);

private:
    void PostConfigRet(const std::string& ip, const std::string& mac, int result, const char* caller);
    // Posts a result handler of the UI logic with (ip, mac, args...).
    template <class Method, class... Args>
    void PostToUI(const char* taskName, const char* caller, Method method, Args... args);

    std::weak_ptr<CConfigUILogic> m_wpOwner;
    int m_nConfigType = 0;
    int32_t m_nTime[6] = {0, 0, 0, 0, 0, 0};  // year, month, day, hour, minute, second
    int32_t m_nAutoMaintain[4] = {0, 0, 0, 0};  // enabled, day, hour, minute
    KW_LOCALES_CFG m_stLocales{};
    KW_NTP_CFG m_stNTP{};
    char m_szOldPassword[16] = {};
    char m_szNewPassword[16] = {};
    std::string m_strProfilePath;
    int m_nChannelCount = 0;
};

// The SDK's download-position callback form; posts the position to the UI logic of the
// worker passed as user. Nothing registers it.
void DownLoadPosCallBack(long handle, unsigned total, unsigned done, void* user);
