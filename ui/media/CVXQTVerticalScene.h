// Side view of a camera on a mast above flat ground: the covered zone between a near and a far
// edge, the view rays and target figures, with five draggable markers and two scale spin boxes.
// Every change is recomputed and reported to IVXVerticalSceneEvent. GUI thread only.
#pragma once

#include "ui/VXNumSpiner.h"
#include "ui/VXVerticalScene.h"

#include <QWidget>

class CVXQTGraphicsLineItem;
class CVXQTNumSpiner;
class CVXQTPixmapItem;
class CVXQTVSliderItem;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;

class CVXQTVerticalScene : public QWidget, public CVXVerticalScene, public IVXSliderEvent, public IVXNumSpinerEvent {
    Q_OBJECT

public:
    explicit CVXQTVerticalScene(IVXVerticalSceneEvent* pSink);
    ~CVXQTVerticalScene() override;

    int Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent, UINT nID) override;
    void SetCursor() override;
    int SetSkin(ImageVericalStyle* pStyle) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void SetObjectDW(int nDistance, int nWidth) override;
    void SetRealXY(int x, int y) override;
    void SetVirtualHeight(double dHeight) override;
    void SetRes(int nWidth, int nHeight) override;

    void OnSliderMoved(int nType, double dPosition) override;
    void OnCurrentNumChanged(UINT nID, int nValue) override;

    // Recomputes and places every item; returns the sink's answer to OnCameraChanged.
    int Redraw();

    double HFov() const { return m_dHFov; }
    double VFov() const { return m_dVFov; }
    double FarHeight() const { return m_dFarHeight; }
    double VirtualHeight() const { return m_dVirtualHeight; }
    double ObjectDistance() const { return m_dObjectDistance; }
    double ZoneDepth() const { return m_dZoneDepth; }
    double FigureHeight() const { return m_dFigureHeight; }
    double HeightScale() const { return m_dHeightScale; }
    double GroundScale() const { return m_dGroundScale; }
    double NearShare() const { return m_dNearShare; }
    double FarShare() const { return m_dFarShare; }
    double GroundY() const { return m_dGroundY; }
    double PxWidth() const { return m_dPxWidth; }
    double PxHeight() const { return m_dPxHeight; }
    // The camera's y in the scene.
    double CameraY() const;
    // Marker of type 1 to 5, figure 1 or 2, spin box 1 or 2 (null before SetSkin).
    CVXQTVSliderItem* Marker(int nType) const;
    CVXQTPixmapItem* Figure(int n) const;
    CVXQTNumSpiner* SpinBox(int n) const;
    QGraphicsView* View() const { return m_pView; }

public slots:
    void OnClicked(int n);
    void OnClicked1(int n);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void enterEvent(QEnterEvent*) override {}
    void leaveEvent(QEvent*) override {}

private:
    double ComputeFarHeight();
    void GeometryChanged();
    double FarHeightFromRays() const;
    void DeleteSkinItems();

    double m_dHeightScale = 10.0;
    double m_dGroundScale = 30.0;
    double m_dVirtualHeight = 5.0;
    double m_dObjectDistance = 15.0;
    double m_dZoneDepth = 7.5;
    double m_dFigureHeight = 4.0;
    double m_dFarHeight = 0;
    double m_dObjectWidth = 10.0;
    double m_dResA = 960.0;
    double m_dResB = 1280.0;
    double m_dHFov = 0;
    double m_dVFov = 0;
    double m_dNearShare = 0;
    double m_dFarShare = 0;
    double m_dTilt = 0;
    double m_dPxWidth = 0;
    double m_dPxHeight = 0;
    double m_dOriginX = 40;
    double m_dGroundY = 0;

    QGraphicsScene* m_pScene = nullptr;
    QGraphicsView* m_pView = nullptr;
    CVXQTGraphicsLineItem* m_pLines[9] = {};
    CVXQTVSliderItem* m_pMarkers[5] = {};
    QGraphicsPixmapItem* m_pCamera = nullptr;
    CVXQTPixmapItem* m_pFigures[2] = {};
    QGraphicsSimpleTextItem* m_pTexts[7] = {}; // T1, T2, T3, unused, T4, T5, T6
    QGraphicsPathItem* m_pCoverage = nullptr;
    QGraphicsSimpleTextItem* m_pSkinTexts[3] = {}; // skin items 9, 10 and 11
    QGraphicsProxyWidget* m_pSpinProxies[2] = {};
    CVXQTNumSpiner* m_pSpins[2] = {};
};
