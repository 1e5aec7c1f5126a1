// kwnetsdk: the operations by ordinal.
#include "sdk/include/KwSdkApi.h"
#include "sdk/src/NetSdk.h"

namespace {

using kwsdk::CNetSdk;

BOOL Init(fKwDisConnect cb, void* user) { return CNetSdk::Instance().Init(cb, user); }
void Cleanup() { CNetSdk::Instance().Cleanup(); }
KW_HANDLE Login(const char* ip, WORD port, const char* user, const char* password, KWDEV_LOGIN_DEVICE_INFO* info,
                int* error)
{
    return CNetSdk::Instance().Login(ip, port, user, password, info, error);
}
BOOL Logout(KW_HANDLE login) { return CNetSdk::Instance().Logout(login); }
BOOL SendUpgrade(KW_HANDLE h) { return CNetSdk::Instance().SendUpgrade(h); }
BOOL StopUpgrade(KW_HANDLE h) { return CNetSdk::Instance().StopUpgrade(h); }
BOOL SetDevTime(KW_HANDLE login, const KWDEV_TIME* t) { return CNetSdk::Instance().SetDevTime(login, t); }
BOOL GetDevConfig(KW_HANDLE login, DWORD cmd, LONG ch, void* buf, DWORD size, int* ret, int wait)
{
    return CNetSdk::Instance().GetDevConfig(login, cmd, ch, buf, size, ret, wait);
}
BOOL SetDevConfig(KW_HANDLE login, DWORD cmd, LONG ch, void* buf, DWORD size, int wait)
{
    return CNetSdk::Instance().SetDevConfig(login, cmd, ch, buf, size, wait);
}
BOOL QueryDevState(KW_HANDLE login, int type, char* buf, int size, int* ret, int wait)
{
    return CNetSdk::Instance().QueryDevState(login, type, buf, size, ret, wait);
}
DWORD GetLastError() { return kwsdk::LastError(); }
BOOL ControlDevice(KW_HANDLE login, int type, void* param, int wait)
{
    return CNetSdk::Instance().ControlDevice(login, type, param, wait);
}
KW_HANDLE StartUpgrade(KW_HANDLE login, int type, const char* path, fKwUpgradeCallBack cb, void* user)
{
    return CNetSdk::Instance().StartUpgrade(login, type, path, cb, user);
}
BOOL QueryUserInfo(KW_HANDLE login, KWDEV_USER_INFO_LIST* info, int wait)
{
    return CNetSdk::Instance().QueryUserInfo(login, info, wait);
}
BOOL OperateUserInfo(KW_HANDLE login, int type, void* op, void* sub, int wait)
{
    return CNetSdk::Instance().OperateUserInfo(login, type, op, sub, wait);
}
void SetAutoReconnect(fKwHaveReConnect cb, void* user) { CNetSdk::Instance().SetAutoReconnect(cb, user); }
BOOL StopDownload(KW_HANDLE h) { return CNetSdk::Instance().StopDownload(h); }
void SetNetworkParam(const KWDEV_NET_PARAM* p) { CNetSdk::Instance().SetNetworkParam(p); }
BOOL GetNewDevConfig(KW_HANDLE login, const char* name, int ch, char* buf, DWORD size, int* error, int wait)
{
    return CNetSdk::Instance().GetNewDevConfig(login, name, ch, buf, size, error, wait);
}
BOOL SetNewDevConfig(KW_HANDLE login, const char* name, int ch, char* buf, DWORD size, int* error, int* restart,
                     int wait)
{
    return CNetSdk::Instance().SetNewDevConfig(login, name, ch, buf, size, error, restart, wait);
}
BOOL TransmitInfoForWeb(KW_HANDLE login, char* in, DWORD inSize, char* out, DWORD outSize, void*, int wait)
{
    return CNetSdk::Instance().TransmitInfoForWeb(login, in, inSize, out, outSize, wait);
}
BOOL ModifyDevice(DEVICE_NET_INFO_EX* info, DWORD wait, int* error, char*, void*)
{
    const BOOL ok = CNetSdk::Instance().ModifyDevice(info, wait);
    if (error)
        *error = ok ? 0 : static_cast<int>(kwsdk::LastError());
    return ok;
}
KW_HANDLE StartSearchDevices(fKwSearchDevicesCB cb, void* user, char*)
{
    return CNetSdk::Instance().StartSearch(cb, user);
}
BOOL StopSearchDevices(KW_HANDLE h) { return CNetSdk::Instance().StopSearch(h); }
BOOL SearchDevicesByIPs(IPLIST_SCAN_REQ* req, fKwSearchDevicesCB cb, void* user, char*, DWORD wait)
{
    return CNetSdk::Instance().SearchByIPs(req, cb, user, wait);
}
BOOL SetBroadcastParam(const BROADCAST_SCAN_PARAM* p) { return CNetSdk::Instance().SetBroadcastParam(p); }

template <typename Fn>
void* Proc(Fn fn)
{
    return reinterpret_cast<void*>(fn);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void* KwGetProcByOrdinal(int ordinal)
{
    switch (ordinal) {
    case KWNET_INIT: return Proc<PFN_KW_Init>(&Init);
    case KWNET_CLEANUP: return Proc<PFN_KW_Cleanup>(&Cleanup);
    case KWNET_LOGIN: return Proc<PFN_KW_Login>(&Login);
    case KWNET_LOGOUT: return Proc<PFN_KW_Logout>(&Logout);
    case KWNET_SEND_UPGRADE: return Proc<PFN_KW_SendUpgrade>(&SendUpgrade);
    case KWNET_STOP_UPGRADE: return Proc<PFN_KW_StopUpgrade>(&StopUpgrade);
    case KWNET_SET_DEV_TIME: return Proc<PFN_KW_SetDevTime>(&SetDevTime);
    case KWNET_GET_DEV_CONFIG: return Proc<PFN_KW_GetDevConfig>(&GetDevConfig);
    case KWNET_SET_DEV_CONFIG: return Proc<PFN_KW_SetDevConfig>(&SetDevConfig);
    case KWNET_QUERY_DEV_STATE: return Proc<PFN_KW_QueryDevState>(&QueryDevState);
    case KWNET_GET_LAST_ERROR: return Proc<PFN_KW_GetLastError>(&GetLastError);
    case KWNET_CONTROL_DEVICE: return Proc<PFN_KW_ControlDevice>(&ControlDevice);
    case KWNET_START_UPGRADE: return Proc<PFN_KW_StartUpgrade>(&StartUpgrade);
    case KWNET_QUERY_USER_INFO: return Proc<PFN_KW_QueryUserInfo>(&QueryUserInfo);
    case KWNET_OPERATE_USER_INFO: return Proc<PFN_KW_OperateUserInfo>(&OperateUserInfo);
    case KWNET_SET_AUTO_RECONNECT: return Proc<PFN_KW_SetAutoReconnect>(&SetAutoReconnect);
    case KWNET_STOP_DOWNLOAD: return Proc<PFN_KW_StopDownload>(&StopDownload);
    case KWNET_SET_NETWORK_PARAM: return Proc<PFN_KW_SetNetworkParam>(&SetNetworkParam);
    case KWNET_GET_NEW_DEV_CONFIG: return Proc<PFN_KW_GetNewDevConfig>(&GetNewDevConfig);
    case KWNET_SET_NEW_DEV_CONFIG: return Proc<PFN_KW_SetNewDevConfig>(&SetNewDevConfig);
    case KWNET_TRANSMIT_INFO_FOR_WEB: return Proc<PFN_KW_TransmitInfoForWeb>(&TransmitInfoForWeb);
    case KWNET_MODIFY_DEVICE: return Proc<PFN_KW_ModifyDevice>(&ModifyDevice);
    case KWNET_START_SEARCH_DEVICES: return Proc<PFN_KW_StartSearchDevices>(&StartSearchDevices);
    case KWNET_STOP_SEARCH_DEVICES: return Proc<PFN_KW_StopSearchDevices>(&StopSearchDevices);
    case KWNET_SEARCH_DEVICES_BY_IPS: return Proc<PFN_KW_SearchDevicesByIPs>(&SearchDevicesByIPs);
    case KWNET_SET_BROADCAST_PARAM: return Proc<PFN_KW_SetBroadcastParam>(&SetBroadcastParam);
    default: return nullptr;
    }
}
