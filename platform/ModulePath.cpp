/*
 * Finds the program's path through /proc and a loaded module's path through the dynamic linker's
 * link map, and copies either into a caller's buffer.
 */
#include "platform/ModulePath.h"

#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>

std::string ProgramFilePath()
{
    char buffer[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    // readlink adds no terminator, so the string is built from the returned length.
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string ProgramDirectory()
{
    const std::string path = ProgramFilePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/opt/app/prog" gives "/opt/app"; for "/prog" the slash is at 0 and cutting there would
    // leave nothing.
    return slash == 0 ? "/" : path.substr(0, slash);
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    std::string path;
    if (!module) {
        path = ProgramFilePath();
        if (path.empty()) {
            buffer[0] = '\0';
            return 0;
        }
    } else {
        struct link_map* map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) {
            buffer[0] = '\0';
            return 0;
        }
        path = map->l_name;
    }
    // size is at least 1 here, so size - 1 cannot wrap. With size 5, "/usr/bin" is cut to "/usr"
    // and 4 is returned.
    size_t n = path.size() < size - 1 ? path.size() : size - 1;
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}
