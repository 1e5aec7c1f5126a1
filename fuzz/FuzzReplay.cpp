// Replays the corpora without libFuzzer: every file under DIR/<target>/ is fed to that
// target's entry. Exits 0 when every file was read (a fault ends the process through the
// sanitizers), 1 when a directory has no registered target or nothing was read.
#include "FuzzTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int files = 0;
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto it = FuzzEntries().find(sub.toStdString());
        if (it == FuzzEntries().end()) {
            std::fprintf(stderr, "no fuzz target named %s\n", qPrintable(sub));
            return 1;
        }
        QDirIterator files_(root.filePath(sub), QDir::Files | QDir::Hidden);
        while (files_.hasNext()) {
            QFile f(files_.next());
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = f.readAll();
            std::fprintf(stderr, "%s: %s\n", qPrintable(sub), qPrintable(f.fileName()));
            it->second(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
            ++files;
        }
    }
    std::fprintf(stderr, "%d files replayed\n", files);
    return files > 0 ? 0 : 1;
}
