// A picture of the vertical scenes (a target figure) that the scene moves and stretches; it
// can be dragged within a range and reports only to a sink it was given. GUI thread only.
#pragma once

#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QString>

class IVXSliderEvent;

class CVXQTPixmapItem : public QGraphicsPixmapItem {
public:
    CVXQTPixmapItem(int nId, bool bVertical);

    void LoadImage(const QString& strName);
    void SetOffsetXY(double x, double y);
    // Shows the loaded image stretched to h pixels, its bottom edge kept in place.
    void ScaleToHeight(double h);
    void MoveCenterX(double x);
    void SetRange(double dMin, double dMax);
    void SetSink(IVXSliderEvent* pSink);

    const QPixmap& Image() const { return m_image; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Repaint();

    QPixmap m_image;
    int m_nId;
    bool m_bVertical;
    // Without a range the figure does not move when dragged.
    double m_dMin = 0;
    double m_dMax = -1;
    IVXSliderEvent* m_pSink = nullptr;
    double m_dBaseY = 0;
};
