#include "SysConfig/CConfigLogic.h"

#include "Main/device/DeviceSdk.h"
#include "SysConfig/CConfigLogicPost.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/ConfigTaskPost.h"
#include "SysConfig/ConfigTypes.h"
#include "SysConfig/RestoreDefaults.h"
#include "SysConfig/WipeBytes.h"
#include "platform/DebugOutput.h"
#include "runtime/CVXLocalTime.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace sysconfig;

namespace {

constexpr int kDefaultPort = 37777;
constexpr int kBlockBufferSize = 32768;

void CopyPassword(char (&dst)[16], const char* src)
{
    WipeBytes(dst);
    if (src)
        std::memcpy(dst, src, strnlen(src, sizeof dst - 1));
}

}  // namespace

CConfigLogic::CConfigLogic(std::weak_ptr<CConfigUILogic> owner) : m_wpOwner(std::move(owner)) {}

CConfigLogic::~CConfigLogic()
{
    ClearPasswords();
}

int CConfigLogic::SetConfigType(int type)
{
    m_nConfigType = type;
    return type;
}

int CConfigLogic::SetTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 2000 || year > 2099)
        return 0;
    const int32_t values[6] = {year, month, day, hour, minute, second};
    std::memcpy(m_nTime, values, sizeof m_nTime);
    return 1;
}

void CConfigLogic::SetAutoMaintain(int enabled, int day, int hour, int minute)
{
    m_nAutoMaintain[0] = enabled;
    m_nAutoMaintain[1] = day;
    m_nAutoMaintain[2] = hour;
    m_nAutoMaintain[3] = minute;
}

void CConfigLogic::SetLocales(KW_LOCALES_CFG locales)
{
    m_stLocales = locales;
}

void CConfigLogic::SetNTPConfig(const KW_NTP_CFG* ntp)
{
    if (ntp)
        std::memcpy(&m_stNTP, ntp, sizeof m_stNTP);
}

void CConfigLogic::SetPassword(const char* oldPassword, const char* newPassword)
{
    CopyPassword(m_szOldPassword, oldPassword);
    CopyPassword(m_szNewPassword, newPassword);
}

void CConfigLogic::ClearPasswords()
{
    CopyPassword(m_szOldPassword, nullptr);
    CopyPassword(m_szNewPassword, nullptr);
}

void CConfigLogic::PostConfigRet(const std::string& ip, const std::string& mac, int result, const char* caller)
{
    PostToUI("&CConfigUILogic::Task_Config_Ret", caller, &CConfigUILogic::Task_Config_Ret, ip, mac, result);
}

void CConfigLogic::Task_StartConfig(std::string ip, std::string user, std::string password, int port,
                                    std::string mac, std::string deviceType, int timeValid)
{
    if (m_nConfigType == CONFIG_PASSWORD)
        password.assign(m_szOldPassword, strnlen(m_szOldPassword, sizeof m_szOldPassword));
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    const int loginPort = port == 0 ? kDefaultPort : port;
    const KW_HANDLE handle = CDeviceSdk::Net().Login(ip.c_str(), static_cast<WORD>(loginPort & 0xFFFF),
                                                     user.c_str(), password.c_str(), &info, &error);
    if (handle == 0) {
        PostToUI("&CConfigUILogic::Task_Login_Ret", "CConfigLogic::Task_StartConfig", &CConfigUILogic::Task_Login_Ret,
                 ip, mac, 0L, error);
    } else {
        PostToUI("&CConfigUILogic::Task_Login_Ret", "CConfigLogic::Task_StartConfig", &CConfigUILogic::Task_Login_Ret,
                 ip, mac, static_cast<long>(handle), 0);
        switch (m_nConfigType) {
        case CONFIG_PC_SYNC: PcSync_Config(handle, ip, mac); break;
        case CONFIG_MANUAL_SYNC: ManualSync_Config(handle, ip, mac, timeValid); break;
        case CONFIG_AUTO_REBOOT: AutoReboot(handle, ip, mac); break;
        case CONFIG_MANUAL_REBOOT: ManualReboot(handle, ip, mac); break;
        case CONFIG_RESTORE: Restore(handle, ip, mac, deviceType); break;
        case CONFIG_DST: Config_DST(handle, ip, mac); break;
        case CONFIG_NTP: Config_NTP(handle, ip, mac); break;
        case CONFIG_PASSWORD: ModifyPassword(handle, ip, mac, user); break;
        default: break;
        }
        char line[32];
        std::snprintf(line, sizeof line, "%d\r\n", CDeviceSdk::Net().Logout(handle));
        OutputDebugStringA(line);
    }
    if (m_nConfigType == CONFIG_PASSWORD)
        WipeText(password);
    PostToUI("&CConfigUILogic::Task_StartConfig_Ret", "CConfigLogic::Task_StartConfig",
             &CConfigUILogic::Task_StartConfig_Ret, ip, mac, timeValid);
}

