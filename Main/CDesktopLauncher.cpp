#include "Main/CDesktopLauncher.h"

#include "platform/ShellOpen.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString CDesktopLauncher::CheckedManualPath(const QString& appDir, const QString& fileName)
{
    if (appDir.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return QString();
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QString();

    const QString manualDir = QFileInfo(appDir + QLatin1String("/Manual")).canonicalFilePath();
    if (manualDir.isEmpty())
        return QString();
    const QFileInfo file(manualDir + QLatin1Char('/') + fileName);
    const QString resolved = file.canonicalFilePath();
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
        return QString();
    if (QFileInfo(resolved).absolutePath() != manualDir)
        return QString();
    return resolved;
}

bool CDesktopLauncher::OpenManual(const QString& appDir, const QString& fileName)
{
    const QString path = CheckedManualPath(appDir, fileName);
    if (path.isEmpty()) {
        qWarning() << "manual not opened, no such file in the Manual folder:" << fileName;
        return false;
    }
    return ShellOpenUrl(QUrl::fromLocalFile(path));
}

bool CDesktopLauncher::IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool CDesktopLauncher::OpenWebAddress(const QString& address)
{
    if (!IsWebAddress(address)) {
        qWarning() << "not a web address, not opened:" << address;
        return false;
    }
    return ShellOpenUrl(QUrl(address, QUrl::StrictMode));
}
