// A draggable marker image of the vertical scenes: moves along one axis within its range and
// reports its clamped coordinate to IVXSliderEvent. GUI thread only.
#pragma once

#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QString>

class IVXSliderEvent;

class CVXQTVSliderItem : public QGraphicsPixmapItem {
public:
    CVXQTVSliderItem(int nType, int nVertical);

    // State 0 focus, 1 pressed, 4 normal image; other states load nothing.
    void SetImage(int nState, const QString& strName);
    void SetRange(double dMin, double dMax);
    void SetSink(IVXSliderEvent* pSink);

    int Type() const { return m_nType; }
    double RangeMin() const { return m_dMin; }
    double RangeMax() const { return m_dMax; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Show(const QPixmap& image);

    QPixmap m_focus;
    QPixmap m_pressed;
    QPixmap m_normal;
    int m_nType;
    int m_nVertical;
    double m_dMin = 0;
    double m_dMax = 0;
    IVXSliderEvent* m_pSink = nullptr;
};
