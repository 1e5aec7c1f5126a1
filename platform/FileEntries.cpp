/*
 * Wraps mkdir, rmdir and unlink, turning their results into an enum or a bool.
 */
#include "platform/FileEntries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

MakeDirectoryResult MakeDirectory(const std::string& path, unsigned mode)
{
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0)
        return MakeDirectoryResult::Made;
    // errno is read directly after the failed mkdir, before another call can change it.
    return errno == EEXIST ? MakeDirectoryResult::Exists : MakeDirectoryResult::Failed;
}

bool RemoveDirectory(const std::string& path)
{
    return ::rmdir(path.c_str()) == 0;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}
