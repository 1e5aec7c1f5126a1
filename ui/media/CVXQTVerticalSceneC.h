// Side view of a camera on a mast with a given vertical view angle: both view rays reach the
// ground, the zone runs between their ground points; three draggable markers and two scale spin
// boxes; marker moves are reported to IVXVerticalSceneCEvent. GUI thread only.
#pragma once

#include "ui/VXNumSpiner.h"
#include "ui/VXVerticalScene.h"

#include <QWidget>

class CVXQTGraphicsLineItem;
class CVXQTNumSpiner;
class CVXQTVSliderItem;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;

class CVXQTVerticalSceneC : public QWidget, public CVXVerticalSceneC, public IVXSliderEvent, public IVXNumSpinerEvent {
    Q_OBJECT

public:
    explicit CVXQTVerticalSceneC(IVXVerticalSceneCEvent* pSink);
    ~CVXQTVerticalSceneC() override;

    int Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent, UINT nID) override;
    void SetCursor() override;
    int SetSkin(ImageVericalStyle* pStyle) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void SetObjectDW(int nDistance, int nWidth) override;
    void SetRealXY(int x, int y) override;
    void SetVirtualHeight(double dHeight) override;
    void SetParam(double dVFov, double dRefDistance, double dHeight) override;

    void OnSliderMoved(int nType, double dPosition) override;
    void OnCurrentNumChanged(UINT nID, int nValue) override;

    void Redraw();

    double VirtualHeight() const { return m_dVirtualHeight; }
    double ObjectDistance() const { return m_dObjectDistance; }
    double ZoneDepth() const { return m_dZoneDepth; }
    double VFov() const { return m_dVFov; }
    double RefDistance() const { return m_dRefDistance; }
    double HeightScale() const { return m_dHeightScale; }
    double GroundScale() const { return m_dGroundScale; }
    double GroundY() const { return m_dGroundY; }
    double PxWidth() const { return m_dPxWidth; }
    double PxHeight() const { return m_dPxHeight; }
    double CameraY() const;
    CVXQTVSliderItem* Marker(int nType) const;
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
    // The zone depth that the view angle gives for the camera height and the near edge.
    double ZoneDepthFromRule() const;
    void DeleteSkinItems();

    double m_dHeightScale = 10.0;
    double m_dGroundScale = 30.0;
    double m_dVirtualHeight = 7.0;
    double m_dRefDistance = 10.0;
    double m_dVFov = 17.46;
    double m_dObjectDistance = 7.0;
    double m_dZoneDepth = 0;
    double m_dPxWidth = 0;
    double m_dPxHeight = 0;
    double m_dOriginX = 40;
    double m_dGroundY = 0;

    QGraphicsScene* m_pScene = nullptr;
    QGraphicsView* m_pView = nullptr;
    CVXQTGraphicsLineItem* m_pLines[10] = {};
    CVXQTVSliderItem* m_pMarkers[3] = {};
    QGraphicsPixmapItem* m_pCamera = nullptr;
    QGraphicsSimpleTextItem* m_pTexts[7] = {}; // T1, T2, T3, three unused, T6
    QGraphicsPathItem* m_pCoverage = nullptr;
    QGraphicsSimpleTextItem* m_pSkinTexts[3] = {};
    QGraphicsProxyWidget* m_pSpinProxies[2] = {};
    CVXQTNumSpiner* m_pSpins[2] = {};
};
