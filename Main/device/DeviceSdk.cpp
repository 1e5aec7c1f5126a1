#include "Main/device/DeviceSdk.h"

#include "platform/DynamicLibrary.h"
#include "platform/ModulePath.h"

#include <mutex>

namespace {

std::mutex g_loadLock;
bool g_loaded = false;
KWNETSDK_API g_net;
KWCONFIGSDK_API g_config;

std::string DlErrorText()
{
    const std::string e = TakeDynamicLibraryError();
    return e.empty() ? "unknown error" : e;
}

// Opens one library and returns its ordinal lookup, or null with a message.
PFN_KwGetProcByOrdinal OpenLibrary(const std::string& dir, const char* name, std::string* error)
{
    const std::string path = dir + "/" + name;
    TakeDynamicLibraryError();
    HMODULE lib = LoadLibraryExA(path.c_str(), nullptr, 0);
    if (!lib) {
        if (error)
            *error = std::string("cannot load ") + name + " from " + dir + ": " + DlErrorText();
        return nullptr;
    }
    TakeDynamicLibraryError();
    FARPROC sym = GetProcAddress(lib, KW_GET_PROC_SYMBOL);
    if (!sym) {
        if (error)
            *error = std::string(name) + ": no " + KW_GET_PROC_SYMBOL + ": " + DlErrorText();
        FreeLibrary(lib);
        return nullptr;
    }
    return reinterpret_cast<PFN_KwGetProcByOrdinal>(sym);
}

template <typename Fn>
bool Bind(PFN_KwGetProcByOrdinal lookup, const char* name, int ordinal, Fn& target, std::string* error)
{
    TakeDynamicLibraryError();
    void* p = lookup(ordinal);
    if (!p) {
        if (error) {
            const std::string e = TakeDynamicLibraryError();
            *error = std::string(name) + ": ordinal " + std::to_string(ordinal) + " not found: " +
                     (e.empty() ? "the library has no such operation" : e);
        }
        return false;
    }
    target = reinterpret_cast<Fn>(p);
    return true;
}

bool BindNet(PFN_KwGetProcByOrdinal f, KWNETSDK_API& a, std::string* e)
{
    const char* n = KW_NETSDK_LIBRARY;
    return Bind(f, n, KWNET_INIT, a.Init, e) && Bind(f, n, KWNET_CLEANUP, a.Cleanup, e) &&
           Bind(f, n, KWNET_LOGIN, a.Login, e) && Bind(f, n, KWNET_LOGOUT, a.Logout, e) &&
           Bind(f, n, KWNET_SEND_UPGRADE, a.SendUpgrade, e) && Bind(f, n, KWNET_STOP_UPGRADE, a.StopUpgrade, e) &&
           Bind(f, n, KWNET_SET_DEV_TIME, a.SetDevTime, e) && Bind(f, n, KWNET_GET_DEV_CONFIG, a.GetDevConfig, e) &&
           Bind(f, n, KWNET_SET_DEV_CONFIG, a.SetDevConfig, e) &&
           Bind(f, n, KWNET_QUERY_DEV_STATE, a.QueryDevState, e) &&
           Bind(f, n, KWNET_GET_LAST_ERROR, a.GetLastError, e) &&
           Bind(f, n, KWNET_CONTROL_DEVICE, a.ControlDevice, e) &&
           Bind(f, n, KWNET_START_UPGRADE, a.StartUpgrade, e) &&
           Bind(f, n, KWNET_QUERY_USER_INFO, a.QueryUserInfo, e) &&
           Bind(f, n, KWNET_OPERATE_USER_INFO, a.OperateUserInfo, e) &&
           Bind(f, n, KWNET_SET_AUTO_RECONNECT, a.SetAutoReconnect, e) &&
           Bind(f, n, KWNET_STOP_DOWNLOAD, a.StopDownload, e) &&
           Bind(f, n, KWNET_SET_NETWORK_PARAM, a.SetNetworkParam, e) &&
           Bind(f, n, KWNET_GET_NEW_DEV_CONFIG, a.GetNewDevConfig, e) &&
           Bind(f, n, KWNET_SET_NEW_DEV_CONFIG, a.SetNewDevConfig, e) &&
           Bind(f, n, KWNET_TRANSMIT_INFO_FOR_WEB, a.TransmitInfoForWeb, e) &&
           Bind(f, n, KWNET_MODIFY_DEVICE, a.ModifyDevice, e) &&
           Bind(f, n, KWNET_START_SEARCH_DEVICES, a.StartSearchDevices, e) &&
           Bind(f, n, KWNET_STOP_SEARCH_DEVICES, a.StopSearchDevices, e) &&
           Bind(f, n, KWNET_SEARCH_DEVICES_BY_IPS, a.SearchDevicesByIPs, e) &&
           Bind(f, n, KWNET_SET_BROADCAST_PARAM, a.SetBroadcastParam, e);
}

bool BindConfig(PFN_KwGetProcByOrdinal f, KWCONFIGSDK_API& a, std::string* e)
{
    const char* n = KW_CONFIGSDK_LIBRARY;
    return Bind(f, n, KWCFG_PARSE_DATA, a.ParseData, e) && Bind(f, n, KWCFG_PACKET_DATA, a.PacketData, e);
}

}  // namespace

std::string CDeviceSdk::ProgramDir()
{
    return ProgramDirectory();
}

bool CDeviceSdk::Load(std::string* error)
{
    return LoadFrom(ProgramDir(), error);
}

bool CDeviceSdk::Bind(const std::string& dir, KWNETSDK_API* net, KWCONFIGSDK_API* config, std::string* error)
{
    PFN_KwGetProcByOrdinal netLookup = OpenLibrary(dir, KW_NETSDK_LIBRARY, error);
    if (!netLookup || !BindNet(netLookup, *net, error))
        return false;
    PFN_KwGetProcByOrdinal configLookup = OpenLibrary(dir, KW_CONFIGSDK_LIBRARY, error);
    return configLookup && BindConfig(configLookup, *config, error);
}

bool CDeviceSdk::LoadFrom(const std::string& dir, std::string* error)
{
    std::lock_guard<std::mutex> lock(g_loadLock);
    if (g_loaded)
        return true;
    KWNETSDK_API netApi;
    KWCONFIGSDK_API configApi;
    if (!Bind(dir, &netApi, &configApi, error))
        return false;
    g_net = netApi;
    g_config = configApi;
    g_loaded = true;
    return true;
}

bool CDeviceSdk::IsLoaded()
{
    std::lock_guard<std::mutex> lock(g_loadLock);
    return g_loaded;
}

const KWNETSDK_API& CDeviceSdk::Net()
{
    return g_net;
}

const KWCONFIGSDK_API& CDeviceSdk::Config()
{
    return g_config;
}
