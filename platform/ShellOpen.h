// The shell's open: hands a web address or a local file to the desktop's default application,
// as the shell's open did on the system the programs came from. When the desktop cannot open
// it, the shell tells the user what could not be opened and why, through the failure notice
// the program installs at start-up (without one, a line goes to the debugger output).
// With xdg-open on the PATH it is started with the address as its one argument and its exit
// code is the answer; otherwise Qt's desktop services are asked. Nothing here starts a shell.
// GUI thread only.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

enum class ShellOpenFailure {
    NoApplication,  // no browser or no application for this kind of file is set up
    Missing,        // the file does not exist
    Failed,         // the application was found but could not open it
};

// What the desktop could not open (the address, or the file's path), whether it is a web
// page, and why.
using ShellOpenFailureNotice = std::function<void(const QString& target, bool webPage, ShellOpenFailure why)>;
// Replaces the desktop's open (tests): true when it was taken.
using ShellOpener = std::function<bool(const QUrl& url)>;

// False when the open failed at once (the notice has then been given); a failure reported
// later by xdg-open gives the notice when it ends.
bool ShellOpenUrl(const QUrl& url);
// Each returns the previous one; an empty one restores the default.
ShellOpenFailureNotice SetShellOpenFailureNotice(ShellOpenFailureNotice notice);
ShellOpener SetShellOpener(ShellOpener opener);
