// Helpers of the search tests: device records, and waiting on the real loops (loop 1 is run
// by the test's QCoreApplication on the test thread, loop 3 by its worker thread).
#pragma once

#include "Main/DeviceInfo.h"

#include <functional>
#include <string>

DEVICE_INFO_PTR MakeDevice(const std::string& mac, const std::string& ip, const std::string& type,
                           const std::string& detailType = std::string(), int ipVersion = 4);

// Runs Qt's event loop (and with it loop 1) until pred holds or timeoutMs has passed.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 20000);

// Returns once every task posted to loop 3 so far has run and every task those posted to
// loop 1 has run too.
bool DrainLoops(int timeoutMs = 30000);

// The directory of the SDK stand-ins and the program's data.
std::string ProgramDir();

struct Fleet;
// Writes the fleet file, points the SDK stand-in at it and initialises the SDK again (which ends
// every search and login of the previous fleet).
bool StartSdkWithFleet(const Fleet& fleet);
