// The video pane proper: fits itself into the area its frame gives it with a fixed aspect
// proportion, draws the RGB32 frames it is given, offers its native window for an outside
// renderer, and zooms the widget (wheel, rectangle) or the drawn frame (wheel, pan by drag).
// Mouse and wheel events go on to the parent after its own handling. GUI thread only.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class CVXQTVideoWindow;

class CVXQTVideoWindowPlayWnd : public QWidget
{
    Q_OBJECT

public:
    // A rectangle as left, top, right, bottom; the fitted one's right and bottom lie one past
    // its last pixel.
    struct Box {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
    };

    CVXQTVideoWindowPlayWnd(int left, int top, int right, int bottom, int propWidth, int propHeight);

    int Create(const wchar_t* title, QWidget* parent, int id);
    void MoveVideo(int left, int top, int right, int bottom);
    void SetProportion(int width, int height);
    Box GetVideoRect() const { return m_allotted; }
    Box GetFitRect() const { return m_fitted; }
    void GetProportion(int& width, int& height) const
    {
        width = m_nPropWidth;
        height = m_nPropHeight;
    }
    void SetBkColor(const QColor& colour);
    void SetVideo(int on);
    int IsVideo() const { return m_nVideo; }
    int RenderFrame(const unsigned char* data, int type, int width, int height);
    void WheelZoom(bool zoomIn, int globalX, int globalY, int step);
    void ZoomToRect(int left, int top, int right, int bottom);
    void RestoreFit();
    void FrameWheelZoom(bool zoomOut, int x, int y);
    void SetUpdatesEnabledFlag(int on);
    void SetFocusOther();

    int IsZoomed() const { return m_nZoomed; }
    int DrawMode() const { return m_nDrawMode; }
    QRect ZoomRect() const { return m_zoom; }
    const QImage& Frame() const { return m_frame; }
    int Id() const { return m_nId; }
    int UpdatesFlag() const { return m_nUpdatesFlag; }

    // Fit of (l, t, r, b) to pw : ph; divideFirst is the rounding Create uses.
    static Box Fit(const Box& allotted, int pw, int ph, bool divideFirst);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CVXQTVideoWindow* Owner() const;
    bool HasProportion() const { return m_nPropWidth > 0 && m_nPropHeight > 0; }
    // Proportion used by the zooms: the set one, else the allotted area's own.
    void ZoomProportion(double& pw, double& ph) const;
    // Shifts r, keeping its size, so that it covers the fitted rectangle.
    QRect CoverFitted(QRect r) const;
    void SetGeometryFromBox(const Box& b);
    QPoint FramePoint(QPoint widgetPoint) const;
    void KeepZoomInFrame();

    Box m_allotted;
    int m_nPropWidth = 4;
    int m_nPropHeight = 3;
    Box m_fitted;
    QColor m_bkColor{92, 101, 118};
    int m_nVideo = 0;
    int m_nZoomed = 0;
    int m_nLButtonDown = 0;
    QPoint m_pressFramePoint;
    int m_nDrawMode = 0;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nHasFrame = 0;
    QRect m_zoom;
    QImage m_frame;
    int m_nId = 200;
    int m_nUpdatesFlag = 0;
};
