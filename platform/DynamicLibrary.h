// Loading shared libraries and looking up their symbols.
#pragma once

#include "platform/WinTypes.h"

HMODULE LoadLibraryExA(const char* name, HANDLE reserved, DWORD flags);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
