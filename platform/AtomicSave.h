// Saving a file so that the old one stays whole until the new one is complete.
// Every file the programs and the SDK stand-in write goes through SaveFileAtomically:
// - the new content goes to an anonymous temporary in the target's directory, which is
//   linked into place only when complete, so a kill leaves the old file and no temporary
//   (where the file system has no anonymous temporaries, a named one is used, and stale
//   ones of dead processes are removed by the next save beside them);
// - a symbolic link is followed and its target replaced; the link stays;
// - an existing file keeps its mode; a new one gets 0666 less the umask;
// - a read-only file is not replaced;
// - a full disk or a file-size limit fails the save (SIGXFSZ is ignored) and keeps the old file.
// Safe from any thread; saves of the same path from two threads end with one of them whole.
#pragma once

#include <functional>
#include <string>

enum class SaveFileResult {
    Ok,
    ReadOnly,  // the file exists and may not be written: left as it is
    Failed,    // anything else: the old file, if any, is left as it is
};

// Writes the new content through fd (open for writing, at offset 0); fdPath names the same
// file for writers that open it by name. Returns false when writing failed.
using SaveFileWriter = std::function<bool(int fd, const std::string& fdPath)>;

SaveFileResult SaveFileAtomically(const std::string& path, const SaveFileWriter& write);
SaveFileResult SaveFileAtomically(const std::string& path, const std::string& data);

// The file a path names after following symbolic links (the path itself when it is none);
// the result may not exist yet. Empty when the links loop.
std::string ResolveSavePath(const std::string& path);
