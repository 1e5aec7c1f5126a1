#include "persist/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

std::string MakeTempBeside(const std::string& path)
{
    std::string templ = path + ".tmpXXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0)
        return std::string();
    close(fd);
    return std::string(buf.data());
}

bool ReplaceWithTemp(const std::string& tmp, const std::string& path)
{
    int fd = open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0)
        close(fd);
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (ok && stat(path.c_str(), &st) == 0)
        chmod(tmp.c_str(), st.st_mode & 07777);
    else if (ok)
        chmod(tmp.c_str(), 0644);
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    unlink(tmp.c_str());
    return false;
}

bool WriteFileAtomically(const std::string& path, const std::string& data)
{
    if (!MakeParentDirs(path))
        return false;
    const std::string tmp = MakeTempBeside(path);
    if (tmp.empty())
        return false;
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) {
        ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
        ok = (std::fclose(f) == 0) && ok;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    return ReplaceWithTemp(tmp, path);
}

}  // namespace kwpersist