void CConfigLogic::Task_Stop()
{
    PostToUI("&CConfigUILogic::Task_Stop_Ret", "CConfigLogic::Task_Stop", &CConfigUILogic::Task_Stop_Ret);
}

void CConfigLogic::Task_Logout(long loginHandle, long transferHandle)
{
    if (transferHandle != 0)
        CDeviceSdk::Net().StopDownload(static_cast<KW_HANDLE>(transferHandle));
    CDeviceSdk::Net().Logout(static_cast<KW_HANDLE>(loginHandle));
}

void CConfigLogic::PcSync_Config(long handle, const std::string& ip, const std::string& mac)
{
    VX_SOFT_BASE::CVXLocalTime now;
    now.SetCurrentTime();
    const KWDEV_TIME clock{now.m_nYear, now.m_nMonth, now.m_nDay, now.m_nHour, now.m_nMinute, now.m_nSecond};
    const int result = CDeviceSdk::Net().SetDevTime(handle, &clock);
    CDeviceSdk::Net().GetLastError();
    PostConfigRet(ip, mac, result, "CConfigLogic::PcSync_Config");
}

void CConfigLogic::ManualSync_Config(long handle, const std::string& ip, const std::string& mac, int timeValid)
{
    int result = 0;
    if (timeValid) {
        const KWDEV_TIME clock{m_nTime[0], m_nTime[1], m_nTime[2], m_nTime[3], m_nTime[4], m_nTime[5]};
        result = CDeviceSdk::Net().SetDevTime(handle, &clock);
        CDeviceSdk::Net().GetLastError();
    }
    PostConfigRet(ip, mac, result, "CConfigLogic::ManualSync_Config");
}

void CConfigLogic::ManualReboot(long handle, const std::string& ip, const std::string& mac)
{
    const int result = CDeviceSdk::Net().ControlDevice(handle, KW_CTRL_REBOOT, nullptr, 3000);
    CDeviceSdk::Net().GetLastError();
    PostConfigRet(ip, mac, result, "CConfigLogic::ManualReboot");
}

void CConfigLogic::Restore(long handle, const std::string& ip, const std::string& mac,
                           const std::string& deviceType)
{
    const int result = RestoreDefaults(handle, deviceType);
    PostConfigRet(ip, mac, result, "CConfigLogic::Restore");
}

namespace {

// Gets a named block, decodes it into record, lets edit change it, encodes it and sets it.
// The set's result; 0 when any step fails.
template <class Record, class Edit>
int BlockRoundTrip(long handle, const char* name, Record* record, int getWaitMs, int setWaitMs, Edit edit)
{
    std::vector<char> text(kBlockBufferSize, 0);
    int error = 0;
    if (!CDeviceSdk::Net().GetNewDevConfig(handle, name, -1, text.data(), kBlockBufferSize, &error, getWaitMs))
        return 0;
    int length = 0;
    if (!CDeviceSdk::Config().ParseData(name, text.data(), record, sizeof(Record), &length))
        return 0;
    edit(*record);
    std::vector<char> packed(kBlockBufferSize, 0);
    if (!CDeviceSdk::Config().PacketData(name, record, sizeof(Record), packed.data(), kBlockBufferSize))
        return 0;
    int restart = 0;
    return CDeviceSdk::Net().SetNewDevConfig(handle, name, -1, packed.data(), kBlockBufferSize, &error, &restart,
                                             setWaitMs);
}

}  // namespace

