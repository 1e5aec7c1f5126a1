// What the two vertical scenes share over their interface: the view and its items, the mast,
// the ground and the edge markers with their labels, the skin's captions and scale spin boxes,
// and the operations that act alike. Each scene keeps its own numbers, items and formulas.
// GUI thread only.
#pragma once

#include "ui/VXNumSpiner.h"
#include "ui/VXVerticalScene.h"

#include <QWidget>

class CVXQTGraphicsLineItem;
class CVXQTNumSpiner;
class CVXQTVSliderItem;
class QColor;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;

template <class Interface>
class CVXQTVerticalSceneImpl : public QWidget, public Interface, public IVXSliderEvent, public IVXNumSpinerEvent {
public:
    CVXQTVerticalSceneImpl(typename Interface::Sink* pSink, const QColor& background);
    ~CVXQTVerticalSceneImpl() override;

    int Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent, UINT nID) override;
    void SetCursor() override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void SetRealXY(int x, int y) override;
    void SetVirtualHeight(double dHeight) override;
    void OnCurrentNumChanged(UINT nID, int nValue) override;

    // The height scale's and the ground scale's spin box.
    virtual void OnClicked(int n) = 0;
    virtual void OnClicked1(int n) = 0;

    double VirtualHeight() const { return m_dVirtualHeight; }
    double ObjectDistance() const { return m_dObjectDistance; }
    double ZoneDepth() const { return m_dZoneDepth; }
    double HeightScale() const { return m_dHeightScale; }
    double GroundScale() const { return m_dGroundScale; }
    double GroundY() const { return m_dGroundY; }
    double PxWidth() const { return m_dPxWidth; }
    double PxHeight() const { return m_dPxHeight; }
    // The camera's y in the scene.
    double CameraY() const;
    // Marker of type 1 to 5 (null for one the scene lacks), spin box 1 or 2 (null before SetSkin).
    CVXQTVSliderItem* Marker(int nType) const;
    CVXQTNumSpiner* SpinBox(int n) const;
    QGraphicsView* View() const { return m_pView; }

protected:
    // What a redraw worked out: pixels a ground metre (kx), the camera's y (yc), the near edge n
    // and the zone depth d in pixels, the far edge's x (xf).
    struct Layout {
        double kx;
        double yc;
        double n;
        double d;
        double xf;
    };

    // Lines, each with a 1-pixel solid pen of its colour.
    void AddLines(const QColor* colours, int nCount);
    void AddMarker(int nType, int nVertical, double z);
    // M1, the camera picture, M2 and M3, in this order.
    void AddMastAndEdgeMarkers();
    // The seven text items, then the coverage polygon with its brush.
    void AddTextsAndCoverage(const QColor& coverage);
    // The view fills the widget, the scene 10 pixels less each way.
    void FitView();
    // Vertical markers from skin items 0 to 2, horizontal ones from 3 to 5.
    void SkinMarkers(const ImageVericalStyle& style);
    // The camera picture, the three captions and the two spin boxes (S2 up to nGroundScaleMax).
    void AddSkinItems(const ImageVericalStyle& style, int nGroundScaleMax);
    // The skin's items, the scene's measures, the mast with the camera and T1, the ground with the
    // zone, M2 and M3 at the edges with T2 and T3, and the lower ray; the markers' ranges are each
    // scene's own.
    Layout DrawMastAndGround();
    // A redraw as the scene does it after a resize.
    virtual void RedrawScene() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void enterEvent(QEnterEvent*) override {}
    void leaveEvent(QEvent*) override {}

    double m_dHeightScale = 10.0;
    double m_dGroundScale = 30.0;
    double m_dVirtualHeight = 0;
    double m_dObjectDistance = 0;
    double m_dZoneDepth = 0;
    double m_dPxWidth = 0;
    double m_dPxHeight = 0;
    double m_dOriginX = 40;
    double m_dGroundY = 0;

    QGraphicsScene* m_pScene = nullptr;
    QGraphicsView* m_pView = nullptr;
    CVXQTGraphicsLineItem* m_pLines[10] = {};
    CVXQTVSliderItem* m_pMarkers[5] = {};
    QGraphicsPixmapItem* m_pCamera = nullptr;
    QGraphicsSimpleTextItem* m_pTexts[7] = {}; // T1, T2, T3, three of the scene's own, T6
    QGraphicsPathItem* m_pCoverage = nullptr;
    QGraphicsSimpleTextItem* m_pSkinTexts[3] = {}; // skin items 9, 10 and 11
    QGraphicsProxyWidget* m_pSpinProxies[2] = {};
    CVXQTNumSpiner* m_pSpins[2] = {};

private:
    void DeleteSkinItems();
};

extern template class CVXQTVerticalSceneImpl<CVXVerticalScene>;
extern template class CVXQTVerticalSceneImpl<CVXVerticalSceneC>;
