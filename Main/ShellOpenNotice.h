// The message the shell's open shows when the desktop could not open a web page or a file.
// Installed once by start-up. GUI thread only.
#pragma once

#include "platform/ShellOpen.h"

// The translated message for what could not be opened and why, the target on its own line.
std::wstring ShellOpenFailureText(const QString& target, bool webPage, ShellOpenFailure why);
// Shows ShellOpenFailureText in a message box titled "Attention" whenever an open fails.
void InstallShellOpenNotice();
