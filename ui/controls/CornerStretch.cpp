/*
 * Builds pictures at a control's size in two ways: by placing the four quarters of the source and
 * repeating its middle row and column pixel by pixel, or by passing clamped margins to Qt's border
 * drawing. BorderImageOfSize wraps the second way, painting into a fresh transparent pixmap.
 */
#include "ui/controls/CornerStretch.h"

#include <QMargins>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace vxctl {

QPixmap StretchKeepCorners(const QPixmap& source, int W, int H)
{
    if (source.isNull() || W <= 0 || H <= 0)
        return QPixmap();
    const int w = source.width();
    const int h = source.height();
    const int hw = w / 2;
    const int hh = h / 2;
    // Left edge of the right-hand quarters, which are w - hw wide: a source 5 wide stretched to 20
    // gives hw = 2 and right = 17, so they fill 17 to 19.
    const int right = W - w + hw;
    const int bottom = H - h + hh;

    QPixmap out(W, H);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, source, 0, 0, hw, hh);
    p.drawPixmap(right, 0, source, hw, 0, w - hw, hh);
    p.drawPixmap(0, bottom, source, 0, hh, hw, h - hh);
    p.drawPixmap(right, bottom, source, hw, hh, w - hw, h - hh);
    for (int x = hw; x <= right; ++x)
        p.drawPixmap(x, 0, source, hw, 0, 1, hh);
    for (int x = hw; x < right; ++x)
        p.drawPixmap(x, bottom, source, hw, hh, 1, h - hh);
    for (int y = hh; y < bottom; ++y)
        p.drawPixmap(0, y, source, 0, hh, hw, 1);
    for (int y = hh; y < bottom; ++y)
        p.drawPixmap(right, y, source, hw, hh, w - hw, 1);
    if (right > hw && bottom > hh)
        p.fillRect(QRect(QPoint(hw, hh), QPoint(right - 1, bottom - 1)), QBrush(source.copy(hw, hh, 1, 1)));
    return out;
}

void DrawBorderImage(QPainter& painter, const QRect& target, const QPixmap& source, int margin)
{
    if (source.isNull() || target.isEmpty())
        return;
    // Leaves at least one middle pixel of the source to stretch: width 8 with margin 4 gives
    // min(4, 7 / 2) = 3. Half the target is the upper bound, so opposite bands don't overlap.
    const int mx = std::clamp(std::min(margin, (source.width() - 1) / 2), 0, target.width() / 2);
    const int my = std::clamp(std::min(margin, (source.height() - 1) / 2), 0, target.height() / 2);
    const QMargins margins(mx, my, mx, my);
    qDrawBorderPixmap(&painter, target, margins, source, source.rect(), margins);
}

QPixmap BorderImageOfSize(const QPixmap& source, int width, int height, int margin)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    QPixmap out(width, height);
    out.fill(Qt::transparent);
    QPainter p(&out);
    DrawBorderImage(p, out.rect(), source, margin);
    return out;
}

} // namespace vxctl
