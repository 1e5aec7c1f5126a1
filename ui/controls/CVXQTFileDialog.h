// The framework's modal file dialog: choose a file to open or save, or a folder; remembers the
// last place chosen for the life of the program. GUI thread only.
#pragma once

#include <QString>

class QWidget;

class CVXQTFileDialog
{
public:
    CVXQTFileDialog() = default;
    ~CVXQTFileDialog() = default;
};

// folderRecord: 2080 wide characters, the chosen folder is written from 1040 on (folder mode).
// fileBuf/fileBufLen: the chosen file in file mode. mode "SaveMode" makes a save dialog.
// Returns 1 when a path was chosen and delivered, 0 otherwise.
int VXFileDialog(wchar_t* folderRecord, wchar_t* fileBuf, int fileBufLen, int fileMode, int, const wchar_t* mode,
                 int, unsigned, const wchar_t* filter, QWidget* parent);

// Seam for tests: replaces the modal Qt dialog by a function returning the chosen path
// (empty: cancelled). Null restores the Qt dialog.
using VXFileChooser = QString (*)(QWidget* parent, bool fileMode, bool save, const QString& start,
                                  const QString& filter);
void SetVXFileChooser(VXFileChooser chooser);
