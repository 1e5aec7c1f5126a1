// The time line inside the play-progress panel: paints the rows, scale, records, cursors,
// cut band and day arrows from the shared model and turns mouse input into model changes
// and signals for the outer panel. GUI thread only.
#pragma once

#include "ui/media/PlayProgressModel.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class CVXQTPlayProgressPanel;
class QPainter;

class VXQtPlayProgressPanel : public QWidget {
    Q_OBJECT

public:
    VXQtPlayProgressPanel(PlayProgressModel* pModel, CVXQTPlayProgressPanel* pPanel, QWidget* parent);

    // Loads skin items 43-48 (two unused pixmaps, back and forward arrows disabled and enabled).
    void LoadPixmaps(const PlayProgressSkin& skin);

    // Conversions of a pixel relative to the bar's left edge.
    int PixelToTime(int px) const;
    double PercentAt(int px) const;
    int RowAt(int y) const;
    int RecordTypeAt(int channel, double percent) const;

    bool IsDragging() const { return m_bDragging; }
    int DragRow() const { return m_nDragRow; }

    // The scale level (1 to 7) for the current 24-hour width; 0 when there is nothing to scale.
    static int ScaleLevel(double pixelsPerHour);
    // The scale label of unit u at a level.
    static QString ScaleLabel(int level, int u);

signals:
    void PropertyChanged();
    void HighlightChannelChanged(int channel);
    void MousePress(int channel);
    void MouseRelease(int channel);
    void MouseOver(int channel, QPoint point, int time);
    void PositionChanged(int channel, int type, int pos, bool first, bool moving);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PaintSingleChannel(QPainter& painter);
    void Paint24Hours(QPainter& painter);
    void PaintScale(QPainter& painter);
    void PaintRecords(QPainter& painter, int row, int channel);
    void PaintCursorLabel(QPainter& painter, int x, int top, int bottom, int seconds, const QColor& fill);
    void CutDrag(int x, int y, bool moving);
    int RowChannel(int row) const;
    int ClampToBar(int x) const;
    void ReleaseOnDayArrow(bool later);

    bool m_bDragging = false;
    int m_nDragRow = -1;
    PlayProgressModel* m_pModel;
    CVXQTPlayProgressPanel* m_pPanel;
    QPixmap m_pixUnused1;
    QPixmap m_pixUnused2;
    QPixmap m_pixBackDisabled;
    QPixmap m_pixBackEnabled;
    QPixmap m_pixForwardDisabled;
    QPixmap m_pixForwardEnabled;
};
