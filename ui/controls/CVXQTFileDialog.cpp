/*
 * Lets the user pick a file or folder and hands the path back in the caller's wide-character
 * buffers. VXFileDialog turns its arguments into Qt strings, calls the installed chooser or,
 * without one, QtChooser, and copies the result out when it fits with its terminator. The last
 * chosen path is one value for the whole program, shared by file and folder calls, and is where
 * the next dialog starts.
 */
#include "ui/controls/CVXQTFileDialog.h"

#include "platform/DebugOutput.h"
#include "platform/ModulePath.h"
#include "ui/controls/ControlSupport.h"

#include <QFileDialog>
#include <QDebug>

namespace {

constexpr int kFolderOffset = 1040;
constexpr int kFolderSize = 1040;

QString& LastPath()
{
    static QString last;
    return last;
}

QString QtChooser(QWidget* parent, bool fileMode, bool save, const QString& start, const QString& filter)
{
    QFileDialog dialog(parent, QString(), QString(), QString());
    dialog.setDirectory(start);
    if (fileMode) {
        DebugOutputLine("%s %s", qPrintable(start), qPrintable(filter));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
        dialog.setNameFilter(filter);
    } else {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                          | QFileDialog::DontUseNativeDialog);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

VXFileChooser g_chooser = nullptr;

} // namespace

void SetVXFileChooser(VXFileChooser chooser) { g_chooser = chooser; }

int VXFileDialog(wchar_t* folderRecord, wchar_t* fileBuf, int fileBufLen, int fileMode, int, const wchar_t* mode,
                 int, unsigned, const wchar_t* filter, QWidget* parent)
{
    QString& last = LastPath();
    if (last.isEmpty())
        last = QString::fromStdString(ProgramDirectory());
    // A null mode counts as an open dialog.
    const bool save = mode && std::wstring(mode) == L"SaveMode";
    const QString nameFilter = QStringFromWide(filter);
    const QString chosen = (g_chooser ? g_chooser : QtChooser)(parent, fileMode != 0, save, last, nameFilter);
    if (chosen.isEmpty())
        return 0;
    // Kept before the length checks, so a path refused as too long is still where the next dialog
    // starts.
    last = chosen;
    // A path that does not fit is refused: a cut path would name another file.
    const int length = static_cast<int>(chosen.toStdWString().size());
    if (fileMode) {
        // The extra 1 is the terminator: a buffer of 260 takes a path of at most 259 characters.
        if (!fileBuf || length + 1 > fileBufLen)
            return 0;
        CopyQStringToWide(chosen, fileBuf, fileBufLen);
        return 1;
    }
    if (!folderRecord || length + 1 > kFolderSize)
        return 0;
    CopyQStringToWide(chosen, folderRecord + kFolderOffset, kFolderSize);
    return 1;
}
