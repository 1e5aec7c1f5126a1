// Registers the running program as the opener of a file extension, in the
// freedesktop form: a MIME type package and a desktop entry under
// $XDG_DATA_HOME (fallback ~/.local/share) and the per-user default in
// $XDG_CONFIG_HOME/mimeapps.list. GUI thread.
#pragma once

#include <string>

// 1 when any file was changed, else 0. The extension (with or without its
// leading dot) must be letters and digits only; any other gives 0 and writes nothing.
// With notify set and a change made, the desktop and MIME databases are rebuilt.
int RegisterFileType(const wchar_t* extension, const wchar_t* iconPath, int notify);
// 1 when the MIME type, the desktop entry's command and the per-user default all match.
int IsFileTypeRegistered(const wchar_t* extension);

namespace kwpersist {

// What the association is made of, for a program path and an extension.
struct FileTypeNames {
    std::string progId;       // program file name without blanks + ".Files"
    std::string mimeType;     // "application/x-<progid>-<ext>", lower case
    std::string desktopFile;  // "<progid>.desktop"
    std::string execLine;     // quoted program path + " %f"
};

// False when the extension is not letters and digits.
bool MakeFileTypeNames(const std::string& programPath, const std::string& extension, FileTypeNames& out);
// The desktop entry's Exec value for a program path, quoted as the entry format asks.
std::string DesktopExecQuote(const std::string& programPath);

}  // namespace kwpersist
