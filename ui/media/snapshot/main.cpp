// Writes every registered drawing (or the named ones) as PNG files into a directory.
#include "MediaSnapshot.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "ui/VXFramework.h"

#include <cstdio>
#include <cstring>

std::vector<MediaSnapshotEntry>& MediaSnapshots()
{
    static std::vector<MediaSnapshotEntry> entries;
    return entries;
}

const QString& MediaSnapshotSkinDir()
{
    static QTemporaryDir s_dir;
    static const QString s_path = [] {
        const QString path = QDir(s_dir.path()).absolutePath() + QLatin1Char('/');
        SetVXSkinPath(path.toStdWString().c_str());
        return path;
    }();
    return s_path;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [NAME ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    int failed = 0;
    for (const auto& entry : MediaSnapshots()) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc && !wanted; ++i)
            wanted = std::strcmp(argv[i], entry.szFile) == 0;
        if (!wanted)
            continue;
        const QImage image = entry.fnDraw();
        const QString path = dir + QLatin1Char('/') + QString::fromLatin1(entry.szFile);
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "could not draw %s\n", entry.szFile);
            ++failed;
        } else {
            std::printf("%s\n", path.toLocal8Bit().constData());
        }
    }
    return failed == 0 ? 0 : 1;
}
