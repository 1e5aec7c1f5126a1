// The QOMConfig family test.
#pragma once

#include <string>

// 1 when the upper-cased text contains "ZUM", "ZIV", "ZOR" or "VOQ", else 0.
int IsQOMDeviceType(std::string type);
