// Side view of a camera on a mast with a given vertical view angle: both view rays reach the
// ground, the zone runs between their ground points; three draggable markers and two scale spin
// boxes; marker moves are reported to IVXVerticalSceneCEvent. GUI thread only.
#pragma once

#include "ui/media/CVXQTVerticalSceneImpl.h"

class CVXQTVerticalSceneC : public CVXQTVerticalSceneImpl<CVXVerticalSceneC> {
    Q_OBJECT

public:
    explicit CVXQTVerticalSceneC(IVXVerticalSceneCEvent* pSink);
    ~CVXQTVerticalSceneC() override;

    int SetSkin(ImageVericalStyle* pStyle) override;
    void SetParam(double dVFov, double dRefDistance, double dHeight) override;

    void OnSliderMoved(int nType, double dPosition) override;

    void Redraw();

    double VFov() const { return m_dVFov; }
    double RefDistance() const { return m_dRefDistance; }

public slots:
    void OnClicked(int n) override;
    void OnClicked1(int n) override;

protected:
    void RedrawScene() override { Redraw(); }

private:
    // The zone depth that the view angle gives for the camera height and the near edge.
    double ZoneDepthFromRule() const;

    double m_dRefDistance = 10.0;
    double m_dVFov = 17.46;
};
