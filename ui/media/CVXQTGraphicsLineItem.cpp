/*
 * Turns on antialiasing before the base class draws the line with that painter.
 */
#include "ui/media/CVXQTGraphicsLineItem.h"

#include <QPainter>

void CVXQTGraphicsLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsLineItem::paint(painter, option, widget);
}
