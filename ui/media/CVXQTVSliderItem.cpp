/*
 * Turns mouse drags on a pixmap item into positions for a sink. A press, release or focus change
 * swaps the shown image through Show. A move clamps the scene coordinate to the range, shifts the
 * pixmap offset along one axis and then calls the sink.
 */
#include "ui/media/CVXQTVSliderItem.h"

#include "ui/VXFramework.h"
#include "ui/VXVerticalScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>

CVXQTVSliderItem::CVXQTVSliderItem(int nType, int nVertical) : m_nType(nType), m_nVertical(nVertical)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void CVXQTVSliderItem::Show(const QPixmap& image)
{
    prepareGeometryChange();
    setPixmap(image);
    if (scene())
        scene()->update();
}

void CVXQTVSliderItem::SetImage(int nState, const QString& strName)
{
    QPixmap* target = nState == 0 ? &m_focus : nState == 1 ? &m_pressed : nState == 4 ? &m_normal : nullptr;
    if (target)
        target->load(VXSkinFile(strName));
    // The normal image is shown whichever state was loaded.
    Show(m_normal);
}

void CVXQTVSliderItem::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

void CVXQTVSliderItem::SetSink(IVXSliderEvent* pSink)
{
    m_pSink = pSink;
}

void CVXQTVSliderItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Show(m_pressed);
    // An item that ignores its press does not become the mouse grabber and would get no moves or
    // release.
    event->accept();
}

void CVXQTVSliderItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    // In a range of 40 to 300, a pointer at 500 gives 300. The initial range of 0 to 0 pins the
    // marker at 0.
    const double value = std::max(m_dMin, std::min(m_nVertical ? p.y() : p.x(), m_dMax));
    QPointF at = offset();
    if (m_nVertical)
        at.setY(value - m_focus.height() / 2);
    else
        at.setX(value - m_focus.width() / 2);
    setOffset(at);
    if (m_pSink)
        m_pSink->OnSliderMoved(m_nType, value);
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

void CVXQTVSliderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Show(m_normal);
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void CVXQTVSliderItem::focusInEvent(QFocusEvent*)
{
    Show(m_focus);
}

void CVXQTVSliderItem::focusOutEvent(QFocusEvent*)
{
    Show(m_normal);
}
