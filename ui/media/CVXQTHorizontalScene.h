// Top view of a camera's horizontal field: the view cone, the widths covered at two ground
// distances, and a marker dragged between them that reads the width and ground distance at
// its place. GUI thread only.
#pragma once

#include "ui/VXHorizontalScene.h"

#include <QPixmap>
#include <QWidget>

class CVXQTHorizontalScene : public QWidget, public CVXHorizontalScene
{
    Q_OBJECT

public:
    explicit CVXQTHorizontalScene(QWidget* parent = nullptr);

    int Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override {}
    int SetSkin(ImageHorizontalStyle* style) override;
    void ShowWindow(int) override {}
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void ChangeAngle(double angle) override;
    void ChangeDis(double angle, double ground1, double ground2, double height, int repaint) override;

    static double Rad(double degrees);

    double Height() const { return m_dHeight; }
    double Angle() const { return m_dAngle; }
    double Slant1() const { return m_dSlant1; }
    double Slant2() const { return m_dSlant2; }
    double Width1() const { return m_dWidth1; }
    double Width2() const { return m_dWidth2; }
    double MarkerX() const { return m_dMarkerX; }
    double WidthAtMarker() const { return m_dWidthAtMarker; }
    double SlantAtMarker() const { return m_dSlantAtMarker; }
    // Ground distance at the marker, as painted.
    double GroundAtMarker() const;
    bool IsDragging() const { return m_bDragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Keeps the width at the marker after a change of the drawing width.
    void RecomputeMarker();

    double m_dHeight = 7.0;
    double m_dAngle = 23.149;
    double m_dSlant1 = 0;
    double m_dWidth1 = 0;
    double m_dSlant2 = 0;
    double m_dWidth2 = 0;
    double m_dSlantAtMarker = 0;
    double m_dWidthAtMarker = 0;
    double m_dHalfSpan = 0;
    double m_dMarkerX = 300.0;
    bool m_bDragging = false;
    double m_dMarkerMax = 0;
    double m_dMarkerMin = 0;
    QPixmap m_camera;
    QPixmap m_marker;
    QPixmap m_markerActive;
};
