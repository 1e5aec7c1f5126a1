#include "SnapshotSkin.h"
#include "MediaSnapshot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace snapshotskin {
namespace {

void Save(const QString& dir, const char* name, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void Triangle(QPainter& p, bool left, const QColor& colour)
{
    QPainterPath path;
    if (left) {
        path.moveTo(10, 2);
        path.lineTo(3, 7);
        path.lineTo(10, 12);
    } else {
        path.moveTo(4, 2);
        path.lineTo(11, 7);
        path.lineTo(4, 12);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}

QString MakeAll()
{
    QString d = MediaSnapshotSkinDir();
    d.chop(1);
    Save(d, "panel_bg", 8, 8, [](QPainter& p) { p.fillRect(0, 0, 8, 8, QColor(36, 40, 46)); });
    Save(d, "logo", 16, 16, [](QPainter& p) {
        p.setBrush(QColor(56, 182, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
    });
    Save(d, "back_off", 14, 14, [](QPainter& p) { Triangle(p, true, QColor(90, 90, 90)); });
    Save(d, "back_on", 14, 14, [](QPainter& p) { Triangle(p, true, QColor(255, 255, 255)); });
    Save(d, "fwd_off", 14, 14, [](QPainter& p) { Triangle(p, false, QColor(90, 90, 90)); });
    Save(d, "fwd_on", 14, 14, [](QPainter& p) { Triangle(p, false, QColor(255, 255, 255)); });
    const auto button = [](const char* text) {
        return [text](QPainter& p) {
            p.fillRect(0, 0, 20, 16, QColor(70, 76, 86));
            p.setPen(Qt::white);
            p.drawText(QRect(0, 0, 20, 16), Qt::AlignCenter, QString::fromUtf8(text));
        };
    };
    Save(d, "row_up", 20, 16, button("\xe2\x96\xb2"));
    Save(d, "row_down", 20, 16, button("\xe2\x96\xbc"));
    Save(d, "zoom_in", 20, 16, button("-"));
    Save(d, "zoom_out", 20, 16, button("+"));
    // Slider sprite: groove before and after the handle, then four handle states.
    Save(d, "slider", 150, 28, [](QPainter& p) {
        p.fillRect(0, 0, 150, 6, QColor(56, 182, 255));
        p.fillRect(0, 6, 150, 6, QColor(110, 116, 126));
        const QColor handles[4] = {QColor(230, 230, 230), Qt::white, QColor(200, 230, 255), QColor(120, 120, 120)};
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 12, 12, 12, 16, handles[i]);
    });
    const auto marker = [](bool vertical, const QColor& colour) {
        return [vertical, colour](QPainter& p) {
            p.setBrush(colour);
            p.setPen(QPen(Qt::black, 1));
            if (vertical)
                p.drawRoundedRect(QRectF(2, 14, 14, 17), 3, 3);
            else
                p.drawRoundedRect(QRectF(14, 2, 17, 14), 3, 3);
        };
    };
    Save(d, "marker_v", 18, 45, marker(true, QColor(255, 200, 60)));
    Save(d, "marker_v_focus", 18, 45, marker(true, QColor(255, 240, 160)));
    Save(d, "marker_h", 45, 18, marker(false, QColor(255, 200, 60)));
    Save(d, "marker_h_focus", 45, 18, marker(false, QColor(255, 240, 160)));
    Save(d, "figure", 40, 238, [](QPainter& p) {
        p.setBrush(QColor(230, 230, 230));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(12, 0, 16, 16));
        p.drawRoundedRect(QRectF(10, 18, 20, 110), 6, 6);
        p.drawRect(QRectF(11, 128, 7, 110));
        p.drawRect(QRectF(22, 128, 7, 110));
    });
    Save(d, "camera", 30, 16, [](QPainter& p) {
        p.setBrush(QColor(40, 40, 40));
        p.setPen(QPen(Qt::white, 1));
        p.drawRoundedRect(QRectF(1, 2, 22, 12), 3, 3);
        p.drawRect(QRectF(23, 5, 6, 6));
    });
    Save(d, "spin_bg", 60, 24, [](QPainter& p) {
        p.setBrush(QColor(250, 250, 250));
        p.setPen(QPen(QColor(120, 130, 140), 1));
        p.drawRoundedRect(QRectF(0.5, 0.5, 59, 23), 4, 4);
    });
    const auto arrow = [](bool up) {
        return [up](QPainter& p) {
            p.fillRect(0, 0, 21, 12, QColor(56, 182, 255));
            QPainterPath path;
            path.moveTo(6, up ? 9 : 3);
            path.lineTo(10.5, up ? 3 : 9);
            path.lineTo(15, up ? 9 : 3);
            path.closeSubpath();
            p.fillPath(path, Qt::white);
        };
    };
    Save(d, "spin_up", 21, 12, arrow(true));
    Save(d, "spin_down", 21, 12, arrow(false));
    return d;
}

} // namespace

std::wstring Name(const char* szName)
{
    static const QString dir = MakeAll();
    Q_UNUSED(dir);
    return (QLatin1String(szName) + QStringLiteral(".png")).toStdWString();
}

} // namespace snapshotskin
