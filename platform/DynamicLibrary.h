// Loading shared libraries and looking up their symbols.
#pragma once

#include "platform/WinTypes.h"

#include <string>

HMODULE LoadLibraryExA(const char* name, HANDLE reserved, DWORD flags);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
// Why the last load or lookup on this thread failed, or empty when none has since the last
// call; reading clears it.
std::string TakeDynamicLibraryError();
