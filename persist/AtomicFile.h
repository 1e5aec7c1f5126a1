// Writing a file so that the old one survives until the new one is complete.
#pragma once

#include "platform/AtomicSave.h"

#include <string>

namespace kwpersist {

// Creates the parent directories of path that are missing.
bool MakeParentDirs(const std::string& path);
// Creates the missing parent directories, then saves data through SaveFileAtomically.
SaveFileResult WriteFileAtomically(const std::string& path, const std::string& data);

}  // namespace kwpersist
