// Records, callback types and error codes of the device SDK (kwnetsdk, kwconfigsdk).
// Shared byte for byte by the program and the SDK libraries: little-endian, packed,
// every text zero-terminated 8-bit (UTF-8) text read with its field width.
//
// Where a layout or a value is ours to choose it says "chosen" below. Fields named
// byReserved / Reserved are unused and zero.
#pragma once

#include "platform/WinTypes.h"
#include "sdk/include/KwSearchRecord.h"

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Handles and callbacks
// ---------------------------------------------------------------------------------------------

// Login, search and upgrade handles are positive 32-bit values; 0 is failure and the
// reason is in the last error (kwnetsdk ordinal 90, per calling thread).
typedef LONG KW_HANDLE;

// Device lost (ordinal 1) and device back (ordinal 127): called on an SDK thread with the
// login handle, the device's address text, its port and the user data given at registration.
typedef void (*fKwDisConnect)(KW_HANDLE lLoginID, const char* pchDVRIP, LONG nDVRPort, void* pUser);
typedef void (*fKwHaveReConnect)(KW_HANDLE lLoginID, const char* pchDVRIP, LONG nDVRPort, void* pUser);

// One device found by a broadcast (ordinal 213) or address-list (ordinal 228) search; called
// on an SDK thread. The record is valid only during the call.
typedef void (*fKwSearchDevicesCB)(DEVICE_NET_INFO_EX* pDevNetInfo, void* pUserData);

// Upgrade progress (ordinal 121), on an SDK thread:
//   total > 0, sent 0..total    the file transfer, sent bytes of total;
//   total == -1, sent 0..100    the device itself is upgrading, sent is its percentage;
//   total == 0, sent == -1      end, success;  total == 0, sent == -2   end, failure.
typedef void (*fKwUpgradeCallBack)(KW_HANDLE lLoginID, KW_HANDLE lUpgradeChannel, int nTotalSize, int nSendSize,
                                   void* pUser);

constexpr int KW_UPGRADE_DEVICE_PHASE = -1;  // total of a device-phase report
constexpr int KW_UPGRADE_END_OK = -1;        // sent of the success report (total 0)
constexpr int KW_UPGRADE_END_FAILED = -2;    // sent of the failure report (total 0)

// ---------------------------------------------------------------------------------------------
// Last-error values (ordinal 90). Chosen except where the program names them.
// ---------------------------------------------------------------------------------------------

constexpr DWORD KW_NOERROR = 0;
constexpr DWORD KW_ERR_TIMEOUT = 0x80000002;           // the device did not answer within the wait
constexpr DWORD KW_ERR_NOT_INIT = 0x80000003;          // chosen: called before initialise / after clean-up
constexpr DWORD KW_ERR_INVALID_HANDLE = 0x80000004;    // chosen: unknown or closed handle
constexpr DWORD KW_ERR_BAD_PARAM = 0x80000007;         // chosen: null pointer, size, count or text that does not fit
constexpr DWORD KW_ERR_NO_FILE = 0x8000000A;           // chosen: firmware file cannot be opened or is empty
constexpr DWORD KW_ERR_RETURN_DATA = 0x80000015;       // a block text that cannot be read
constexpr DWORD KW_ERR_BUFFER_SMALL = 0x80000016;      // chosen: the answer does not fit the caller's buffer
constexpr DWORD KW_ERR_NOT_AUTHORIZED = 0x80000019;    // the device refuses the operation
constexpr DWORD KW_ERR_UNSUPPORTED = 0x8000001A;       // chosen: command, block or control type unknown to the device
constexpr DWORD KW_ERR_SET_NETCFG = 0x80000038;        // the device refused a network configuration
constexpr DWORD KW_ERR_PASSWORD_LIMIT = 0x80000056;
constexpr DWORD KW_ERR_PASSWORD = 0x80000064;
constexpr DWORD KW_ERR_USER_NOT_EXIST = 0x80000065;
constexpr DWORD KW_ERR_LOGIN_TIMEOUT = 0x80000066;
constexpr DWORD KW_ERR_LOGGED = 0x80000067;
constexpr DWORD KW_ERR_LOCKED = 0x80000068;
constexpr DWORD KW_ERR_BLACKLISTED = 0x80000069;
constexpr DWORD KW_ERR_BUSY = 0x8000006A;
constexpr DWORD KW_ERR_MAX_CONNECTIONS = 0x8000006E;
constexpr DWORD KW_ERR_BROADCAST_PORT = 0x90002002;    // the broadcast port is taken: retry on the alternate port

