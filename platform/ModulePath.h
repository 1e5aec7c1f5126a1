// The file name of a loaded module: the program itself for a null module.
#pragma once

#include "platform/WinTypes.h"

// Copies at most size - 1 characters and a terminator; returns the number of
// characters copied, 0 on failure.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
