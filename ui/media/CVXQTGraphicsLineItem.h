// A line of the vertical scenes, drawn with antialiasing. GUI thread only.
#pragma once

#include <QGraphicsLineItem>

class CVXQTGraphicsLineItem : public QGraphicsLineItem {
public:
    using QGraphicsLineItem::QGraphicsLineItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
