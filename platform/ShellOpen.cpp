/*
 * Passes a URL to the first opener available: an installed replacement, then xdg-open, then Qt's
 * desktop services. The first and last answer at once, while xdg-open runs as a child process
 * whose exit is handled later by signal, so its result needs a running event loop. Failures on
 * these three routes go through Tell, which picks the installed notice or the debug output. The
 * notice and the replacement are function-local statics without a lock.
 */
#include "platform/ShellOpen.h"

#include "platform/DebugOutput.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

ShellOpenFailureNotice& Notice()
{
    static ShellOpenFailureNotice notice;
    return notice;
}

ShellOpener& Opener()
{
    static ShellOpener opener;
    return opener;
}

void Tell(const QString& target, bool webPage, ShellOpenFailure why)
{
    if (Notice())
        Notice()(target, webPage, why);
    else
        DebugOutputLine("the desktop could not open %s", target.toUtf8().constData());
}

// xdg-open's exit codes: 2 the file does not exist, 3 no tool for it, 4 the tool failed.
ShellOpenFailure FailureOfExitCode(int code)
{
    if (code == 2)
        return ShellOpenFailure::Missing;
    if (code == 3)
        return ShellOpenFailure::NoApplication;
    return ShellOpenFailure::Failed;
}

bool OpenWithXdgOpen(const QString& program, const QUrl& url, const QString& target, bool webPage)
{
    // The process has no parent and must outlive this call, so it deletes itself in whichever
    // handler below ends its run.
    auto* process = new QProcess();
    process->setProgram(program);
    // A local file is passed as a plain path, other addresses in percent-encoded form. The
    // argument list goes to the program directly, so spaces and quotes need no escaping.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, target, webPage](int code, QProcess::ExitStatus status) {
                         // The exit code has meaning only after a normal exit; a crashed process
                         // is reported as Failed whatever its code.
                         if (status != QProcess::NormalExit || code != 0)
                             Tell(target, webPage,
                                  status == QProcess::NormalExit ? FailureOfExitCode(code) : ShellOpenFailure::Failed);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, target, webPage](QProcess::ProcessError e) {
        // Only FailedToStart comes without a finished signal. A crash emits both, so handling it
        // here too would give the notice twice.
        if (e != QProcess::FailedToStart)
            return;
        Tell(target, webPage, ShellOpenFailure::NoApplication);
        process->deleteLater();
    });
    process->start();
    // True means only that the start was requested; the outcome reaches the user through the
    // handlers.
    return true;
}

} // namespace

bool ShellOpenUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    // Whatever is not a local file counts as a web page, including schemes such as mailto.
    const bool webPage = !url.isLocalFile();
    const QString target = webPage ? url.toString() : url.toLocalFile();
    if (Opener()) {
        // An installed opener has the last word: when it declines, the desktop is not tried.
        if (Opener()(url))
            return true;
        Tell(target, webPage, ShellOpenFailure::NoApplication);
        return false;
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return OpenWithXdgOpen(xdgOpen, url, target, webPage);
    if (QDesktopServices::openUrl(url))
        return true;
    Tell(target, webPage, ShellOpenFailure::NoApplication);
    return false;
}

ShellOpenFailureNotice SetShellOpenFailureNotice(ShellOpenFailureNotice notice)
{
    ShellOpenFailureNotice previous = std::move(Notice());
    Notice() = std::move(notice);
    return previous;
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    ShellOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}
