#include "persist/AtomicFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace kwpersist {

bool MakeParentDirs(const std::string& path)
{
    size_t pos = path.find_last_of('/');
    if (pos == std::string::npos || pos == 0)
        return true;
    const std::string dir = path.substr(0, pos);
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            const std::string part = dir.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

SaveFileResult WriteFileAtomically(const std::string& path, const std::string& data)
{
    if (!MakeParentDirs(ResolveSavePath(path)))
        return SaveFileResult::Failed;
    return SaveFileAtomically(path, data);
}

}  // namespace kwpersist
