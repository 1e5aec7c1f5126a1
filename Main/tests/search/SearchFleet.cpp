#include "Main/tests/search/SearchFleet.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string MacOf(int n)
{
    char buf[18];
    std::snprintf(buf, sizeof buf, "02:10:%02x:%02x:%02x:%02x", (n >> 24) & 0xFF, (n >> 16) & 0xFF, (n >> 8) & 0xFF,
                  n & 0xFF);
    return buf;
}

void WriteDevice(std::ostream& out, const FleetDevice& d)
{
    out << "{\"ipVersion\":" << d.ipVersion << ",\"ip\":\"" << d.ip << "\",\"mac\":\"" << d.mac << "\",\"port\":"
        << d.port << ",\"type\":\"" << d.type << "\",\"model\":\"" << d.model << "\",\"serial\":\"" << d.serial
        << "\",\"version\":\"" << d.version << "\",\"buildDate\":\"" << d.buildDate
        << "\",\"mask\":\"255.255.0.0\",\"gateway\":\"10.20.0.1\",\"accounts\":[{\"user\":\"" << d.user
        << "\",\"password\":\"" << d.password << "\"}]";
    if (d.answerDelayMs >= 0 || d.offline) {
        out << ",\"faults\":{\"offline\":" << (d.offline ? "true" : "false");
        if (d.answerDelayMs >= 0)
            out << ",\"answerDelayMs\":" << d.answerDelayMs;
        out << "}";
    }
    out << "}";
}

}  // namespace

Fleet TestFleet()
{
    Fleet f;
    auto add = [&f](std::string ip, std::string mac, std::string type, std::string model) {
        FleetDevice d;
        d.ip = std::move(ip);
        d.mac = std::move(mac);
        d.type = std::move(type);
        d.model = std::move(model);
        f.devices.push_back(d);
        return &f.devices.back();
    };
    add("192.168.7.10", "02:00:00:00:07:10", "IPC", "ZEL-IPC2230");
    add("192.168.7.11", "02:00:00:00:07:11", "ZEL-NVR", "NVR4108");
    add("192.168.7.12", "02:00:00:00:07:12", "IPC", "ACME-100");          // another maker: hidden
    add("192.168.7.13", "02:00:00:00:07:13", "ZEL-DVR", "DVR16");        // the address conflict ...
    add("192.168.7.13", "02:00:00:00:07:14", "ZEL-IPC", "IPC5231");      // ... with this one
    FleetDevice* v6 = add("fe80::7:15", "02:00:00:00:07:15", "ZEL-IPC", "IPC6");
    v6->ipVersion = 6;
    FleetDevice* other = add("192.168.7.16", "02:00:00:00:07:16", "ZEL-SD", "SD6C");
    other->user = "operator";
    other->password = "Op3rator";
    // Address-range fleet: family devices on every third address of 10.20.0.1 .. 10.20.1.44 (300
    // addresses), and two just outside it.
    for (int i = 0; i < 300; i += 3) {
        char ip[32];
        std::snprintf(ip, sizeof ip, "10.20.%d.%d", (1 + i) / 256, (1 + i) % 256);
        add(ip, MacOf(0x100000 + i), "ZEL-IPC", "IPC2230");
    }
    add("10.20.0.0", MacOf(0x200000), "ZEL-IPC", "IPC2230");
    add("10.20.1.45", MacOf(0x200001), "ZEL-IPC", "IPC2230");
    return f;
}

Fleet LargeFleet(int count)
{
    Fleet f;
    for (int i = 0; i < count; ++i) {
        FleetDevice d;
        char ip[32];
        std::snprintf(ip, sizeof ip, "10.%d.%d.%d", 30 + (i >> 16), (i >> 8) & 0xFF, i & 0xFF);
        d.ip = ip;
        d.mac = MacOf(i);
        d.type = "ZEL-IPC";
        d.model = "IPC2230";
        f.devices.push_back(d);
    }
    return f;
}

Fleet SiteFleet(int count)
{
    static const char* const kTypes[] = {"IPC", "SD", "DVR", "NVR", "ZEL"};
    static const char* const kModels[][3] = {{"ZEL-IPC2230", "ZEL-IPC4231", "ZEL-IPC5421"},
                                             {"ZEL-SD6C225", "ZEL-SD49225", "ZEL-SD1A203"},
                                             {"ZEL-DVR5108", "ZEL-DVR5216", "ZEL-DVR7104"},
                                             {"ZEL-NVR4216", "ZEL-NVR2108", "ZEL-NVR5432"},
                                             {"ZEL-X100", "ZEL-X300", "ZEL-BOX2"}};
    Fleet f;
    f.devices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        FleetDevice d;
        const int host = i + 2; // 10.40.0.2 on
        char ip[32];
        std::snprintf(ip, sizeof ip, "10.40.%d.%d", (host >> 8) & 0xFF, host & 0xFF);
        d.ip = ip;
        d.mac = MacOf(0x400000 + i);
        d.type = kTypes[i % 5];
        d.model = kModels[i % 5][(i / 5) % 3];
        d.version = (i % 7 == 0) ? "2.420.0000.0.R" : "2.622.0000.1.R";
        d.answerDelayMs = 10;
        f.devices.push_back(d);
    }
    return f;
}

bool WriteFleetFile(const std::string& path, const Fleet& fleet)
{
    std::ostringstream out;
    out << "{\"busyBroadcastPorts\":[";
    for (size_t i = 0; i < fleet.busyBroadcastPorts.size(); ++i)
        out << (i ? "," : "") << fleet.busyBroadcastPorts[i];
    out << "],\"devices\":[\n";
    for (size_t i = 0; i < fleet.devices.size(); ++i) {
        if (i)
            out << ",\n";
        WriteDevice(out, fleet.devices[i]);
    }
    out << "\n]}\n";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    return static_cast<bool>(file);
}
