#include "ui/controls/CornerStretch.h"

#include <QPainter>

namespace vxctl {

QPixmap StretchKeepCorners(const QPixmap& source, int W, int H)
{
    if (source.isNull() || W <= 0 || H <= 0)
        return QPixmap();
    const int w = source.width();
    const int h = source.height();
    const int hw = w / 2;
    const int hh = h / 2;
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

} // namespace vxctl
