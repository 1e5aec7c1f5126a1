// Draws the skin images into a folder, or checks a folder drawn before:
//   kw_skingen <folder>            write every image
//   kw_skingen --verify <folder>   read every image back and check its size
#include "SkinCatalog.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMovie>

#include <cstdio>

namespace {

// Carries on after a failed image, so one run reports every failure, and returns 1 if there was
// any. Only a folder that cannot be created stops it at once.
int Write(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    for (const SkinImage& image : SkinCatalog()) {
        const QImage drawn = image.draw();
        // The size is tested first, so an image that differs from its catalogue entry is never
        // saved.
        if (drawn.size() != image.size || !drawn.save(folder + "/" + image.name, "png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(image.name));
            ++failures;
        }
    }
    for (const SkinFile& file : SkinFiles()) {
        QFile out(folder + "/" + file.name);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.encode()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.name));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// Decodes the first frame and compares its size; pixel content is not compared with a fresh
// drawing.
bool Check(const QString& path, QSize size, int frames)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size) {
        std::fprintf(stderr, "%s: unreadable or not %dx%d\n", qPrintable(path), size.width(), size.height());
        return false;
    }
    // Still images pass 1 here and skip the second opening through QMovie, which counts the
    // frames.
    if (frames > 1) {
        QMovie movie(path);
        if (!movie.isValid() || movie.frameCount() != frames) {
            std::fprintf(stderr, "%s: not an animation of %d frames\n", qPrintable(path), frames);
            return false;
        }
    }
    return true;
}

int Verify(const QString& folder)
{
    int failures = 0;
    for (const SkinImage& image : SkinCatalog())
        failures += Check(folder + "/" + image.name, image.size, 1) ? 0 : 1;
    for (const SkinFile& file : SkinFiles())
        failures += Check(folder + "/" + file.name, file.size, file.frames) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any drawing, since fonts and text need a running QGuiApplication.
    QGuiApplication app(argc, argv);
    // Taken from the application rather than argv, because Qt removes the options it handles
    // itself, and the counts below include the program name.
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--verify")
        return Verify(args[2]);
    if (args.size() == 2)
        return Write(args[1]);
    // Exit code 2 marks a wrong call, apart from the 1 that Write and Verify return for failed
    // images.
    std::fprintf(stderr, "usage: kw_skingen [--verify] <folder>\n");
    return 2;
}
