// Helpers of the search tests: device records, and waiting on the real loops (loop 1 is run
// by the test's QCoreApplication on the test thread, loop 3 by its worker thread).
#pragma once

#include "runtime/tests/LoopTestSupport.h"

#include "Main/device/DeviceInfo.h"

#include <functional>
#include <string>

DEVICE_INFO_PTR MakeDevice(const std::string& mac, const std::string& ip, const std::string& type,
                           const std::string& detailType = std::string(), int ipVersion = 4);



// The directory of the SDK stand-ins and the program's data.
std::string ProgramDir();

struct Fleet;
// Writes the fleet file, points the SDK stand-in at it and initialises the SDK again (which ends
// every search and login of the previous fleet).
bool StartSdkWithFleet(const Fleet& fleet);
