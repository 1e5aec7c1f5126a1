// The family test of the program being built: true when a device type or model text names a
// device of this program's family (ZELConfig: the word "ZEL"; QOMConfig: its four type codes).
// Defined by the variant library of each program.
#pragma once

#include <string>

bool IsFamilyDeviceType(const std::string& type);
