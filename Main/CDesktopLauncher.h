// Hands a file or a web address to the desktop's default application.
// Only checked input gets through: a manual file inside the program's Manual folder,
// or an http(s) address. No shell is involved. GUI thread only.
#pragma once

#include <QString>

class CDesktopLauncher {
public:
    // The manual's full path when fileName names an existing PDF directly inside
    // appDir + "/Manual/" (symbolic links resolved); empty otherwise.
    static QString CheckedManualPath(const QString& appDir, const QString& fileName);
    static bool OpenManual(const QString& appDir, const QString& fileName);

    // True for an absolute http or https address with a host and no user part.
    static bool IsWebAddress(const QString& address);
    static bool OpenWebAddress(const QString& address);
};
