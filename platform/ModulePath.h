// The program's own path and the file name of a loaded module.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// The running program's full path (symbolic links resolved); empty when it cannot be read.
std::string ProgramFilePath();
// The folder of ProgramFilePath(), without a trailing "/" ("/" for the root); "." when the
// path cannot be read.
std::string ProgramDirectory();

// Copies at most size - 1 characters and a terminator; returns the number of
// characters copied, 0 on failure. A null module is the program itself.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
