// Writing a file so that the old one survives until the new one is complete.
#pragma once

#include <string>

namespace kwpersist {

// Creates the parent directories of path that are missing.
bool MakeParentDirs(const std::string& path);
// A new empty temporary file beside path (same directory); empty on failure.
std::string MakeTempBeside(const std::string& path);
// Moves tmp over path (after syncing it); removes tmp on failure.
bool ReplaceWithTemp(const std::string& tmp, const std::string& path);
// Writes data to a temporary file beside path, then renames it over path.
bool WriteFileAtomically(const std::string& path, const std::string& data);

}  // namespace kwpersist