// Login error values (the int* error of ordinal 5) and the last error each one leaves.
// 0 success; 1 wrong password; 2 no such user; 3 login timed out; 4 account already logged in;
// 5 account locked; 6 account blacklisted; 7 device busy; 8 too many connections;
// 9 the device did not answer (chosen: network error).
constexpr int KW_LOGIN_OK = 0;
constexpr int KW_LOGIN_PASSWORD = 1;
constexpr int KW_LOGIN_NO_USER = 2;
constexpr int KW_LOGIN_TIMEOUT = 3;
constexpr int KW_LOGIN_LOGGED = 4;
constexpr int KW_LOGIN_LOCKED = 5;
constexpr int KW_LOGIN_BLACKLISTED = 6;
constexpr int KW_LOGIN_BUSY = 7;
constexpr int KW_LOGIN_MAX_CONNECTIONS = 8;
constexpr int KW_LOGIN_NETWORK = 9;

#pragma pack(push, 1)

// ---------------------------------------------------------------------------------------------
// Search
// ---------------------------------------------------------------------------------------------

// Ordinal 507. The alternate broadcast port is used by every later broadcast start.
struct BROADCAST_SCAN_PARAM {
    DWORD dwSize;             // 0: 16
    DWORD dwReserved;         // 4
    WORD wAlternatePort;      // 8
    BYTE byReserved[6];       // 10
};
static_assert(sizeof(BROADCAST_SCAN_PARAM) == 16, "broadcast parameter is 16 bytes");
static_assert(offsetof(BROADCAST_SCAN_PARAM, wAlternatePort) == 8, "alternate port at 8");

constexpr int KW_IPLIST_MAX = 255;   // addresses one address-list search takes
constexpr int KW_IPLIST_SLOTS = 256;

// Ordinal 228. Slots are dotted IPv4 texts, 64 bytes each.
struct IPLIST_SCAN_REQ {
    DWORD dwSize;                          // 0: 16392
    int nIpNum;                            // 4: 1..255
    char szIPs[KW_IPLIST_SLOTS][64];       // 8
};
static_assert(sizeof(IPLIST_SCAN_REQ) == 16392, "address-list request is 16392 bytes");
static_assert(offsetof(IPLIST_SCAN_REQ, szIPs) == 8, "slots at 8");

// ---------------------------------------------------------------------------------------------
// Login, parameters, time, control
// ---------------------------------------------------------------------------------------------

// Ordinal 5, optional out record (chosen layout).
struct KWDEV_LOGIN_DEVICE_INFO {
    char szSerialNumber[32];   // 0
    int nChannelCount;         // 32
    int nAlarmInCount;         // 36
    int nAlarmOutCount;        // 40
    int nDeviceClass;          // 44: chosen: 1 IPC, 2 SD, 4 DVR, 8 NVR, 16 other
};
static_assert(sizeof(KWDEV_LOGIN_DEVICE_INFO) == 48, "login record is 48 bytes");

// Ordinal 133: twelve int32. The wait is used by every operation that takes no wait of its own
// (login, set time, upgrade start and send); chosen default 5000 ms. +16 is kept (chosen: the
// wait of a device-information read).
struct KWDEV_NET_PARAM {
    int nWaittime;             // 0: ms; values <= 0 keep the current wait
    int nConnectTime;          // 4
    int nConnectTryNum;        // 8
    int nSubConnectSpaceTime;  // 12
    int nGetDevInfoTime;       // 16: the program writes 7000
    int nReserved[7];          // 20
};
static_assert(sizeof(KWDEV_NET_PARAM) == 48, "network parameters are 48 bytes");
static_assert(offsetof(KWDEV_NET_PARAM, nGetDevInfoTime) == 16, "7000 at 16");

