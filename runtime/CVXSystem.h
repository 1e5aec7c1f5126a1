// Stateless system helpers: sleep, opening documents and addresses, loading
// libraries, the module directory, bounded formatting and copying. Any thread.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

namespace VX_SOFT_BASE {

class CVXSystem {
public:
    virtual ~CVXSystem() = default;

    static void Sleep(DWORD milliseconds);
    // Opens an "http://" or "https://" address, or a local file, with the
    // desktop's associated program. No command line is ever built from it.
    static int ShellOpen(const char* file);
    // Null unless the name ends in ".dll" (exact case).
    static HMODULE LoadDll(const char* name);
    static FARPROC GetProcAddress(HMODULE module, const char* name);
    static int FreeLibrary(HMODULE module);
    // The module's directory with its trailing separator; empty without one.
    static void GetModuleDirectory(HMODULE module, char* buffer, int size);
    // Formats into a buffer of size bytes, always terminated; the length written.
    static int Format(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static void* MemSet(void* dst, int value, size_t count);
    static void* MemCopy(void* dst, const void* src, size_t count);
    // Copies at most size - 1 characters and a terminator.
    static char* CopyString(char* dst, size_t size, const char* src);
    static size_t StringLength(const char* text);
    static int CompareString(const char* a, const char* b);
};

} // namespace VX_SOFT_BASE
