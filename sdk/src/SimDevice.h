// One simulated device of the fleet. Every field is guarded by the stand-in's state lock.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kwsdk {

struct SimAccount {
    std::string user;
    std::string passwordHash;  // "b2:<salt hex>:<hash hex>"
};

struct SimDevice {
    int index = 0;  // position in the fleet's "devices"

    // Identity and address (the primary interface).
    std::string name;
    int ipVersion = 4;
    std::string ip, mask, gateway, mac;
    bool dhcp = false;
    int port = 37777;
    int httpPort = 80;
    std::string type, model, serial, version;
    uint32_t buildDate = 0;  // year << 16 | month << 8 | day
    int channels = 1;
    int alarmIn = 0;
    std::vector<SimAccount> accounts;
    std::map<std::string, Json::Value> blocks;  // stored members of named blocks

    // Timing, simulated ms.
    int answerDelayMs = 10;
    int transferKBps = 8192;
    int upgradeMs = 20000;
    int rebootMs = 30000;
    std::string upgradeVersion;  // version after an upgrade; empty: the firmware file's name

    // Fault switches.
    bool offline = false;
    int loginError = 0;
    std::set<int> refuse;        // ordinals the device refuses
    int upgradeFailAt = -1;      // device phase percent at which the upgrade fails
    bool silentDuringUpgrade = false;
    int dropAtPercent = -1;      // transfer percent at which the device drops off (once)
    int dropOfflineMs = 5000;

    // Run-time state.
    bool away = false;           // rebooting or dropped off
    unsigned awayEpoch = 0;
    bool dropFired = false;
    int64_t clockOffsetSec = 0;
    Json::Value webEncode;       // web-configuration table of "Encode"

    bool Answers() const { return !offline && !away; }
};

}  // namespace kwsdk

namespace kwsdk {
// Category bits of a device by its type and model texts: 1 IPC, 2 SD, 4 DVR, 8 NVR, 16 other.
int DeviceClassOf(const SimDevice& dev);
}  // namespace kwsdk