// Ordinal 54.
struct KWDEV_TIME {
    int nYear;     // 0: full year
    int nMonth;    // 4: 1..12
    int nDay;      // 8
    int nHour;     // 12
    int nMinute;   // 16
    int nSecond;   // 20
};
static_assert(sizeof(KWDEV_TIME) == 24, "clock record is six int32");

// Ordinal 102 control types.
constexpr int KW_CTRL_REBOOT = 0;             // parameter null
constexpr int KW_CTRL_RESTORE_BY_MASK = 110;  // parameter KWDEV_RESTORE_BY_MASK
constexpr int KW_CTRL_RESTORE_BY_NAME = 407;  // parameter KWDEV_RESTORE_BY_NAME

#pragma pack(pop)
// Restore named blocks: "AutoMaintain&&NTP&&Locales". Natural alignment (chosen): the pointer
// follows the length at the next pointer boundary.
struct KWDEV_RESTORE_BY_NAME {
    int nLength;             // length of the text without its terminator
    const char* szNames;     // block names joined by "&&"
};
#pragma pack(push, 1)

// Restore configuration groups by mask (chosen: any non-zero mask restores every named block
// except "Network", so the device keeps its address and accounts). The program writes dwMask only.
struct KWDEV_RESTORE_BY_MASK {
    DWORD dwMask;            // 0
    DWORD dwReserved[3];     // 4
};
static_assert(sizeof(KWDEV_RESTORE_BY_MASK) == 16, "restore-by-mask record is 16 bytes");

// ---------------------------------------------------------------------------------------------
// State query (ordinal 83, type 15) and fixed-record configuration (ordinals 72 and 73)
// ---------------------------------------------------------------------------------------------

constexpr int KW_DEVSTATE_SOFTWARE = 15;

struct KWDEV_VERSION_INFO {
    char szSerialNo[48];         // 0
    BYTE byReserved1;            // 48
    char szDevType[32];          // 49: the reported type text, e.g. "ZEL-IPC2230"
    BYTE byReserved2[7];         // 81
    char szSoftWareVersion[128]; // 88
    DWORD dwBuildDate;           // 216: year << 16 | month << 8 | day
    BYTE byReserved3[784];       // 220
};
static_assert(sizeof(KWDEV_VERSION_INFO) == 1004, "version record is 1004 bytes");
static_assert(offsetof(KWDEV_VERSION_INFO, szDevType) == 49, "type at 49");
static_assert(offsetof(KWDEV_VERSION_INFO, szSoftWareVersion) == 88, "version at 88");
static_assert(offsetof(KWDEV_VERSION_INFO, dwBuildDate) == 216, "build date at 216");

// Commands of ordinals 72 / 73.
constexpr DWORD KW_CFG_SYSTEM_ATTR = 1;   // KWDEV_SYSTEM_ATTR_CFG, get and set
constexpr DWORD KW_CFG_NTP = 29;          // KWDEV_NTP_CFG, get and set
constexpr DWORD KW_CFG_NET_EX = 91;       // KWDEV_NET_CFG_EX, get only

// Bit of byFlags in an interface entry: the address comes from DHCP.
constexpr BYTE KW_ETH_FLAG_DHCP = 0x02;

struct KWDEV_ETHERNET_EX {
    char sDevIPAddr[16];      // 0
    char sDevIPMask[16];      // 16
    char sGatewayIP[16];      // 32
    BYTE byReserved1[2];      // 48
    BYTE byFlags;             // 50: KW_ETH_FLAG_DHCP
    BYTE byReserved2;         // 51
    char byMACAddr[40];       // 52
    BYTE byReserved3[32];     // 92
};
static_assert(sizeof(KWDEV_ETHERNET_EX) == 124, "interface entry is 124 bytes");
static_assert(offsetof(KWDEV_ETHERNET_EX, byFlags) == 50, "flags at 50");
static_assert(offsetof(KWDEV_ETHERNET_EX, byMACAddr) == 52, "MAC at 52");

