// The operations of kwnetsdk and kwconfigsdk, by ordinal, as C function types.
// Each library exports one symbol, KwGetProcByOrdinal, that gives the operation of an
// ordinal (cast it to the type below) or null when the library has none.
//
// Every operation may be called from any thread once ordinal 1 has run. A wait is in
// milliseconds of the SDK's clock. On failure an operation returns 0 (or a 0 handle) and
// leaves the reason in the calling thread's last error (ordinal 90).
#pragma once

#include "sdk/include/KwSdkTypes.h"

extern "C" {
typedef void* (*PFN_KwGetProcByOrdinal)(int ordinal);
}

#define KW_GET_PROC_SYMBOL "KwGetProcByOrdinal"
#define KW_NETSDK_LIBRARY "libkwnetsdk.so"
#define KW_CONFIGSDK_LIBRARY "libkwconfigsdk.so"

extern "C" {

// ----- kwnetsdk -----
// 1: initialise; loads the device fleet. Returns TRUE.
typedef BOOL (*PFN_KW_Init)(fKwDisConnect cbDisConnect, void* pUser);
// 2: clean up: ends every search and upgrade, forgets every handle; no callback follows.
typedef void (*PFN_KW_Cleanup)();
// 5: login; port 0 means 37777; pDeviceInfo may be null; *error gets a KW_LOGIN_* value.
typedef KW_HANDLE (*PFN_KW_Login)(const char* pchDVRIP, WORD wDVRPort, const char* pchUserName,
                                  const char* pchPassword, KWDEV_LOGIN_DEVICE_INFO* pDeviceInfo, int* error);
// 6: logout.
typedef BOOL (*PFN_KW_Logout)(KW_HANDLE lLoginID);
// 49: send the upgrade file; the transfer then runs inside the SDK and reports through the callback.
typedef BOOL (*PFN_KW_SendUpgrade)(KW_HANDLE lUpgradeID);
// 50: stop an upgrade; no report of it follows.
typedef BOOL (*PFN_KW_StopUpgrade)(KW_HANDLE lUpgradeID);
// 54: set the device clock.
typedef BOOL (*PFN_KW_SetDevTime)(KW_HANDLE lLoginID, const KWDEV_TIME* pTime);
// 72: get a fixed-record configuration (KW_CFG_*); the record's size must match the command.
typedef BOOL (*PFN_KW_GetDevConfig)(KW_HANDLE lLoginID, DWORD dwCommand, LONG lChannel, void* lpOutBuffer,
                                    DWORD dwOutBufferSize, int* lpBytesReturned, int waittime);
// 73: set a fixed-record configuration (KW_CFG_SYSTEM_ATTR, KW_CFG_NTP).
typedef BOOL (*PFN_KW_SetDevConfig)(KW_HANDLE lLoginID, DWORD dwCommand, LONG lChannel, void* lpInBuffer,
                                    DWORD dwInBufferSize, int waittime);
// 83: query device state; type KW_DEVSTATE_SOFTWARE fills a KWDEV_VERSION_INFO (1004 bytes).
typedef BOOL (*PFN_KW_QueryDevState)(KW_HANDLE lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                     int waittime);
// 90: last error of the calling thread.
typedef DWORD (*PFN_KW_GetLastError)();
// 102: device control (KW_CTRL_*). A reboot or restore answers, then takes the device away and
// brings it back: the disconnect callback for each of its login handles, later the reconnect one.
typedef BOOL (*PFN_KW_ControlDevice)(KW_HANDLE lLoginID, int type, void* param, int waittime);
// 121: start an upgrade of the firmware file (local code page path); nType is 1.
typedef KW_HANDLE (*PFN_KW_StartUpgrade)(KW_HANDLE lLoginID, int nType, const char* pchFileName,
                                         fKwUpgradeCallBack cbUpgrade, void* pUser);
// 124: read the accounts; the record holds at most KW_USER_MAX entries.
typedef BOOL (*PFN_KW_QueryUserInfo)(KW_HANDLE lLoginID, KWDEV_USER_INFO_LIST* info, int waittime);
// 125: change an account; nOperateType KW_USER_MODIFY_PASSWORD with the new and the old entry.
typedef BOOL (*PFN_KW_OperateUserInfo)(KW_HANDLE lLoginID, int nOperateType, void* opParam, void* subParam,
                                       int waittime);
// 127: reconnect callback.
typedef void (*PFN_KW_SetAutoReconnect)(fKwHaveReConnect cbAutoConnect, void* pUser);
// 129: stop a download; the SDK starts none, so every handle is unknown.
typedef BOOL (*PFN_KW_StopDownload)(KW_HANDLE lFileHandle);
// 133: set the network parameters (the global wait at offset 0).
typedef void (*PFN_KW_SetNetworkParam)(const KWDEV_NET_PARAM* pNetParam);
// 161: get a named block's text into szOutBuffer (at most dwOutBufferSize bytes with the terminator).
typedef BOOL (*PFN_KW_GetNewDevConfig)(KW_HANDLE lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                       DWORD dwOutBufferSize, int* error, int waittime);
// 162: set a named block from its text (zero-terminated within dwInBufferSize).
typedef BOOL (*PFN_KW_SetNewDevConfig)(KW_HANDLE lLoginID, const char* szCommand, int nChannelID,
                                       char* szInBuffer, DWORD dwInBufferSize, int* error, int* restart,
                                       int waittime);
// 181: a web-configuration request (JSON text, its length) answered with JSON text.
typedef BOOL (*PFN_KW_TransmitInfoForWeb)(KW_HANDLE lLoginID, char* szInBuffer, DWORD dwInBufferSize,
                                          char* szOutBuffer, DWORD dwOutBufferSize, void* pReserved,
                                          int waittime);
// 204: change the address of the device whose MAC the record holds, without login; the
// record's user name (+764) and password (+780) must be the device's.
typedef BOOL (*PFN_KW_ModifyDevice)(DEVICE_NET_INFO_EX* pDevNetInfo, DWORD dwWaitTime, int* iError,
                                    char* szLocalIp, void* reserved);
// 213: start the broadcast search; callbacks until ordinal 214. Fails with KW_ERR_BROADCAST_PORT
// when the broadcast port is taken.
typedef KW_HANDLE (*PFN_KW_StartSearchDevices)(fKwSearchDevicesCB cbSearchDevices, void* pUserData,
                                               char* szLocalIp);
// 214: stop it; no callback of that search runs after the return.
typedef BOOL (*PFN_KW_StopSearchDevices)(KW_HANDLE lSearchHandle);
// 228: search a list of addresses; returns within the wait, no callback after the return.
typedef BOOL (*PFN_KW_SearchDevicesByIPs)(IPLIST_SCAN_REQ* pIpSearchInfo, fKwSearchDevicesCB cbSearchDevices,
                                          void* pUserData, char* szLocalIp, DWORD dwWaitTime);
// 507: set the broadcast-search parameter (the alternate port).
typedef BOOL (*PFN_KW_SetBroadcastParam)(const BROADCAST_SCAN_PARAM* pParam);

// ----- kwconfigsdk -----
// 1: decode a named block's text into its record; the size must be the record's.
typedef BOOL (*PFN_KW_ParseData)(const char* szCommand, char* szInBuffer, void* lpOutBuffer, DWORD dwOutBufferSize,
                                 void* pReserved);
// 2: encode a record into the block's text (at most dwOutBufferSize bytes with the terminator).
typedef BOOL (*PFN_KW_PacketData)(const char* szCommand, void* lpInBuffer, DWORD dwInBufferSize, char* szOutBuffer,
                                  DWORD dwOutBufferSize);
}

