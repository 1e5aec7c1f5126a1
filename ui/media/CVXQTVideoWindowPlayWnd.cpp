/*
 * Shows one video picture and zooms it in two independent ways. WheelZoom and ZoomToRect enlarge
 * the widget itself beyond m_fitted, the box that Fit computes from the allotted area, and
 * CoverFitted keeps that box covered. FrameWheelZoom and dragging change m_zoom instead, the part
 * of the frame that paintEvent stretches over the widget. Frames are copied in by RenderFrame and
 * are painted once SetVideo has switched the video on. Mouse and wheel events are handled here and
 * then ignored, so that Qt offers them to the parent widgets too.
 */
#include "ui/media/CVXQTVideoWindowPlayWnd.h"

#include "ui/VXFramework.h"
#include "ui/media/CVXQTVideoWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFrameWheelStep = 20;
constexpr int kMinZoomSide = 10;

} // namespace

CVXQTVideoWindowPlayWnd::CVXQTVideoWindowPlayWnd(int left, int top, int right, int bottom, int propWidth,
                                                 int propHeight)
    : m_allotted{left, top, right, bottom}, m_nPropWidth(propWidth), m_nPropHeight(propHeight),
      m_fitted{left, top, right, bottom}
{
    m_nFrameWidth = width();
    m_nFrameHeight = height();
    m_zoom = rect();
    setMouseTracking(true);
}

// Centres a box of proportion pw : ph inside a. divideFirst selects the rounding: a width of 405
// at 16 : 9 gives a height of 225 when dividing first and 227 when multiplying first. On the
// fitted axis the far edge is the near edge plus the size; the other axis keeps the edges of a.
CVXQTVideoWindowPlayWnd::Box CVXQTVideoWindowPlayWnd::Fit(const Box& a, int pw, int ph, bool divideFirst)
{
    // A proportion with a side of zero (or less) means none.
    if (pw <= 0 || ph <= 0)
        return a;
    Box f;
    const int w0 = a.right - a.left + 1;
    const int h0 = a.bottom - a.top + 1;
    const int h = divideFirst ? w0 / pw * ph : w0 * ph / pw;
    // The height is the limit here: 400 by 180 at 16 : 9 would need a height of 225, so the width
    // becomes 320, from left 40 to right 360.
    if (h0 < h) {
        const int w = divideFirst ? h0 / ph * pw : h0 * pw / ph;
        f.left = a.left + (a.right - a.left - w + 1) / 2;
        f.right = f.left + w;
        f.top = a.top;
        f.bottom = a.bottom;
    } else {
        f.top = a.top + (a.bottom - a.top - h + 1) / 2;
        f.bottom = f.top + h;
        f.left = a.left;
        f.right = a.right;
    }
    return f;
}

// Expects the pane two levels below the window, with a frame widget between them. Otherwise the
// result is null, which callers must handle.
CVXQTVideoWindow* CVXQTVideoWindowPlayWnd::Owner() const
{
    QWidget* frame = parentWidget();
    return frame ? qobject_cast<CVXQTVideoWindow*>(frame->parentWidget()) : nullptr;
}

