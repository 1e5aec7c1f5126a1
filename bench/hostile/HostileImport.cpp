// hostile_import PATH: imports one workbook as the device-list views do and prints its cost
// (wall time, peak resident size, and the legacy reader child's). Started by hostile_bench.
#include "persist/SaveToExcel.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The peak resident size of this program. Unlike getrusage's, it is not carried over from the
// process this one replaced (the forked benchmark).
long PeakKB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    long kb = -1;
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
            break;
    if (f)
        std::fclose(f);
    return kb;
}

int ReadOne(const char* path)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<DEVICE_INFO> devices;
    CSaveToExcel xl;
    xl.Open(path);
    xl.ReadDevices(&devices);
    const int state = xl.GetOpenState();
    xl.Close();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    static const char* const kStates[] = {"not open", "read", "created", "unreadable", "too many rows", "too large"};
    std::printf("%8.1f ms  %7.1f MB  reader %6.1f MB  %-14s %zu devices\n", ms, PeakKB() / 1024.0,
                children.ru_maxrss / 1024.0, kStates[state], devices.size());
    return 0;
}


}  // namespace

int main(int argc, char** argv)
{
    return argc == 2 ? ReadOne(argv[1]) : 2;
}
