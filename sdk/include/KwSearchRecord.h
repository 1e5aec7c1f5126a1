// The device SDK's search record: one device of a broadcast or address-list search.
// A wire format shared by the program and the SDK, byte for byte; little-endian.
// Every text is zero-terminated 8-bit (UTF-8) text.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct DEVICE_NET_INFO_EX {
    int32_t nIPVersion;            // 0: 4 or 6
    char szIP[64];                 // 4
    int32_t nPort;                 // 68: service port
    char szSubmask[64];            // 72
    char szGateway[64];            // 136
    char szMac[40];                // 200: "aa:bb:cc:dd:ee:ff"
    char szDeviceType[32];         // 240: "unknown" when the device reports none
    uint8_t byReserved1[2];        // 272
    uint8_t byDhcpEnable;          // 274: 1 when the address comes from DHCP
    uint8_t byReserved2[89];       // 275
    char szSerialNo[48];           // 364
    char szSoftwareVersion[128];   // 412
    char szDetailType[32];         // 540: the model text
    uint8_t byReserved3[128];      // 572
    uint8_t byReserved4[16];       // 700: copied unchanged
    uint8_t byReserved5[48];       // 716
    char szUserName[16];           // 764: credentials of the login-free address change
    char szPassword[16];           // 780
    uint16_t wHttpPort;            // 796: port of the device's web page
    uint16_t wReserved6;           // 798
    uint8_t byReserved7[4];        // 800
    uint16_t wReserved8;           // 804
    uint16_t wReserved9;           // 806
    uint8_t byReserved10[244];     // 808
};
#pragma pack(pop)

static_assert(sizeof(DEVICE_NET_INFO_EX) == 1052, "search record is 1052 bytes");
static_assert(offsetof(DEVICE_NET_INFO_EX, nPort) == 68, "port at 68");
static_assert(offsetof(DEVICE_NET_INFO_EX, szSubmask) == 72, "mask at 72");
static_assert(offsetof(DEVICE_NET_INFO_EX, szGateway) == 136, "gateway at 136");
static_assert(offsetof(DEVICE_NET_INFO_EX, szMac) == 200, "MAC at 200");
static_assert(offsetof(DEVICE_NET_INFO_EX, szDeviceType) == 240, "type at 240");
static_assert(offsetof(DEVICE_NET_INFO_EX, byDhcpEnable) == 274, "DHCP flag at 274");
static_assert(offsetof(DEVICE_NET_INFO_EX, szSerialNo) == 364, "serial at 364");
static_assert(offsetof(DEVICE_NET_INFO_EX, szSoftwareVersion) == 412, "version at 412");
static_assert(offsetof(DEVICE_NET_INFO_EX, szDetailType) == 540, "model at 540");
static_assert(offsetof(DEVICE_NET_INFO_EX, byReserved4) == 700, "copied block at 700");
static_assert(offsetof(DEVICE_NET_INFO_EX, szUserName) == 764, "user at 764");
static_assert(offsetof(DEVICE_NET_INFO_EX, szPassword) == 780, "password at 780");
static_assert(offsetof(DEVICE_NET_INFO_EX, wHttpPort) == 796, "web port at 796");
static_assert(offsetof(DEVICE_NET_INFO_EX, wReserved8) == 804, "value at 804");
