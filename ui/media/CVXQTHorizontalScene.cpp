/*
 * Draws a camera's view as a widening wedge, with a first plane at half the span, a second at its
 * end and a marker that can be dragged between them. The setters turn angle, height and ground
 * distances into the width and slant distance at both planes. paintEvent does more than draw: it
 * stores the half span, the marker's limits and the width and slant at the marker. The mouse
 * handlers, MoveWindow and GroundAtMarker work from these stored values, so they follow a change
 * only after a repaint.
 */
#include "ui/media/CVXQTHorizontalScene.h"

#include "ui/VXFramework.h"
#include "ui/controls/ControlSupport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

namespace {

QString Format(const char* pattern, double value)
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return QString::fromLatin1(buffer);
}

} // namespace

CVXQTHorizontalScene::CVXQTHorizontalScene(QWidget* parent) : QWidget(parent)
{
    // Slant is the hypotenuse over camera height 7 and ground distance: about 9.90 for ground 7
    // and 15.12 for 13.4.
    m_dSlant1 = std::sqrt(7.0 * 7.0 + 7.0 * 7.0);
    m_dSlant2 = std::sqrt(7.0 * 7.0 + 13.4 * 13.4);
    ChangeDis(23.149, 7.0, 13.4, 7.0, 0);
}

double CVXQTHorizontalScene::Rad(double degrees) { return degrees * 3.1415926535 / 180; }

int CVXQTHorizontalScene::Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    setWindowTitle(QStringFromWide(name));
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    // Qt hides a widget when its parent is set, so visibility has to come after setParent.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

// Entry 0 is the camera, 1 the marker at rest, 2 the marker while dragged. A null style keeps the
// present pictures.
int CVXQTHorizontalScene::SetSkin(ImageHorizontalStyle* style)
{
    if (!style)
        return 0;
    m_camera = QPixmap(VXSkinFile(style->strItem[0]));
    m_marker = QPixmap(VXSkinFile(style->strItem[1]));
    m_markerActive = QPixmap(VXSkinFile(style->strItem[2]));
    return 1;
}

// Inverts the interpolation in paintEvent, so the marker keeps its width value when the widget is
// resized. With half span 160, plane widths 4 and 6 and marker width 5, it lands at 160 * 1 / 2 +
// 200 = 280.
void CVXQTHorizontalScene::RecomputeMarker()
{
    // Equal widths at both planes, or no drawing width, leave no place to compute: the marker
    // stays where it is.
    const double spread = m_dWidth2 - m_dWidth1;
    if (spread == 0 || m_dHalfSpan == 0)
        return;
    m_dMarkerX = m_dHalfSpan * (m_dWidthAtMarker - m_dWidth1) / spread + (m_dHalfSpan + 40);
}

void CVXQTHorizontalScene::MoveWindow(RECT* rect)
{
    if (!rect)
        return;
    setGeometry(QRect(QPoint(rect->left, rect->top), QPoint(rect->right, rect->bottom)));
    if (m_dWidthAtMarker != 0) {
        m_dHalfSpan = (rect->right - rect->left - 79) / 2;
        RecomputeMarker();
    }
}

void CVXQTHorizontalScene::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1)));
    if (m_dWidthAtMarker != 0) {
        // A width of 400 gives 160, as in the other overload, since right - left is 399 here.
        m_dHalfSpan = (width - 80) / 2;
        RecomputeMarker();
    }
}

void CVXQTHorizontalScene::ChangeAngle(double angle)
{
    m_dAngle = angle;
    m_dWidth1 = 2 * std::tan(Rad(angle) / 2) * m_dSlant1;
    m_dWidth2 = 2 * std::tan(Rad(angle) / 2) * m_dSlant2;
    update();
}

// An argument of -1 keeps the present value. Height goes first because the ground steps use it.
// Raising it from 7 to 10 at slant 9.90 gives sqrt(98 - 49 + 100), about 12.21.
void CVXQTHorizontalScene::ChangeDis(double angle, double ground1, double ground2, double height, int repaint)
{
    if (angle != -1)
        m_dAngle = angle;
    if (height != -1) {
        // Both planes keep their ground distance when the camera moves up or down.
        const double old = m_dHeight;
        m_dSlant1 = std::sqrt(std::max(0.0, m_dSlant1 * m_dSlant1 - old * old + height * height));
        m_dSlant2 = std::sqrt(std::max(0.0, m_dSlant2 * m_dSlant2 - old * old + height * height));
        m_dHeight = height;
    }
    if (ground1 != -1)
        m_dSlant1 = std::sqrt(m_dHeight * m_dHeight + ground1 * ground1);
    if (ground2 != -1)
        m_dSlant2 = std::sqrt(m_dHeight * m_dHeight + ground2 * ground2);
    m_dWidth1 = 2 * std::tan(Rad(m_dAngle) / 2) * m_dSlant1;
    m_dWidth2 = 2 * std::tan(Rad(m_dAngle) / 2) * m_dSlant2;
    if (repaint)
        update();
}