constexpr int KW_NET_CFG_EX_ETHERNETS = 24;

struct KWDEV_NET_CFG_EX {
    DWORD dwSize;                 // 0: 3040, written by the caller
    char sDevName[16];            // 4: copied to offset 700 of the search record
    WORD wTcpMaxConnections;      // 20
    WORD wTcpPort;                // 22
    WORD wUdpPort;                // 24
    WORD wHttpPort;               // 26: copied to offset 796 of the search record
    WORD wHttpsPort;              // 28
    WORD wReserved;               // 30
    int nEtherNetNum;             // 32
    KWDEV_ETHERNET_EX stEtherNet[KW_NET_CFG_EX_ETHERNETS];  // 36
    BYTE byReserved[28];          // 3012
};
static_assert(sizeof(KWDEV_NET_CFG_EX) == 3040, "network record is 3040 bytes");
static_assert(offsetof(KWDEV_NET_CFG_EX, wTcpPort) == 22, "TCP port at 22");
static_assert(offsetof(KWDEV_NET_CFG_EX, wHttpPort) == 26, "web port at 26");
static_assert(offsetof(KWDEV_NET_CFG_EX, nEtherNetNum) == 32, "entry count at 32");
static_assert(offsetof(KWDEV_NET_CFG_EX, stEtherNet) == 36, "entries at 36");

struct KWDEV_SYSTEM_ATTR_CFG {
    DWORD dwSize;                 // 0: 212, written by the caller
    char szDevType[32];           // 4
    char szSerialNo[48];          // 36
    char szSoftwareVersion[64];   // 84
    BYTE byReserved1[33];         // 148
    BYTE byDevClass;              // 181: copied to offset 798 of the search record (chosen: category bits)
    BYTE byReserved2[4];          // 182
    BYTE byVideoInChannels;       // 186: copied to offset 804 of the search record
    BYTE byAlarmInChannels;       // 187: copied to offset 806 of the search record
    BYTE byReserved3[12];         // 188
    BYTE byDSTEnable;             // 200: the "Locales" block's DSTEnable
    BYTE byReserved4[4];          // 201
    BYTE byDateFormat;            // 205: the "Locales" block's DateFormat
    BYTE byReserved5[6];          // 206
};
static_assert(sizeof(KWDEV_SYSTEM_ATTR_CFG) == 212, "system record is 212 bytes");
static_assert(offsetof(KWDEV_SYSTEM_ATTR_CFG, byDevClass) == 181, "byte 181");
static_assert(offsetof(KWDEV_SYSTEM_ATTR_CFG, byVideoInChannels) == 186, "byte 186");
static_assert(offsetof(KWDEV_SYSTEM_ATTR_CFG, byAlarmInChannels) == 187, "byte 187");
static_assert(offsetof(KWDEV_SYSTEM_ATTR_CFG, byDSTEnable) == 200, "byte 200");
static_assert(offsetof(KWDEV_SYSTEM_ATTR_CFG, byDateFormat) == 205, "byte 205");

// Fixed-record NTP (command 29); the same values as the "NTP" block.
struct KWDEV_NTP_CFG {
    int bEnable;                  // 0
    int nHostPort;                // 4
    BYTE byReserved1[32];         // 8
    char szDomainName[128];       // 40
    DWORD dwUpdatePeriod;         // 168: minutes
    BYTE byReserved2[4];          // 172
    int nTimeZone;                // 176: index into the zone list
    BYTE byReserved3[128];        // 180
};
static_assert(sizeof(KWDEV_NTP_CFG) == 308, "fixed NTP record is 308 bytes");
static_assert(offsetof(KWDEV_NTP_CFG, szDomainName) == 40, "domain at 40");
static_assert(offsetof(KWDEV_NTP_CFG, nTimeZone) == 176, "zone at 176");

