// Drawings of the snapshot tool: each source file of this folder registers its own.
#pragma once

#include <QImage>

#include <functional>
#include <vector>

struct MediaSnapshotEntry {
    const char* szFile; // PNG file name, without the directory
    std::function<QImage()> fnDraw;
};

std::vector<MediaSnapshotEntry>& MediaSnapshots();

struct MediaSnapshotRegistration {
    MediaSnapshotRegistration(const char* szFile, std::function<QImage()> fnDraw)
    {
        MediaSnapshots().push_back({szFile, std::move(fnDraw)});
    }
};
