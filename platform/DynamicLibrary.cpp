/*
 * Maps the library calls onto dlopen, dlsym and dlclose; the second and third load arguments are
 * ignored.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

HMODULE LoadLibraryExA(const char* name, HANDLE, DWORD)
{
    if (!name)
        return nullptr;
    // RTLD_NOW makes a library with unresolved functions fail here, not at a later call.
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (!module || !name)
        return nullptr;
    return dlsym(module, name);
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module)
        return FALSE;
    return dlclose(module) == 0 ? TRUE : FALSE;
}

std::string TakeDynamicLibraryError()
{
    const char* e = dlerror();
    return e ? e : std::string();
}
