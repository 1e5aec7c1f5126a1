// The family test of the program being built (its variant library decides).
#pragma once

#include "runtime/DeviceType.h"