// ---------------------------------------------------------------------------------------------
// Accounts (ordinals 124 and 125)
// ---------------------------------------------------------------------------------------------

constexpr int KW_USER_MAX = 200;
constexpr int KW_USER_MODIFY_PASSWORD = 6;   // ordinal 125 type

struct KWDEV_USER_ENTRY {
    DWORD dwID;                   // 0
    DWORD dwGroupID;              // 4
    char name[16];                // 8
    char passWord[16];            // 24: empty when read; old / new password in a change
    char memo[32];                // 40
    DWORD dwRightNum;             // 72
    DWORD rights[100];            // 76
    DWORD dwReusable;             // 476
    BYTE byReserved[32];          // 480
};
static_assert(sizeof(KWDEV_USER_ENTRY) == 512, "account entry is 512 bytes");
static_assert(offsetof(KWDEV_USER_ENTRY, name) == 8, "name at 8");
static_assert(offsetof(KWDEV_USER_ENTRY, passWord) == 24, "password at 24");

struct KWDEV_USER_INFO_LIST {
    BYTE byGroups[15928];         // 0: chosen: the device's groups, left zero
    DWORD dwUserNum;              // 15928
    KWDEV_USER_ENTRY userList[KW_USER_MAX];  // 15932
};
static_assert(offsetof(KWDEV_USER_INFO_LIST, dwUserNum) == 15928, "count at 15928");
static_assert(offsetof(KWDEV_USER_INFO_LIST, userList) == 15932, "entries at 15932");
static_assert(sizeof(KWDEV_USER_INFO_LIST) == 15932 + 200 * 512, "account list holds 200 entries");

// ---------------------------------------------------------------------------------------------
// Named blocks: kwnetsdk 161 / 162 move a block's text; kwconfigsdk 1 / 2 convert it to and
// from these records. The text form (chosen) is a JSON object, one member per record field
// with the field's name below (without its type prefix), nested objects for sub-records and
// arrays for entries; members a record does not have are kept by the device. Decoding writes
// every field of the record; encoding writes every field, so a decode, change, encode, set
// keeps all that was not changed. Channel -1 and 0 address the same block (chosen).
// ---------------------------------------------------------------------------------------------

constexpr int KW_NETWORK_INTERFACES = 32;

struct KW_NETWORK_INTERFACE {
    char szName[64];              // 0: "eth0"
    int nMTU;                     // 64
    int bValid;                   // 68
    BYTE byReserved1[56];         // 72
    char szIP[256];               // 128
    char szSubnetMask[256];       // 384
    char szDefGateway[256];       // 640
    int bDhcpEnable;              // 896
    char szMacAddress[40];        // 900
    BYTE byReserved2[752];        // 940
};
static_assert(sizeof(KW_NETWORK_INTERFACE) == 1692, "interface entry is 1692 bytes");
static_assert(offsetof(KW_NETWORK_INTERFACE, szIP) == 128, "address at 128");
static_assert(offsetof(KW_NETWORK_INTERFACE, szSubnetMask) == 384, "mask at 384");
static_assert(offsetof(KW_NETWORK_INTERFACE, szDefGateway) == 640, "gateway at 640");
static_assert(offsetof(KW_NETWORK_INTERFACE, bDhcpEnable) == 896, "DHCP at 896");

// "Network". Interface entry 0 carries the address the device is found at.
struct KW_NETWORK_CFG {
    char szHostName[128];         // 0
    char szDomain[128];           // 128
    char szDefInterface[64];      // 256
    char szPreferredDns[32];      // 320
    char szAlternateDns[32];      // 352
    int nInterfaceNum;            // 384: 0..32
    KW_NETWORK_INTERFACE stuInterfaces[KW_NETWORK_INTERFACES];  // 388
};
static_assert(sizeof(KW_NETWORK_CFG) == 54532, "\"Network\" record is 54532 bytes");
static_assert(offsetof(KW_NETWORK_CFG, nInterfaceNum) == 384, "entry count at 384");
static_assert(offsetof(KW_NETWORK_CFG, stuInterfaces) == 388, "entries at 388");