// Ordinals.
enum KwNetSdkOrdinal : int {
    KWNET_INIT = 1,
    KWNET_CLEANUP = 2,
    KWNET_LOGIN = 5,
    KWNET_LOGOUT = 6,
    KWNET_SEND_UPGRADE = 49,
    KWNET_STOP_UPGRADE = 50,
    KWNET_SET_DEV_TIME = 54,
    KWNET_GET_DEV_CONFIG = 72,
    KWNET_SET_DEV_CONFIG = 73,
    KWNET_QUERY_DEV_STATE = 83,
    KWNET_GET_LAST_ERROR = 90,
    KWNET_CONTROL_DEVICE = 102,
    KWNET_START_UPGRADE = 121,
    KWNET_QUERY_USER_INFO = 124,
    KWNET_OPERATE_USER_INFO = 125,
    KWNET_SET_AUTO_RECONNECT = 127,
    KWNET_STOP_DOWNLOAD = 129,
    KWNET_SET_NETWORK_PARAM = 133,
    KWNET_GET_NEW_DEV_CONFIG = 161,
    KWNET_SET_NEW_DEV_CONFIG = 162,
    KWNET_TRANSMIT_INFO_FOR_WEB = 181,
    KWNET_MODIFY_DEVICE = 204,
    KWNET_START_SEARCH_DEVICES = 213,
    KWNET_STOP_SEARCH_DEVICES = 214,
    KWNET_SEARCH_DEVICES_BY_IPS = 228,
    KWNET_SET_BROADCAST_PARAM = 507,
};

enum KwConfigSdkOrdinal : int {
    KWCFG_PARSE_DATA = 1,
    KWCFG_PACKET_DATA = 2,
};
