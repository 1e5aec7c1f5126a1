#include "platform/ModulePath.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    std::string path;
    if (!module) {
        char tmp[4096];
        ssize_t n = readlink("/proc/self/exe", tmp, sizeof(tmp) - 1);
        if (n <= 0) {
            buffer[0] = '\0';
            return 0;
        }
        path.assign(tmp, static_cast<size_t>(n));
    } else {
        struct link_map* map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) {
            buffer[0] = '\0';
            return 0;
        }
        path = map->l_name;
    }
    size_t n = path.size() < size - 1 ? path.size() : size - 1;
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}
