// Making and removing the entries of directories by name. Safe from any thread.
#pragma once

#include <string>

enum class MakeDirectoryResult {
    Made,
    Exists,  // something of that name was there already (not necessarily a directory)
    Failed,
};

// Makes one directory with mode (less the umask); its parent must exist.
MakeDirectoryResult MakeDirectory(const std::string& path, unsigned mode);
// Removes an empty directory; false when that failed.
bool RemoveDirectory(const std::string& path);
// Removes a name that is no directory (a link, not its target); false when that failed.
bool RemoveFile(const std::string& path);
