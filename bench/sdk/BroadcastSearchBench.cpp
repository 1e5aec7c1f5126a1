// A broadcast search over a fleet of 5,000 devices: the time until every device's callback
// has arrived. Prints its figures; asserts nothing.
#include "Main/device/DeviceSdk.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

struct Count {
    std::mutex lock;
    std::condition_variable done;
    int n = 0;
    int wanted = 0;
};

void OnDevice(DEVICE_NET_INFO_EX* record, void* user)
{
    auto* c = static_cast<Count*>(user);
    if (!record)
        return;
    std::lock_guard<std::mutex> lock(c->lock);
    if (++c->n == c->wanted)
        c->done.notify_all();
}

std::string WriteFleet(const std::string& path, int devices, int delaySpreadMs)
{
    std::ofstream out(path);
    out << "{\"devices\": [\n";
    for (int i = 0; i < devices; ++i) {
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:00:00:%02x:%02x:%02x", (i >> 16) & 255, (i >> 8) & 255, i & 255);
        out << (i ? ",\n" : "") << "{\"ip\": \"10." << (i >> 16) << "." << ((i >> 8) & 255) << "." << (i & 255)
            << "\", \"mac\": \"" << mac << "\", \"type\": \"IPC\", \"model\": \"ZEL-IPC2230\", \"faults\": "
            << "{\"answerDelayMs\": " << (delaySpreadMs ? i % delaySpreadMs : 0) << "}}";
    }
    out << "\n]}\n";
    return path;
}

double Run(const KWNETSDK_API& net, int devices)
{
    Count count;
    count.wanted = devices;
    const auto start = std::chrono::steady_clock::now();
    const KW_HANDLE h = net.StartSearchDevices(&OnDevice, &count, nullptr);
    {
        std::unique_lock<std::mutex> lock(count.lock);
        count.done.wait_for(lock, std::chrono::minutes(2), [&] { return count.n == count.wanted; });
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    net.StopSearchDevices(h);
    if (count.n != devices)
        std::printf("  only %d of %d callbacks arrived\n", count.n, devices);
    return ms;
}

}  // namespace

int main()
{
    KWNETSDK_API net;
    KWCONFIGSDK_API config;
    std::string error;
    if (!CDeviceSdk::Bind(KW_SDK_DIR, &net, &config, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int devices = 5000;
    const std::string path = "/tmp/kwsdk_bench_fleet_" + std::to_string(getpid()) + ".json";
    struct Case {
        const char* label;
        int spreadMs;
        const char* speed;
    };
    const Case cases[] = {
        {"answers at once", 0, "1"},
        {"answers spread over 1 s, clock x100", 1000, "100"},
    };
    for (const Case& c : cases) {
        WriteFleet(path, devices, c.spreadMs);
        setenv("KWSDK_FLEET", path.c_str(), 1);
        setenv("KWSDK_SPEED", c.speed, 1);
        net.Init(nullptr, nullptr);
        const double ms = Run(net, devices);
        std::printf("broadcast search, %d devices, %s: every callback in %.1f ms (%.0f callbacks/s)\n", devices,
                    c.label, ms, devices / (ms / 1000.0));
        net.Cleanup();
    }
    std::remove(path.c_str());
    return 0;
}