void CConfigLogic::AutoReboot(long handle, const std::string& ip, const std::string& mac)
{
    KW_AUTOMAINTAIN_CFG record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    const int32_t enabled = m_nAutoMaintain[0];
    const int32_t day = m_nAutoMaintain[1];
    const int32_t hour = m_nAutoMaintain[2];
    const int32_t minute = m_nAutoMaintain[3];
    const int result =
        BlockRoundTrip(handle, KW_BLOCK_AUTOMAINTAIN, &record, 5000, 3000, [&](KW_AUTOMAINTAIN_CFG& r) {
            r.bAutoRebootEnable = enabled;
            r.nAutoRebootDay = enabled == 0 ? -1 : day;
            r.nAutoRebootHour = hour;
            r.nAutoRebootMinute = minute;
        });
    PostConfigRet(ip, mac, result, "CConfigLogic::AutoReboot");
}

int CConfigLogic::ApplyLocales(long handle)
{
    KW_LOCALES_CFG record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    record.stuDSTStart.dwSize = sizeof(KW_DST_TIME);
    record.stuDSTEnd.dwSize = sizeof(KW_DST_TIME);
    const KW_LOCALES_CFG wanted = m_stLocales;
    return BlockRoundTrip(handle, KW_BLOCK_LOCALES, &record, 5000, 5000, [&wanted](KW_LOCALES_CFG& r) {
        r.bDSTEnable = wanted.bDSTEnable;
        // The +4 field of each boundary is the device's own and keeps its value.
        KW_DST_TIME start = wanted.stuDSTStart;
        start.nYear = r.stuDSTStart.nYear;
        KW_DST_TIME end = wanted.stuDSTEnd;
        end.nYear = r.stuDSTEnd.nYear;
        r.stuDSTStart = start;
        r.stuDSTEnd = end;
    });
}

void CConfigLogic::Config_DST(long handle, const std::string& ip, const std::string& mac)
{
    PostConfigRet(ip, mac, ApplyLocales(handle), "CConfigLogic::Config_DST");
}

int CConfigLogic::ApplyNTP(long handle)
{
    KW_NTP_CFG record;
    std::memset(&record, 0, sizeof record);
    const KW_NTP_CFG wanted = m_stNTP;
    return BlockRoundTrip(handle, KW_BLOCK_NTP, &record, 5000, 5000, [&wanted](KW_NTP_CFG& r) { r = wanted; });
}

void CConfigLogic::Config_NTP(long handle, const std::string& ip, const std::string& mac)
{
    PostConfigRet(ip, mac, ApplyNTP(handle), "CConfigLogic::Config_NTP");
}

void CConfigLogic::ModifyPassword(long handle, const std::string& ip, const std::string& mac,
                                  const std::string& user)
{
    auto accounts = std::make_unique<KWDEV_USER_INFO_LIST>();
    std::memset(accounts.get(), 0, sizeof *accounts);
    // Success only when the change took effect on at least one entry of the login user: a
    // device may list the user twice, and the second change is refused once the first has
    // replaced the old password.
    int result = 0;
    if (CDeviceSdk::Net().QueryUserInfo(handle, accounts.get(), 1000)) {
        const DWORD count = accounts->dwUserNum < static_cast<DWORD>(KW_USER_MAX) ? accounts->dwUserNum
                                                                                  : static_cast<DWORD>(KW_USER_MAX);
        for (DWORD i = 0; i < count; ++i) {
            const KWDEV_USER_ENTRY& entry = accounts->userList[i];
            if (std::string(entry.name, strnlen(entry.name, sizeof entry.name)) != user)
                continue;
            KWDEV_USER_ENTRY changed = entry;
            KWDEV_USER_ENTRY previous = entry;
            std::memcpy(changed.passWord, m_szNewPassword, sizeof changed.passWord);
            std::memcpy(previous.passWord, m_szOldPassword, sizeof previous.passWord);
            if (CDeviceSdk::Net().OperateUserInfo(handle, KW_USER_MODIFY_PASSWORD, &changed, &previous, 1000))
                result = 1;
            WipeBytes(changed.passWord);
            WipeBytes(previous.passWord);
        }
    }
    PostConfigRet(ip, mac, result, "CConfigLogic::ModifyPassword");
}

void CConfigLogic::PostDownLoadPos(long handle, int total, int done)
{
    PostToUI("&CConfigUILogic::Task_DownLoadPosCallBack_Ret", "DownLoadPosCallBack",
             &CConfigUILogic::Task_DownLoadPosCallBack_Ret, handle, total, done);
}

void DownLoadPosCallBack(long handle, unsigned total, unsigned done, void* user)
{
    if (auto* worker = static_cast<CConfigLogic*>(user))
        worker->PostDownLoadPos(handle, static_cast<int>(total), static_cast<int>(done));
}