// "AutoMaintain". Day: 0 Sunday .. 6 Saturday, 7 every day, -1 never.
struct KW_AUTOMAINTAIN_CFG {
    int dwSize;                   // 0: 44
    int nAutoRebootDay;           // 4
    int nAutoRebootHour;          // 8
    int nAutoRebootMinute;        // 12
    int nAutoShutdownDay;         // 16
    int nAutoShutdownHour;        // 20
    int nAutoShutdownMinute;      // 24
    int nAutoStartupDay;          // 28
    int nAutoStartupHour;         // 32
    int nAutoStartupMinute;       // 36
    int bAutoRebootEnable;        // 40
};
static_assert(sizeof(KW_AUTOMAINTAIN_CFG) == 44, "\"AutoMaintain\" record is 44 bytes");
static_assert(offsetof(KW_AUTOMAINTAIN_CFG, bAutoRebootEnable) == 40, "enable at 40");

// Daylight-saving start or end. Week: 0 fixed date, 1..4 that week, -1 the last week.
struct KW_DST_TIME {
    int dwSize;                   // 0: 28
    int nYear;                    // 4: the device's own
    int nMonth;                   // 8
    int nWeek;                    // 12
    int nDay;                     // 16: day of month, or 0 Sunday .. 6 Saturday by week
    int nHour;                    // 20
    int nMinute;                  // 24
};
static_assert(sizeof(KW_DST_TIME) == 28, "DST sub-record is 28 bytes");

// "Locales".
struct KW_LOCALES_CFG {
    int dwSize;                   // 0: 96
    int nTimeFormat;              // 4
    int nDateFormat;              // 8
    int nDateSeparator;           // 12
    int bTwelveHour;              // 16
    int nFirstDayOfWeek;          // 20
    int nDSTOffsetMinutes;        // 24
    int nTimeZone;                // 28
    int nLanguage;                // 32
    int bDSTEnable;               // 36
    KW_DST_TIME stuDSTStart;      // 40
    KW_DST_TIME stuDSTEnd;        // 68
};
static_assert(sizeof(KW_LOCALES_CFG) == 96, "\"Locales\" record is 96 bytes");
static_assert(offsetof(KW_LOCALES_CFG, bDSTEnable) == 36, "DST on at 36");
static_assert(offsetof(KW_LOCALES_CFG, stuDSTStart) == 40, "DST start at 40");
static_assert(offsetof(KW_LOCALES_CFG, stuDSTEnd) == 68, "DST end at 68");

// "NTP".
struct KW_NTP_CFG {
    int bEnable;                  // 0
    char szAddress[256];          // 4
    int nPort;                    // 260
    int nUpdatePeriod;            // 264: minutes
    int nTimeZone;                // 268: index into the zone list
    BYTE byReserved[1188];        // 272
};
static_assert(sizeof(KW_NTP_CFG) == 1460, "\"NTP\" record is 1460 bytes");
static_assert(offsetof(KW_NTP_CFG, nTimeZone) == 268, "zone at 268");

// "Encode", one channel's main and extra stream.
struct KW_ENCODE_CFG {
    int nChannel;                 // 0
    char szMainCompression[32];   // 4
    char szMainProfile[32];       // 36
    int nMainWidth;               // 68
    int nMainHeight;              // 72
    int nMainFPS;                 // 76
    int nMainBitRateControl;      // 80: 0 CBR, 1 VBR
    int nMainBitRate;             // 84
    int nMainQuality;             // 88
    int bMainAudioEnable;         // 92
    char szMainAudioCompression[20];  // 96
    int nMainIFrameInterval;      // 116
    int bExtraVideoEnable;        // 120
    char szExtraCompression[32];  // 124
    char szExtraProfile[32];      // 156
    int nExtraWidth;              // 188
    int nExtraHeight;             // 192
    int nExtraFPS;                // 196
    int nExtraBitRateControl;     // 200
    int nExtraBitRate;            // 204
    int nExtraQuality;            // 208
    int bExtraAudioEnable;        // 212
    char szExtraAudioCompression[20];  // 216
    BYTE byReserved1[204];        // 236
    int nExtraIFrameInterval;     // 440
    BYTE byReserved2[1524];       // 444
};
static_assert(sizeof(KW_ENCODE_CFG) == 1968, "\"Encode\" record is 1968 bytes");
static_assert(offsetof(KW_ENCODE_CFG, nMainIFrameInterval) == 116, "main interval at 116");
static_assert(offsetof(KW_ENCODE_CFG, nExtraIFrameInterval) == 440, "extra interval at 440");

