// Helpers of the system-configuration tests: the simulated fleet, waiting on the real loops
// (loop 1 runs in this thread's Qt event loop, loop 3 on its worker thread) and reading a
// device's named blocks back through the SDK.
#pragma once

#include "runtime/tests/LoopTestSupport.h"

#include "sdk/include/KwSdkTypes.h"

#include <functional>
#include <string>
#include <vector>

struct SimDeviceEntry {
    std::string ip;
    std::string mac;
    std::string type = "ZEL-IPC";
    std::string extraJson;  // further members of the device object, starting with ','
};

// The fleet every test of this process runs against.
std::vector<SimDeviceEntry> TestFleet();

bool StartSdkWithFleet(const std::vector<SimDeviceEntry>& fleet);
std::string ProgramDir();

// Logs in with admin/password; true when the device answered and accepted.
bool CanLogin(const std::string& ip, const std::string& password = "admin");

// Reads a named block of a device into record (logged in as admin/password); false on any failure.
bool ReadBlock(const std::string& ip, const char* name, void* record, unsigned size,
               const std::string& password = "admin");

template <class Record>
bool ReadBlock(const std::string& ip, const char* name, Record* record, const std::string& password = "admin")
{
    return ReadBlock(ip, name, record, sizeof(Record), password);
}