double CVXQTHorizontalScene::GroundAtMarker() const
{
    return std::sqrt(std::max(0.0, m_dSlantAtMarker * m_dSlantAtMarker - m_dHeight * m_dHeight));
}

void CVXQTHorizontalScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect rc = rect();
    const int L = rc.left(), T = rc.top(), R = rc.right(), B = rc.bottom();
    // Leaves margins at both sides: at width 400, R is 399, span 320, and the wedge runs from 40
    // to 360.
    const double span = R - L - 79;
    const double x0 = L + 40;
    const double yc = (B - T + 1) / 2;
    // The drawn opening is fixed; m_dAngle shows in the printed numbers, not in the shape.
    const double t = std::tan(0.21816615649305554);
    const double hs = t * span;
    auto ti = [](double v) { return static_cast<int>(std::trunc(v)); };

    p.fillRect(rc, QColor(141, 149, 160, 255));
    p.drawPixmap(ti(x0 - 35), ti(yc - 12), m_camera);
    p.setPen(Qt::black);
    p.drawLine(ti(x0), ti(yc), ti(x0 + span), ti(yc + hs));
    p.drawLine(ti(x0 + span), ti(yc + hs), ti(x0 + span), ti(yc - hs));
    p.drawLine(ti(x0 + span), ti(yc - hs), ti(x0), ti(yc));

    m_dMarkerMax = x0 + span;
    m_dHalfSpan = span / 2;
    const double xm = x0 + m_dHalfSpan;
    p.drawLine(ti(xm), ti(yc + m_dHalfSpan * t), ti(xm), ti(yc - m_dHalfSpan * t));
    m_dMarkerMin = xm;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(127, 133, 143));
    p.drawPolygon(QPolygonF({QPointF(x0, yc), QPointF(xm, yc + m_dHalfSpan * t), QPointF(xm, yc - m_dHalfSpan * t)}));
    p.setBrush(QColor(75, 79, 87));
    p.drawPolygon(QPolygonF({QPointF(xm, yc - m_dHalfSpan * t), QPointF(xm, yc + m_dHalfSpan * t),
                             QPointF(x0 + span, yc + hs), QPointF(x0 + span, yc - hs)}));
    p.setBrush(Qt::NoBrush);

    p.setPen(Qt::black);
    p.drawText(ti(x0 + 40), ti(yc), Format("%0.2f", m_dAngle));
    p.drawText(ti(xm - 25), ti(yc), Format("%0.2f", m_dWidth1));
    p.drawText(ti(x0 + span + 10), ti(yc), Format("%0.2f", m_dWidth2));

    p.setPen(m_bDragging ? Qt::red : Qt::white);
    p.drawPixmap(ti(m_dMarkerX - 22.5), B - T - 24, m_bDragging ? m_markerActive : m_marker);
    p.drawLine(ti(m_dMarkerX), 20, ti(m_dMarkerX), B - T - 19);

    // A drawing too narrow to have a span reads the values of the first plane.
    m_dWidthAtMarker = m_dHalfSpan != 0
                           ? m_dWidth1 + (m_dMarkerX - xm) * (m_dWidth2 - m_dWidth1) / m_dHalfSpan
                           : m_dWidth1;
    p.drawText(ti(m_dMarkerX + 10), (B - T + 1) / 2, Format("%0.1f", m_dWidthAtMarker));

    p.setPen(Qt::white);
    p.drawLine(ti(x0), ti(yc), ti(x0), B - T - 19);
    p.drawLine(ti(x0), B - T - 19, ti(m_dMarkerX), B - T - 19);

    // The slant is interpolated, not the ground distance. Midway between slants 9.90 and 15.12 it
    // is about 12.51, which at height 7 prints as 10.4. It must be stored before GroundAtMarker
    // reads it.
    m_dSlantAtMarker = m_dHalfSpan != 0 ? m_dSlant1 + (m_dMarkerX - xm) / m_dHalfSpan * (m_dSlant2 - m_dSlant1)
                                        : m_dSlant1;
    p.drawText(ti((m_dMarkerX - x0) / 2), B - (T + 24), Format("%0.1f", GroundAtMarker()));
}

void CVXQTHorizontalScene::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (event->button() == Qt::RightButton)
        return;
    const QRect rc = rect();
    const double x = event->position().x();
    const double y = event->position().y();
    // The grip reaches 22.5 pixels to each side, matching the offset at which the marker picture
    // is drawn.
    if (std::abs(std::trunc(x - m_dMarkerX)) <= 22.5 && std::abs(y - (rc.bottom() - rc.top() - 24)) <= 9) {
        m_bDragging = true;
        update();
    }
}

void CVXQTHorizontalScene::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    const double x = event->position().x();
    // Positions past the limits are ignored, not clamped: the marker waits at its last accepted
    // place while the drag goes on.
    if (x > m_dMarkerMax || x < m_dMarkerMin)
        return;
    m_dMarkerX = x;
    update();
}

void CVXQTHorizontalScene::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    update();
}
