/*
 * Shows a picture that its owner can place, stretch and centre, and that the mouse can drag along
 * one axis. All of this works through the pixmap offset. m_image keeps the loaded picture
 * unstretched, and m_dBaseY keeps the top it was given, so stretching starts from the same data
 * each time.
 */
#include "ui/media/CVXQTPixmapItem.h"

#include "ui/VXFramework.h"
#include "ui/VXVerticalScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

CVXQTPixmapItem::CVXQTPixmapItem(int nId, bool bVertical) : m_nId(nId), m_bVertical(bVertical)
{
    setAcceptHoverEvents(true);
    setTransformationMode(Qt::SmoothTransformation);
}

void CVXQTPixmapItem::Repaint()
{
    if (scene())
        scene()->update();
}

void CVXQTPixmapItem::LoadImage(const QString& strName)
{
    m_image.load(VXSkinFile(strName));
    prepareGeometryChange();
    setPixmap(m_image);
    Repaint();
}

void CVXQTPixmapItem::SetOffsetXY(double x, double y)
{
    setOffset(x, y);
    m_dBaseY = y;
}

// With a base of 50 and an image height of 100, h = 40 gives the offset 110, so the bottom stays
// at 150. A height below 1 shows nothing.
void CVXQTPixmapItem::ScaleToHeight(double h)
{
    const int height = h > 0 ? static_cast<int>(h) : 0;
    setPixmap(m_image.isNull() ? m_image : m_image.scaled(m_image.width(), height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setOffset(offset().x(), m_image.height() + m_dBaseY - h);
    Repaint();
}

void CVXQTPixmapItem::MoveCenterX(double x)
{
    setOffset(x - m_image.width() / 2, offset().y());
}

void CVXQTPixmapItem::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

void CVXQTPixmapItem::SetSink(IVXSliderEvent* pSink)
{
    m_pSink = pSink;
}

void CVXQTPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepting the press makes this item the mouse grabber; without it no move events would
    // follow.
    event->accept();
}

void CVXQTPixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    const double value = m_bVertical ? p.y() : p.x();
    // A position outside the range is ignored, not clamped: with 0 to 200, a jump to 205 leaves
    // the figure at its last place.
    if (m_dMin <= value && value <= m_dMax) {
        if (m_bVertical)
            setOffset(offset().x(), value - m_image.height() / 2);
        else
            setOffset(value - m_image.width() / 2, offset().y());
        if (m_pSink)
            m_pSink->OnSliderMoved(m_nId, value);
    }
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

void CVXQTPixmapItem::focusInEvent(QFocusEvent*)
{
    Repaint();
}

void CVXQTPixmapItem::focusOutEvent(QFocusEvent*)
{
    Repaint();
}
