/*
 * Builds an icon file in memory: a 6-byte header, a 16-byte record for each image, then the
 * images' data in the same order. The bitmaps are encoded before the records are written, because
 * each record states its image's length and position.
 */
#include "IcoWriter.h"

namespace {

void Put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// BITMAPINFOHEADER, bottom-up BGRA rows, then the all-clear AND mask.
QByteArray Entry(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QByteArray out;
    Put32(out, 40);
    Put32(out, quint32(w));
    // The height counts colour rows and mask rows together, so a 32-pixel icon states 64.
    Put32(out, quint32(h * 2));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    // One bit for each pixel, padded to whole 32-bit words: 16 pixels take 4 bytes a row, 48 take
    // 8.
    const int maskRow = ((w + 31) / 32) * 4;
    out.append(QByteArray(maskRow * h, '\0'));
    return out;
}

}  // namespace

QByteArray IcoData(const QVector<QImage>& images)
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, int(images.size()));
    QVector<QByteArray> entries;
    for (const QImage& image : images)
        entries.append(Entry(image));
    // Data starts after the header and all records; with two images that is 6 + 32 = 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // The field is one byte, and the format reads 0 as 256.
        out.append(char(images[i].width() >= 256 ? 0 : images[i].width()));
        out.append(char(images[i].height() >= 256 ? 0 : images[i].height()));
        out.append(char(0));
        out.append(char(0));
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, quint32(entries[i].size()));
        Put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}
