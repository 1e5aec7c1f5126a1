// Side view of a camera on a mast above flat ground: the covered zone between a near and a far
// edge, the view rays and target figures, with five draggable markers and two scale spin boxes.
// Every change is recomputed and reported to IVXVerticalSceneEvent. GUI thread only.
#pragma once

#include "ui/media/CVXQTVerticalSceneImpl.h"

class CVXQTPixmapItem;

class CVXQTVerticalScene : public CVXQTVerticalSceneImpl<CVXVerticalScene> {
    Q_OBJECT

public:
    explicit CVXQTVerticalScene(IVXVerticalSceneEvent* pSink);
    ~CVXQTVerticalScene() override;

    int SetSkin(ImageVericalStyle* pStyle) override;
    void SetObjectDW(int nDistance, int nWidth) override;
    void SetRes(int nWidth, int nHeight) override;

    void OnSliderMoved(int nType, double dPosition) override;

    // Recomputes and places every item; returns the sink's answer to OnCameraChanged.
    int Redraw();

    double HFov() const { return m_dHFov; }
    double VFov() const { return m_dVFov; }
    double FarHeight() const { return m_dFarHeight; }
    double FigureHeight() const { return m_dFigureHeight; }
    double NearShare() const { return m_dNearShare; }
    double FarShare() const { return m_dFarShare; }
    // Figure 1 or 2.
    CVXQTPixmapItem* Figure(int n) const;

public slots:
    void OnClicked(int n) override;
    void OnClicked1(int n) override;

protected:
    void RedrawScene() override { Redraw(); }

private:
    double ComputeFarHeight();
    void GeometryChanged();
    double FarHeightFromRays() const;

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

    CVXQTPixmapItem* m_pFigures[2] = {};
};
