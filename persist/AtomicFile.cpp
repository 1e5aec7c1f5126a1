/*
 * Saves a file in two steps: the directories above the resolved target are made first, then the
 * data goes to the atomic save.
 */
#include "persist/AtomicFile.h"

#include "platform/FileEntries.h"

#include <filesystem>
#include <system_error>

namespace kwpersist {

bool MakeParentDirs(const std::string& path)
{
    size_t pos = path.find_last_of('/');
    if (pos == std::string::npos || pos == 0)
        return true;
    const std::string dir = path.substr(0, pos);
    for (size_t i = 1; i <= dir.size(); ++i) {
        // Each prefix ending before a slash is made in turn, outermost first: "a/b/c.xml" makes
        // "a", then "a/b".
        if (i == dir.size() || dir[i] == '/') {
            const std::string part = dir.substr(0, i);
            if (MakeDirectory(part, 0755) == MakeDirectoryResult::Failed)
                return false;
        }
    }
    std::error_code ec;
    // The final check decides the result, since a name that exists may be something other than a
    // directory.
    return std::filesystem::is_directory(dir, ec);
}

SaveFileResult WriteFileAtomically(const std::string& path, const std::string& data)
{
    if (!MakeParentDirs(ResolveSavePath(path)))
        return SaveFileResult::Failed;
    return SaveFileAtomically(path, data);
}

}  // namespace kwpersist
