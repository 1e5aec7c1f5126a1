/*
 * Draws the side view when the vertical view angle is given and both rays meet the ground. Camera
 * height, near distance and view angle determine the zone depth through ZoneDepthFromRule. Setters
 * and marker drags update these values before Redraw places rays, coverage and marker limits.
 * Drags then report to the sink, whereas the scale handlers only redraw.
 */
#include "ui/media/CVXQTVerticalSceneC.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/media/VerticalSceneSupport.h"

#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>

#include <cmath>

using vscene::Radians;

namespace {

enum { T6 = 6 };

} // namespace

CVXQTVerticalSceneC::CVXQTVerticalSceneC(IVXVerticalSceneCEvent* pSink)
    : CVXQTVerticalSceneImpl(pSink, QColor(157, 164, 174))
{
    m_dVirtualHeight = 7.0;
    m_dObjectDistance = 7.0;
    // Needs the height and near distance set just above.
    m_dZoneDepth = ZoneDepthFromRule();
    const QColor white(Qt::white);
    const QColor ray(252, 236, 35);
    const QColor lines[10] = {white, white, white, white, white, QColor(79, 194, 255), white, ray, ray, white};
    AddLines(lines, 10);
    QPen dashed(white);
    // A cosmetic pen keeps its width however the view is scaled.
    dashed.setCosmetic(true);
    dashed.setStyle(Qt::DashLine);
    m_pLines[9]->setPen(dashed);
    AddMastAndEdgeMarkers();
    AddTextsAndCoverage(ray);
    FitView();
}

CVXQTVerticalSceneC::~CVXQTVerticalSceneC() = default;

double CVXQTVerticalSceneC::ZoneDepthFromRule() const
{
    // Adds the view angle to the lower ray's angle from the vertical. With height and distance 7
    // that is 45 + 17.46 = 62.46 degrees, reaching 13.42 m, so the depth is 6.42. The sum must
    // stay below 90 degrees, or the upper ray no longer meets the ground ahead.
    return m_dVirtualHeight * std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + Radians(m_dVFov)) -
           m_dObjectDistance;
}

int CVXQTVerticalSceneC::SetSkin(ImageVericalStyle* pStyle)
{
    if (!pStyle)
        return 0;
    SkinMarkers(*pStyle);
    AddSkinItems(*pStyle, 9999);
    return 1;
}

void CVXQTVerticalSceneC::SetParam(double dVFov, double dRefDistance, double dHeight)
{
    m_dVirtualHeight = dHeight;
    m_dRefDistance = dRefDistance;
    m_dVFov = dVFov;
    // The near distance is kept, so a new angle or height moves the far edge.
    m_dZoneDepth = ZoneDepthFromRule();
    Redraw();
}

void CVXQTVerticalSceneC::Redraw()
{
    const Layout at = DrawMastAndGround();
    const double gy = m_dGroundY;
    const double kx = at.kx;
    const double vfov = Radians(m_dVFov);

    // The near marker may go only as far as keeps the far edge on the axis. At height 7 with a 20
    // m scale, atan(20 / 7) - 17.46 is 53.25 degrees, which allows 9.37 m.
    m_pMarkers[1]->SetRange(40, 40 + kx * m_dVirtualHeight *
                                         std::tan(std::atan(m_dGroundScale / m_dVirtualHeight) - vfov));
    // The far edge cannot come closer than where it lies when the near edge is at the mast: 7 *
    // tan(17.46) = 2.2 m.
    m_pMarkers[2]->SetRange(40 + kx * m_dVirtualHeight * std::tan(vfov), 40 + m_dPxWidth);

    QPainterPath coverage;
    coverage.moveTo(40, at.yc);
    coverage.lineTo(at.xf, gy);
    coverage.lineTo(40 + at.n, gy);
    coverage.closeSubpath();
    m_pCoverage->setPath(coverage);

    m_pTexts[T6]->setText(vscene::Format(m_dVFov));
    m_pTexts[T6]->setPos(50, at.yc + 5);
    m_pTexts[T6]->setBrush(QColor(218, 75, 7));

    m_pLines[7]->setLine(at.xf, gy, 40, at.yc);
    m_pLines[5]->setLine(40 + m_dRefDistance * kx, gy, 40, at.yc);
    // Level line at camera height, drawn with the dashed pen.
    m_pLines[9]->setLine(40, at.yc, 40 + m_dPxWidth, at.yc);
}

void CVXQTVerticalSceneC::OnClicked(int n)
{
    // The height in metres stays, so the camera moves on screen: doubling the scale halves its
    // pixel height.
    m_dHeightScale = n;
    Redraw();
}

void CVXQTVerticalSceneC::OnClicked1(int n)
{
    m_dGroundScale = n;
    Redraw();
}

void CVXQTVerticalSceneC::OnSliderMoved(int nType, double p)
{
    const double kx = m_dPxWidth / m_dGroundScale;
    switch (nType) {
    case 1:
        m_dVirtualHeight = (m_dGroundY - p) / (m_dPxHeight / m_dHeightScale);
        m_dZoneDepth = ZoneDepthFromRule();
        Redraw();
        if (m_pSink) {
            // This case reports for itself; the near distance has not changed, so only the far one
            // follows.
            m_pSink->OnCameraChanged(-1, m_dVirtualHeight);
            m_pSink->OnDistanceChanged(0, m_dObjectDistance + m_dZoneDepth);
        }
        break;
    case 2:
        m_dObjectDistance = (p - 40) / kx;
        m_dZoneDepth = ZoneDepthFromRule();
        Redraw();
        break;
    case 3: {
        const double t = (p - 40) / kx;
        // Runs the rule backwards: a far edge at 13.42 m gives 62.46 - 17.46 = 45 degrees and a
        // near edge at 7 m.
        m_dObjectDistance = m_dVirtualHeight * std::tan(std::atan(t / m_dVirtualHeight) - Radians(m_dVFov));
        // Taken from t rather than from the rule, so the far edge stays exactly under the dragged
        // marker.
        m_dZoneDepth = t - m_dObjectDistance;
        Redraw();
        break;
    }
    default:
        // Leaves before the reports below, so an unknown type tells the sink nothing.
        return;
    }
    if (nType != 1 && m_pSink) {
        m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        m_pSink->OnDistanceChanged(0, m_dObjectDistance + m_dZoneDepth);
    }
}
