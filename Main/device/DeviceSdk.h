// Binding of the device SDK: loads libkwnetsdk.so and libkwconfigsdk.so from one directory
// (the program's directory unless told otherwise) and binds every operation by ordinal.
// Thread affinity: Load runs once at start-up (it locks, so a second call is harmless);
// after a successful Load the tables are read-only and may be used from any thread.
#pragma once

#include "sdk/include/KwSdkApi.h"

#include <string>

// The kwnetsdk operations the program calls.
struct KWNETSDK_API {
    PFN_KW_Init Init = nullptr;                           // 1
    PFN_KW_Cleanup Cleanup = nullptr;                     // 2
    PFN_KW_Login Login = nullptr;                         // 5
    PFN_KW_Logout Logout = nullptr;                       // 6
    PFN_KW_SendUpgrade SendUpgrade = nullptr;             // 49
    PFN_KW_StopUpgrade StopUpgrade = nullptr;             // 50
    PFN_KW_SetDevTime SetDevTime = nullptr;               // 54
    PFN_KW_GetDevConfig GetDevConfig = nullptr;           // 72
    PFN_KW_SetDevConfig SetDevConfig = nullptr;           // 73
    PFN_KW_QueryDevState QueryDevState = nullptr;         // 83
    PFN_KW_GetLastError GetLastError = nullptr;           // 90
    PFN_KW_ControlDevice ControlDevice = nullptr;         // 102
    PFN_KW_StartUpgrade StartUpgrade = nullptr;           // 121
    PFN_KW_QueryUserInfo QueryUserInfo = nullptr;         // 124
    PFN_KW_OperateUserInfo OperateUserInfo = nullptr;     // 125
    PFN_KW_SetAutoReconnect SetAutoReconnect = nullptr;   // 127
    PFN_KW_StopDownload StopDownload = nullptr;           // 129
    PFN_KW_SetNetworkParam SetNetworkParam = nullptr;     // 133
    PFN_KW_GetNewDevConfig GetNewDevConfig = nullptr;     // 161
    PFN_KW_SetNewDevConfig SetNewDevConfig = nullptr;     // 162
    PFN_KW_TransmitInfoForWeb TransmitInfoForWeb = nullptr;  // 181
    PFN_KW_ModifyDevice ModifyDevice = nullptr;           // 204
    PFN_KW_StartSearchDevices StartSearchDevices = nullptr;  // 213
    PFN_KW_StopSearchDevices StopSearchDevices = nullptr;    // 214
    PFN_KW_SearchDevicesByIPs SearchDevicesByIPs = nullptr;  // 228
    PFN_KW_SetBroadcastParam SetBroadcastParam = nullptr;    // 507
};

// The kwconfigsdk operations the program calls.
struct KWCONFIGSDK_API {
    PFN_KW_ParseData ParseData = nullptr;    // 1
    PFN_KW_PacketData PacketData = nullptr;  // 2
};

class CDeviceSdk {
public:
    // Loads both libraries from the program's directory (ProgramDirectory()).
    // False with a message naming the library, the ordinal and dlerror when one is missing.
    static bool Load(std::string* error);
    // The same from a given directory (tests, tools).
    static bool LoadFrom(const std::string& dir, std::string* error);
    static bool IsLoaded();
    // Opens both libraries in dir and binds every operation into the given tables, without
    // touching the tables of Net() and Config().
    static bool Bind(const std::string& dir, KWNETSDK_API* net, KWCONFIGSDK_API* config, std::string* error);

    // Bound operations; every member is set once Load has returned true.
    static const KWNETSDK_API& Net();
    static const KWCONFIGSDK_API& Config();

    // Directory of the running program, without a trailing '/'.
    static std::string ProgramDir();
};