constexpr int KW_VIDEOCOLOR_ENTRIES = 24;

// One colour setting of a time section (ColorMode selects the entry).
struct KW_VIDEOCOLOR_ENTRY {
    int dwSize;                   // 0: 64
    int dwSectionSize;            // 4: 32, size of the time section +4..+35
    int bSectionEnable;           // 8
    int nBeginHour;               // 12
    int nBeginMinute;             // 16
    int nBeginSecond;             // 20
    int nEndHour;                 // 24
    int nEndMinute;               // 28
    int nEndSecond;               // 32
    int nBrightness;              // 36
    int nContrast;                // 40
    int nSaturation;              // 44
    int nHue;                     // 48
    int nGain;                    // 52
    int nGamma;                   // 56
    int nSharpness;               // 60
};
static_assert(sizeof(KW_VIDEOCOLOR_ENTRY) == 64, "colour entry is 64 bytes");
static_assert(offsetof(KW_VIDEOCOLOR_ENTRY, nBrightness) == 36, "brightness at 36");
static_assert(offsetof(KW_VIDEOCOLOR_ENTRY, nHue) == 48, "hue at 48");

// "VideoColor".
struct KW_VIDEOCOLOR_CFG {
    int dwSize;                   // 0: 1544
    int nChannel;                 // 4
    KW_VIDEOCOLOR_ENTRY stuColor[KW_VIDEOCOLOR_ENTRIES];  // 8
};
static_assert(sizeof(KW_VIDEOCOLOR_CFG) == 1544, "\"VideoColor\" record is 1544 bytes");
static_assert(offsetof(KW_VIDEOCOLOR_CFG, stuColor) == 8, "entries at 8");

// "VideoInOptions".
struct KW_VIDEOIN_OPTIONS_CFG {
    BYTE byBacklight;             // 0
    BYTE byDayNightColor;         // 1
    BYTE byMirror;                // 2
    BYTE byFlip;                  // 3
    BYTE byRotate90;              // 4
    BYTE byInfraRed;              // 5
    BYTE byExposureMode;          // 6
    BYTE byReserved1[24];         // 7
    BYTE byWideDynamicRange;      // 31
    BYTE byReserved2[477];        // 32
    BYTE byGlareInhibition;       // 509
    BYTE byReserved3[142];        // 510
};
static_assert(sizeof(KW_VIDEOIN_OPTIONS_CFG) == 652, "\"VideoInOptions\" record is 652 bytes");
static_assert(offsetof(KW_VIDEOIN_OPTIONS_CFG, byWideDynamicRange) == 31, "WDR at 31");
static_assert(offsetof(KW_VIDEOIN_OPTIONS_CFG, byGlareInhibition) == 509, "glare at 509");

#pragma pack(pop)

// Block names.
#define KW_BLOCK_NETWORK "Network"
#define KW_BLOCK_AUTOMAINTAIN "AutoMaintain"
#define KW_BLOCK_LOCALES "Locales"
#define KW_BLOCK_NTP "NTP"
#define KW_BLOCK_ENCODE "Encode"
#define KW_BLOCK_VIDEOCOLOR "VideoColor"
#define KW_BLOCK_VIDEOIN_OPTIONS "VideoInOptions"

constexpr DWORD KW_BLOCK_TEXT_MAX = 32768;  // a get (ordinal 161) never answers more