// The width is right - left, so the widget's right() is one less than b.right. Comparisons with
// m_fitted.right - 1 elsewhere rest on this.
void CVXQTVideoWindowPlayWnd::SetGeometryFromBox(const Box& b)
{
    setGeometry(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

int CVXQTVideoWindowPlayWnd::Create(const wchar_t* title, QWidget* parent, int id)
{
    m_fitted = Fit(m_allotted, m_nPropWidth, m_nPropHeight, true);
    setWindowTitle(QStringFromWide(title));
    setParent(parent);
    SetGeometryFromBox(m_fitted);
    m_nId = id;
    return 1;
}

// Moves r, without resizing it, until it covers the fitted box; r must be at least that large.
// With a box from 0 to 400, an r 600 wide at left -300 ends at 299 and is moved to end at 399,
// which puts its left at -200.
QRect CVXQTVideoWindowPlayWnd::CoverFitted(QRect r) const
{
    if (m_fitted.left < r.left())
        r.moveLeft(m_fitted.left);
    if (r.right() < m_fitted.right - 1)
        r.moveRight(m_fitted.right - 1);
    if (m_fitted.top < r.top())
        r.moveTop(m_fitted.top);
    if (r.bottom() < m_fitted.bottom - 1)
        r.moveBottom(m_fitted.bottom - 1);
    return r;
}

void CVXQTVideoWindowPlayWnd::MoveVideo(int left, int top, int right, int bottom)
{
    m_fitted = Fit(Box{left, top, right, bottom}, m_nPropWidth, m_nPropHeight, false);
    const QRect fittedGeometry(m_fitted.left, m_fitted.top, m_fitted.right - m_fitted.left,
                               m_fitted.bottom - m_fitted.top);
    QRect candidate;
    // A zoomed pane keeps its size while it is wider than the new fitted box; otherwise the zoom
    // is dropped. The flag alone is not enough, because FrameWheelZoom sets it without enlarging
    // the pane.
    if (m_nZoomed && m_fitted.right - m_fitted.left + 1 < geometry().width()) {
        candidate = geometry();
    } else {
        m_nZoomed = 0;
        candidate = fittedGeometry;
    }
    setGeometry(CoverFitted(candidate));
    m_allotted = Box{left, top, right, bottom};
}

void CVXQTVideoWindowPlayWnd::SetProportion(int width, int height)
{
    m_nPropWidth = width;
    m_nPropHeight = height;
    m_fitted = Fit(m_allotted, width, height, false);
    SetGeometryFromBox(m_fitted);
}

// Undoes the enlargement of the pane; the part of the picture chosen in m_zoom stays as it is.
void CVXQTVideoWindowPlayWnd::RestoreFit()
{
    m_nZoomed = 0;
    SetGeometryFromBox(m_fitted);
}

void CVXQTVideoWindowPlayWnd::SetBkColor(const QColor& colour)
{
    m_bkColor = colour;
    update();
}

void CVXQTVideoWindowPlayWnd::SetVideo(int on)
{
    m_nVideo = on;
    if (on) {
        m_nDrawMode = 1;
    } else {
        m_zoom = rect();
        m_frame = QImage();
        m_nDrawMode = 0;
    }
    // Makes the next frame reset m_zoom to the whole picture, even if the frame size is the same
    // as before.
    m_nHasFrame = 0;
    update();
}

// Expects rows of width * 4 bytes without padding, in QImage's RGB32 layout. The type becomes the
// draw mode, and paintEvent draws the stored frame for mode 1. Null data or a size below 1 returns
// 0 and changes nothing.
int CVXQTVideoWindowPlayWnd::RenderFrame(const unsigned char* data, int type, int width, int height)
{
    if (!data || width <= 0 || height <= 0)
        return 0;
    // Frames of an unchanged size keep the current zoom. With a new size the old m_zoom would
    // refer to pixels of another picture, so it starts again at the full frame.
    if (!m_nHasFrame || width != m_nFrameWidth || height != m_nFrameHeight) {
        m_zoom = QRect(0, 0, width, height);
        m_nHasFrame = 1;
    }
    m_nFrameWidth = width;
    m_nFrameHeight = height;
    m_nDrawMode = type;
    // A copy: the caller keeps its buffer. The previous frame's storage is reused when it fits.
    if (m_frame.width() != width || m_frame.height() != height || m_frame.format() != QImage::Format_RGB32)
        m_frame = QImage(width, height, QImage::Format_RGB32);
    const int rowBytes = width * 4;
    if (m_frame.bytesPerLine() == rowBytes) {
        std::memcpy(m_frame.bits(), data, static_cast<size_t>(rowBytes) * height);
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(m_frame.scanLine(y), data + static_cast<size_t>(y) * rowBytes, rowBytes);
    }
    if (type != 2)
        update();
    return 1;
}

void CVXQTVideoWindowPlayWnd::ZoomProportion(double& pw, double& ph) const
{
    if (HasProportion()) {
        pw = m_nPropWidth;
        ph = m_nPropHeight;
    } else {
        pw = m_allotted.right - m_allotted.left + 1;
        ph = m_allotted.bottom - m_allotted.top + 1;
    }
}

// Grows or shrinks the pane by one step about the cursor. A step past the owner's maximum is
// refused, and shrinking to the fitted size on either axis returns to the fitted box. Without an
// owner the limits stay 0, so zooming in does nothing.
void CVXQTVideoWindowPlayWnd::WheelZoom(bool zoomIn, int globalX, int globalY, int step)
{
    double pw = 0, ph = 0;
    ZoomProportion(pw, ph);
    const QRect cur = geometry();
    if (pw <= 0 || ph <= 0 || cur.width() <= 0 || cur.height() <= 0 || !parentWidget())
        return;
    const QPoint p = mapFromGlobal(QPoint(globalX, globalY));
    const QPoint q = parentWidget()->mapFromGlobal(QPoint(globalX, globalY));
    const double rx = static_cast<double>(p.x()) / cur.width();
    const double ry = static_cast<double>(p.y()) / cur.height();
    int sx = step;
    // Makes the smaller change at least one step: 20 at 16 : 9 first gives 20 by 11, which is
    // redone as 35 by 20.
    int sy = static_cast<int>(step / pw * ph);
    if (sy < step) {
        sy = step;
        sx = static_cast<int>(pw * step / ph);
    }
    int maxW = 0, maxH = 0;
    if (CVXQTVideoWindow* owner = Owner()) {
        maxW = owner->MaxZoomWidth();
        maxH = owner->MaxZoomHeight();
    }
    const int fittedW = m_fitted.right - m_fitted.left + 1;
    const int fittedH = m_fitted.bottom - m_fitted.top + 1;
    QRect next;
    bool toFitted = false;
    if (zoomIn) {
        next = QRect(QPoint(static_cast<int>(cur.left() - sx * rx), static_cast<int>(cur.top() - sy * ry)),
                     QPoint(static_cast<int>(cur.right() + sx - sx * rx), static_cast<int>(cur.bottom() + sy - sy * ry)));
        if (next.width() > maxW || next.height() > maxH)
            return;
        m_nZoomed = 1;
    } else {
        next = QRect(QPoint(static_cast<int>(cur.left() + sx * rx), static_cast<int>(cur.top() + sy * ry)),
                     QPoint(static_cast<int>(cur.right() - (sx - sx * rx)),
                            static_cast<int>(cur.bottom() - (sy - sy * ry))));
        if (next.width() <= fittedW || next.height() <= fittedH) {
            toFitted = true;
            m_nZoomed = 0;
        }
    }
    if (toFitted) {
        next = QRect(m_fitted.left, m_fitted.top, m_fitted.right - m_fitted.left, m_fitted.bottom - m_fitted.top);
    } else {
        const int nw = next.width();
        const int nh = next.height();
        // Of the rectangle computed above, the size is kept and the position is worked out again
        // from the cursor in the parent's coordinates, so that the picture point under the cursor
        // stays near it.
        const int x1 = q.x() - static_cast<int>(rx * nw + 0.5) + 15;
        const int y1 = q.y() - static_cast<int>(ry * nh + 0.5) + 20;
        next = QRect(x1, y1, nw, nh);
    }
    next = CoverFitted(next);
    // Applies the stored flag before the geometry changes, so with a flag of 0 the move causes no
    // repaint of this pane.
    setUpdatesEnabled(m_nUpdatesFlag != 0);
    setGeometry(next);
}

// Enlarges the pane until the marked rectangle fills the fitted box, within the owner's maximum.
// The edges are inclusive and in the parent's coordinates; a rectangle with a side under 10 is
// ignored, as after a plain click.
void CVXQTVideoWindowPlayWnd::ZoomToRect(int left, int top, int right, int bottom)
{
    if (right - left + 1 < kMinZoomSide || bottom - top + 1 < kMinZoomSide || !parentWidget())
        return;
    double pw = 0, ph = 0;
    ZoomProportion(pw, ph);
    const QRect cur = geometry();
    if (pw <= 0 || ph <= 0 || cur.width() <= 0 || cur.height() <= 0)
        return;
    const QPoint topLeft = mapFrom(parentWidget(), QPoint(left, top));
    const int g = topLeft.x();
    const int h = topLeft.y();
    const int l2 = g + right - left + 1;
    const int o = h + bottom - top + 1;
    const int m = (g + l2) / 2;
    const int n = (h + o) / 2;
    const double P = static_cast<double>(m) / cur.width();
    const double Q = static_cast<double>(n) / cur.height();

    int selW = right - left + 2;
    int selH = bottom - top + 2;
    // Extends the selection to the pane's proportion on its shorter axis, so that the marked part
    // stays in view: 101 by 21 at 16 : 9 becomes 101 by 56.
    const int D = static_cast<int>(selW * ph / pw);
    if (selH < D)
        selH = D;
    else
        selW = static_cast<int>(pw * selH / ph);

    const int fittedW = m_fitted.right - m_fitted.left + 1;
    const int fittedH = m_fitted.bottom - m_fitted.top + 1;
    // The pane grows by the ratio of fitted box to selection: a pane 400 wide, a fitted width of
    // 400 and a selection of 100 give 1600.
    int nw = static_cast<int>(static_cast<double>(cur.width()) * fittedW / selW + 0.5);
    int nh = static_cast<int>(static_cast<double>(cur.height()) * fittedH / selH + 0.5);
    int maxW = 0, maxH = 0;
    if (CVXQTVideoWindow* owner = Owner()) {
        maxW = owner->MaxZoomWidth();
        maxH = owner->MaxZoomHeight();
    }
    if ((nw > maxW || nh > maxH) && maxW > 0 && maxH > 0) {
        // Shrink to the maximum, keeping the proportion.
        const double scale = std::min(static_cast<double>(maxW) / nw, static_cast<double>(maxH) / nh);
        nw = static_cast<int>(nw * scale + 0.5);
        nh = static_cast<int>(nh * scale + 0.5);
    }
    // Brings the selection's centre to the centre of the allotted box: centre 200, P 0.25 and
    // width 1600 give -200. CoverFitted may still shift the result near an edge.
    const int x1 = (m_allotted.left + m_allotted.right) / 2 - static_cast<int>(nw * P);
    const int y1 = (m_allotted.top + m_allotted.bottom) / 2 - static_cast<int>(nh * Q);
    m_nZoomed = 1;
    setGeometry(CoverFitted(QRect(x1, y1, nw, nh)));
}

// Changes m_zoom and leaves the pane's size alone; zooming out means a larger m_zoom. The point x,
// y is in pane coordinates. A result with a side under 10 is dropped, and one larger than the
// frame becomes the full frame.
void CVXQTVideoWindowPlayWnd::FrameWheelZoom(bool zoomOut, int x, int y)
{
    if (m_zoom.width() < kMinZoomSide || m_zoom.height() < kMinZoomSide || !m_nVideo)
        return;
    if (width() <= 0 || height() <= 0 || m_nFrameWidth <= 0 || m_nFrameHeight <= 0)
        return;
    // The cursor's place divides the step, which holds the picture point under it nearly still: at
    // a quarter of the width, the left edge moves by 5 and the right edge by 15.
    const int a = static_cast<int>(static_cast<double>(kFrameWheelStep) * x / width());
    const int sy = HasProportion()
                       ? static_cast<int>(static_cast<double>(kFrameWheelStep) * m_nPropHeight / m_nPropWidth)
                       : static_cast<int>(static_cast<double>(kFrameWheelStep) * m_nFrameHeight / m_nFrameWidth);
    const int b = static_cast<int>(static_cast<double>(sy) * y / height());
    int l = m_zoom.left(), t = m_zoom.top(), r = m_zoom.right(), bt = m_zoom.bottom();
    if (zoomOut) {
        l -= a;
        r += kFrameWheelStep - a;
        t -= b;
        bt += sy - b;
    } else {
        l += a;
        r -= kFrameWheelStep - a;
        t += b;
        bt -= sy - b;
    }
    const int w = r - l + 1;
    const int h = bt - t + 1;
    if (w < kMinZoomSide || h < kMinZoomSide)
        return;
    if (w > m_nFrameWidth || h > m_nFrameHeight) {
        m_zoom = QRect(0, 0, m_nFrameWidth, m_nFrameHeight);
        m_nZoomed = 0;
        update();
        return;
    }
    // Trim to the proportion, half the excess from each side.
    const double ratio = HasProportion() ? static_cast<double>(m_nPropWidth) / m_nPropHeight
                                         : static_cast<double>(m_zoom.width()) / m_zoom.height();
    QRect next(QPoint(l, t), QPoint(r, bt));
    const int wantH = static_cast<int>(w / ratio);
    if (wantH < h) {
        // With 320 by 200 at 16 : 9 the wanted height is 180, so 10 rows go from the top and 10
        // from the bottom.
        const int excess = h - wantH;
        next.setTop(t + excess / 2);
        next.setBottom(bt - (excess - excess / 2));
    } else {
        const int wantW = static_cast<int>(h * ratio);
        const int excess = w - wantW;
        if (excess > 0) {
            next.setLeft(l + excess / 2);
            next.setRight(r - (excess - excess / 2));
        }
    }
    m_zoom = next;
    KeepZoomInFrame();
    m_nZoomed = 1;
    update();
}

// Shifts m_zoom without resizing it, so it must be no larger than the frame. In a frame 1920 wide,
// a zoom 640 wide starting at 1500 is moved back to 1280.
void CVXQTVideoWindowPlayWnd::KeepZoomInFrame()
{
    if (m_zoom.left() < 0)
        m_zoom.moveLeft(0);
    if (m_zoom.top() < 0)
        m_zoom.moveTop(0);
    if (m_zoom.right() > m_nFrameWidth - 1)
        m_zoom.moveRight(m_nFrameWidth - 1);
    if (m_zoom.bottom() > m_nFrameHeight - 1)
        m_zoom.moveBottom(m_nFrameHeight - 1);
}

void CVXQTVideoWindowPlayWnd::SetUpdatesEnabledFlag(int on)
{
    setUpdatesEnabled(on != 0);
    m_nUpdatesFlag = on;
}

void CVXQTVideoWindowPlayWnd::SetFocusOther() { setFocus(Qt::OtherFocusReason); }

// Turns a pane point into a frame pixel: with m_zoom at left 480 and 960 wide, x 100 in a pane 400
// wide gives 720. The lower limit of 1 prevents a division by zero.
QPoint CVXQTVideoWindowPlayWnd::FramePoint(QPoint p) const
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    return QPoint(m_zoom.width() * p.x() / w + m_zoom.left(), m_zoom.height() * p.y() / h + m_zoom.top());
}

void CVXQTVideoWindowPlayWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_nVideo) {
        painter.fillRect(rect(), m_bkColor);
        if (CVXQTVideoWindow* owner = Owner()) {
            const QPixmap& logo = owner->Logo();
            if (!logo.isNull()) {
                const QRect r = rect();
                painter.drawPixmap((r.right() - r.left() - logo.width() + 1) / 2,
                                   (r.bottom() - r.top() - logo.height() + 1) / 2, logo);
            }
        }
        return;
    }
    if (m_nDrawMode == 1 && !m_frame.isNull() && m_nFrameWidth > 0 && m_nFrameHeight > 0) {
        const double sx = static_cast<double>(m_frame.width()) / m_nFrameWidth;
        const double sy = static_cast<double>(m_frame.height()) / m_nFrameHeight;
        const QRectF source(m_zoom.left() * sx, m_zoom.top() * sy, m_zoom.width() * sx, m_zoom.height() * sy);
        painter.drawImage(QRectF(rect()), m_frame, source);
    }
}

void CVXQTVideoWindowPlayWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_nLButtonDown = 1;
        m_pressFramePoint = FramePoint(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        m_zoom = QRect(0, 0, m_nFrameWidth, m_nFrameHeight);
        m_nZoomed = 0;
        update();
    }
    SetUpdatesEnabledFlag(0);
    // Ignoring the event makes Qt pass it to the parent, so the window can run its own press
    // handling as well.
    event->ignore();
}

void CVXQTVideoWindowPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    SetUpdatesEnabledFlag(0);
    m_nLButtonDown = 0;
    event->ignore();
}

void CVXQTVideoWindowPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    CVXQTVideoWindow* owner = Owner();
    if ((event->buttons() & Qt::LeftButton) && m_nLButtonDown && owner && owner->DragMode() &&
        !owner->IsEnableFrameZoom()) {
        const QPoint now = FramePoint(event->position().toPoint());
        // The view moves against the cursor, so the picture follows the hand: pressed at frame x
        // 720 and now at 740, m_zoom goes 20 to the left. That puts 720 under the cursor again, so
        // the press point needs no update between moves.
        m_zoom.translate(m_pressFramePoint - now);
        KeepZoomInFrame();
        update();
    }
    event->ignore();
}

void CVXQTVideoWindowPlayWnd::wheelEvent(QWheelEvent* event)
{
    if (m_nVideo) {
        const QPoint p = event->position().toPoint();
        FrameWheelZoom(event->angleDelta().y() <= 0, p.x(), p.y());
    }
    event->ignore();
}

// Nothing to adjust: m_zoom is in frame pixels, and paintEvent stretches it over whatever size the
// pane has.
void CVXQTVideoWindowPlayWnd::resizeEvent(QResizeEvent*) {}
