// Times the export of a device list to a workbook and its import, for 5,000 devices.
#include "persist/SaveToExcel.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kDevices = 5000;
constexpr int kRounds = 3;

std::vector<DEVICE_NET_INFO_EX> MakeDevices()
{
    std::vector<DEVICE_NET_INFO_EX> list(kDevices);
    for (int i = 0; i < kDevices; ++i) {
        DEVICE_NET_INFO_EX& r = list[i];
        std::memset(&r, 0, sizeof(r));
        std::snprintf(r.szDeviceType, sizeof(r.szDeviceType), "IPC");
        std::snprintf(r.szDetailType, sizeof(r.szDetailType), "ZEL-IPC-%04d", i % 97);
        std::snprintf(r.szIP, sizeof(r.szIP), "10.%d.%d.%d", i / 65536, (i / 256) % 256, i % 256);
        r.nPort = 37777;
        std::snprintf(r.szMac, sizeof(r.szMac), "aa:bb:cc:%02x:%02x:%02x", i >> 16, (i >> 8) & 0xFF, i & 0xFF);
        std::snprintf(r.szSerialNo, sizeof(r.szSerialNo), "SN%010d", i);
        std::snprintf(r.szSoftwareVersion, sizeof(r.szSoftwareVersion), "2.800.%07d.1.R", i);
        std::snprintf(r.szSubmask, sizeof(r.szSubmask), "255.255.0.0");
        std::snprintf(r.szGateway, sizeof(r.szGateway), "10.0.0.1");
    }
    return list;
}

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Device.xls";
    const auto devices = MakeDevices();
    double bestExport = 1e300, bestImport = 1e300;
    size_t imported = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The views remove an existing file first, so every export starts a new workbook.
        std::remove(path.c_str());
        auto t0 = std::chrono::steady_clock::now();
        CSaveToExcel out;
        bool ok = out.Open(path) && out.WriteHeader();
        for (const auto& d : devices)
            ok = out.WriteDevice(&d) && ok;
        ok = out.SaveAs(path) && ok;
        out.Close();
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            std::printf("export failed\n");
            return 1;
        }

        auto t2 = std::chrono::steady_clock::now();
        CSaveToExcel in;
        std::vector<DEVICE_INFO> list;
        in.Open(path);
        if (!in.ReadDevices(&list)) {
            std::printf("import failed\n");
            return 1;
        }
        in.Close();
        auto t3 = std::chrono::steady_clock::now();
        imported = list.size();
        bestExport = std::min(bestExport, Ms(t1 - t0));
        bestImport = std::min(bestImport, Ms(t3 - t2));
    }
    std::printf("devices: %d (best of %d rounds)\n", kDevices, kRounds);
    std::printf("export to workbook: %.1f ms\n", bestExport);
    std::printf("import from workbook: %.1f ms (%zu records)\n", bestImport, imported);
    return 0;
}
