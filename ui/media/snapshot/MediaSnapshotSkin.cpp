#include "MediaSnapshotSkin.h"
#include "MediaSnapshot.h"


#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace mediasnap {
namespace {

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A round button with a glyph: 0 close (a cross), 1 snapshot (a camera), 2 property (a gear).
QImage Button(int glyph, QColor fill)
{
    QImage image = Canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.5, 0.5, 19, 19));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    if (glyph == 0) {
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        p.drawLine(QPointF(14, 6), QPointF(6, 14));
    } else if (glyph == 1) {
        p.drawRoundedRect(QRectF(4, 7, 12, 8), 1.5, 1.5);
        p.drawEllipse(QPointF(10, 11), 2.2, 2.2);
    } else {
        p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(10, 10);
            p.rotate(45 * i);
            p.drawLine(QPointF(0, -7), QPointF(0, 7));
            p.restore();
        }
    }
    return image;
}

QImage Logo()
{
    QImage image = Canvas(64, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 160, 178), 3));
    p.drawRoundedRect(QRectF(6, 6, 40, 28), 4, 4);
    p.setBrush(QColor(150, 160, 178));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(46, 14), QPointF(60, 6), QPointF(60, 34), QPointF(46, 26)}));
    return image;
}

QImage Camera()
{
    QImage image = Canvas(36, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(235, 238, 242));
    p.drawRoundedRect(QRectF(1, 5, 26, 14), 3, 3);
    p.setBrush(QColor(60, 70, 86));
    p.drawEllipse(QRectF(24, 7, 10, 10));
    return image;
}

QImage Marker(QColor colour)
{
    QImage image = Canvas(45, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 3, 41, 12), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(22.5, 9), 3, 3);
    return image;
}

QImage Figure()
{
    QImage image = Canvas(60, 160);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 64, 84));
    p.drawEllipse(QRectF(18, 2, 24, 24));
    QPainterPath body;
    body.addRoundedRect(QRectF(10, 28, 40, 62), 10, 10);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(13, 86, 14, 72), 6, 6);
    p.drawRoundedRect(QRectF(33, 86, 14, 72), 6, 6);
    return image;
}

void Save(const QDir& dir, const QString& name, const QImage& image) { image.save(dir.filePath(name)); }

} // namespace

QImage TestFrame(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    const int hue = (seed * 67) % 360;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QColor c = QColor::fromHsv((hue + x * 60 / width) % 360, 140 + y * 80 / height, 230 - y * 90 / height);
            line[x] = c.rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int x = 0; x < width; x += width / 16)
        p.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += height / 9)
        p.drawLine(0, y, width, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    const double r = height / 8.0;
    p.drawEllipse(QPointF(width * (0.25 + 0.1 * (seed % 5)), height * 0.35), r, r);
    return image;
}

const QString& SkinDir()
{
    static const QString s_path = [] {
        const QDir dir(MediaSnapshotSkinDir());
        Save(dir, "vw_logo.png", Logo());
        Save(dir, "vw_close.png", Button(0, QColor(90, 100, 118)));
        Save(dir, "vw_close_hot.png", Button(0, QColor(220, 60, 60)));
        Save(dir, "vw_snap.png", Button(1, QColor(90, 100, 118)));
        Save(dir, "vw_snap_hot.png", Button(1, QColor(70, 152, 237)));
        Save(dir, "vw_prop.png", Button(2, QColor(90, 100, 118)));
        Save(dir, "vw_prop_hot.png", Button(2, QColor(70, 152, 237)));
        Save(dir, "hs_camera.png", Camera());
        Save(dir, "hs_marker.png", Marker(QColor(235, 238, 242)));
        Save(dir, "hs_marker_active.png", Marker(QColor(220, 60, 60)));
        Save(dir, "sim_figure.png", Figure());
        for (int i = 0; i < 8; ++i)
            Save(dir, QString("thumb_%1.png").arg(i), TestFrame(160, 120, i + 3));
        return MediaSnapshotSkinDir();
    }();
    return s_path;
}

} // namespace mediasnap
