// A small GIF89a writer for looping animations of palette images.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

class CGifWriter {
public:
    // palette: at most 256 colours; index 0 is written as the transparent colour.
    CGifWriter(int width, int height, const QVector<QColor>& palette, int delayCentiseconds);

    // Adds a frame; every pixel is mapped to its nearest palette entry, pixels
    // with alpha below 64 to the transparent index 0.
    void AddFrame(const QImage& frame);
    bool Save(const QString& path) const;
    QByteArray Data() const;

private:
    QByteArray Indices(const QImage& frame) const;

    int m_width;
    int m_height;
    QVector<QColor> m_palette;
    int m_delay;
    int m_bits;
    QVector<QByteArray> m_frames;
};
