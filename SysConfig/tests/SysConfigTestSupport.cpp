#include "SysConfig/tests/SysConfigTestSupport.h"

#include "Main/device/DeviceSdk.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

std::string Mac(int n)
{
    char buf[18];
    std::snprintf(buf, sizeof buf, "02:30:00:00:%02x:%02x", (n >> 8) & 0xFF, n & 0xFF);
    return buf;
}

}  // namespace

std::vector<SimDeviceEntry> TestFleet()
{
    std::vector<SimDeviceEntry> f;
    int n = 0;
    auto add = [&f, &n](const std::string& ip, const std::string& extra, const std::string& type = "ZEL-IPC") {
        f.push_back(SimDeviceEntry{ip, Mac(++n), type, extra});
    };
    for (int i = 1; i <= 12; ++i)
        add("10.1.0." + std::to_string(i), "");
    add("10.1.1.1", ",\"faults\":{\"loginError\":1}");
    add("10.1.1.2", ",\"faults\":{\"loginError\":3}");
    add("10.1.1.3", ",\"faults\":{\"loginError\":9}");
    add("10.1.1.4", ",\"faults\":{\"offline\":true}");
    add("10.1.1.5", ",\"faults\":{\"loginError\":7}");
    add("10.1.2.1", ",\"faults\":{\"refuse\":[54,102,161,162,124]}");
    // Reboot and restore targets: back 4 s (of the stand-in's clock) after going away.
    add("10.1.3.1", ",\"rebootMs\":4000");
    add("10.1.3.2", ",\"rebootMs\":4000,\"blocks\":{\"NTP\":{\"Address\":\"ntp.custom.test\",\"Port\":1123},"
                    "\"AutoMaintain\":{\"AutoRebootDay\":5,\"AutoRebootHour\":22}}");
    add("10.1.3.3", ",\"rebootMs\":4000", "QOM-NVR");
    add("10.1.4.1", ",\"blocks\":{\"Locales\":{\"TimeFormat\":1,\"DateFormat\":2,\"Language\":3,"
                    "\"DSTOffsetMinutes\":30,\"DSTStart\":{\"Year\":2011},\"DSTEnd\":{\"Year\":2012}}}");
    add("10.1.4.2", ",\"blocks\":{\"NTP\":{\"Address\":\"old.ntp.test\",\"Port\":999,\"UpdatePeriod\":7}}");
    add("10.1.4.3", ",\"blocks\":{\"AutoMaintain\":{\"AutoShutdownDay\":4,\"AutoShutdownHour\":1,"
                    "\"AutoStartupMinute\":9}}");
    add("10.1.5.1", ",\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"},{\"user\":\"guest\","
                    "\"password\":\"guest\"}]");
    add("10.1.5.2", "");
    add("10.1.5.3", ",\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"},{\"user\":\"admin\","
                    "\"password\":\"admin\"}]");
    std::string crowded = ",\"accounts\":[";
    for (int i = 0; i < 200; ++i)
        crowded += "{\"user\":\"u" + std::to_string(i) + "\",\"password\":\"p\"},";
    crowded += "{\"user\":\"admin\",\"password\":\"admin\"}]";
    add("10.1.5.5", crowded);
    add("10.1.5.6", "");
    add("10.1.5.7", "");
    add("10.1.5.8", "");
    add("10.1.6.1", "");
    add("10.1.6.2", "");
    return f;
}

bool StartSdkWithFleet(const std::vector<SimDeviceEntry>& fleet)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const std::string path = dir.filePath("fleet.json").toStdString();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\"devices\":[\n";
    for (size_t i = 0; i < fleet.size(); ++i) {
        const SimDeviceEntry& d = fleet[i];
        out << (i ? ",\n" : "") << "{\"ip\":\"" << d.ip << "\",\"mac\":\"" << d.mac << "\",\"type\":\"" << d.type
            << "\",\"model\":\"M100\"";
        if (d.extraJson.find("\"accounts\"") == std::string::npos)
            out << ",\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"}]";
        out << d.extraJson << "}";
    }
    out << "\n]}\n";
    out.close();
    if (!out)
        return false;
    setenv("KWSDK_FLEET", path.c_str(), 1);
    return CDeviceSdk::Net().Init(nullptr, nullptr) != 0;
}

std::string ProgramDir()
{
    return KW_TEST_PROGRAM_DIR;
}

bool CanLogin(const std::string& ip, const std::string& password)
{
    int error = 0;
    const KW_HANDLE h = CDeviceSdk::Net().Login(ip.c_str(), 37777, "admin", password.c_str(), nullptr, &error);
    if (h == 0)
        return false;
    CDeviceSdk::Net().Logout(h);
    return true;
}

bool ReadBlock(const std::string& ip, const char* name, void* record, unsigned size, const std::string& password)
{
    int error = 0;
    const KW_HANDLE h = CDeviceSdk::Net().Login(ip.c_str(), 37777, "admin", password.c_str(), nullptr, &error);
    if (h == 0)
        return false;
    std::vector<char> text(32768, 0);
    bool ok = CDeviceSdk::Net().GetNewDevConfig(h, name, -1, text.data(), 32768, &error, 5000) != 0;
    std::memset(record, 0, size);
    int length = 0;
    ok = ok && CDeviceSdk::Config().ParseData(name, text.data(), record, size, &length) != 0;
    CDeviceSdk::Net().Logout(h);
    return ok;
}
