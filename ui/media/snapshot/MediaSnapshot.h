// Drawings of the snapshot tool: each source file of this folder registers its own.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

struct MediaSnapshotEntry {
    const char* szFile; // PNG file name, without the directory
    std::function<QImage()> fnDraw;
};

std::vector<MediaSnapshotEntry>& MediaSnapshots();

// The one directory the drawings' fixture skin images are written to, ending in '/';
// the framework's skin path points there for the whole run.
const QString& MediaSnapshotSkinDir();

struct MediaSnapshotRegistration {
    MediaSnapshotRegistration(const char* szFile, std::function<QImage()> fnDraw)
    {
        MediaSnapshots().push_back({szFile, std::move(fnDraw)});
    }
};
