/*
 * Computes and draws the side view from a few lengths in metres: camera height, near distance,
 * zone depth, far height and figure height. Setters, spin boxes and marker drags change some of
 * these, derive the others from the view angle, and end in Redraw. Redraw converts metres to
 * pixels, places the items, limits the marker ranges and reports shares and tilt to the sink.
 * Ground distances start at x 40, and heights are measured upward from m_dGroundY although scene y
 * grows downward.
 */
#include "ui/media/CVXQTVerticalScene.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTPixmapItem.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/media/VerticalSceneSupport.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using vscene::kPi;
using vscene::Radians;

namespace {

// Indexes into m_pTexts for the figure height, the far height and the view angle.
enum { T4 = 4, T5, T6 };

} // namespace

CVXQTVerticalScene::CVXQTVerticalScene(IVXVerticalSceneEvent* pSink)
    : CVXQTVerticalSceneImpl(pSink, QColor(105, 113, 127))
{
    // These members belong to the base class, so they are set in the body; ComputeFarHeight below
    // reads them.
    m_dVirtualHeight = 5.0;
    m_dObjectDistance = 15.0;
    m_dZoneDepth = 7.5;
    const QColor white(Qt::white);
    const QColor lines[9] = {white, white, white, QColor(121, 166, 92), white, QColor(159, 194, 255), white,
                             QColor(252, 232, 59), QColor(252, 232, 59)};
    AddLines(lines, 9);
    AddMastAndEdgeMarkers();
    for (auto& figure : m_pFigures) {
        figure = new CVXQTPixmapItem(0, true);
        // Below the default z of 0, so the figures lie behind items that keep it.
        figure->setZValue(-0.1);
        // The scene takes ownership of an added item, so the figures are not deleted here.
        m_pScene->addItem(figure);
    }
    // Types 4 and 5 are the OnSliderMoved cases for figure height and far height.
    AddMarker(4, 1, 1);
    AddMarker(5, 1, 1);
    AddTextsAndCoverage(QColor(75, 79, 87));
    m_dFarHeight = ComputeFarHeight();
    FitView();
}

CVXQTVerticalScene::~CVXQTVerticalScene() = default;

// Refreshes both view angles as well as giving the height at which the upper ray crosses the far
// edge. With the initial values the horizontal angle is 2 * atan(5 / 15) = 36.87 degrees, the
// vertical one 36.87 * 960 / 1280 = 27.65, and the far height about 8.65.
double CVXQTVerticalScene::ComputeFarHeight()
{
    m_dHFov = vscene::Degrees(2 * std::atan(m_dObjectWidth * 0.5 / m_dObjectDistance));
    m_dVFov = m_dHFov * m_dResA / m_dResB;
    return (m_dObjectDistance + m_dZoneDepth) /
               std::tan(kPi - std::atan(m_dObjectDistance / m_dVirtualHeight) - Radians(m_dVFov)) +
           m_dVirtualHeight;
}

// The far height that keeps both rays where they are after a change of scale or near edge.
double CVXQTVerticalScene::FarHeightFromRays() const
{
    // Same height as in ComputeFarHeight, since tan(pi - x) = -tan(x), but it takes the view angle
    // as it stands.
    return m_dVirtualHeight - (m_dObjectDistance + m_dZoneDepth) /
                                  std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + Radians(m_dVFov));
}

int CVXQTVerticalScene::SetSkin(ImageVericalStyle* pStyle)
{
    if (!pStyle)
        return 0;
    const auto item = [pStyle](int i) { return QString::fromStdWString(pStyle->strItem[i]); };
    SkinMarkers(*pStyle);
    if (!item(6).isEmpty())
        m_pFigures[0]->LoadImage(item(6));
    if (!item(7).isEmpty())
        m_pFigures[1]->LoadImage(item(7));
    AddSkinItems(*pStyle, 999);
    return 1;
}

// A ground scale of twice the distance puts the near edge in the middle of the axis: 15 m on a 30
// m scale.
void CVXQTVerticalScene::SetObjectDW(int nDistance, int nWidth)
{
    // The ground scale spin box exists only once the skin is set.
    if (nDistance != m_dObjectDistance && m_pSpins[1])
        m_pSpins[1]->setValue(2 * nDistance);
    // Assigned after the spin box call: should that lead to OnClicked1, which rescales the
    // distance, the requested value still wins.
    m_dObjectDistance = nDistance;
    m_dObjectWidth = nWidth;
    GeometryChanged();
}

// The far height follows the distance, width and resolution; the sink hears the angle and
// both distances, then the scene is drawn again.
void CVXQTVerticalScene::GeometryChanged()
{
    m_dFarHeight = ComputeFarHeight();
    if (m_pSink) {
        m_pSink->OnViewAngleChanged(m_dHFov);
        m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        m_pSink->OnDistanceChanged(0, m_dObjectDistance + m_dZoneDepth);
    }
    Redraw();
}

void CVXQTVerticalScene::SetRes(int nWidth, int nHeight)
{
    m_dResA = nWidth;
    m_dResB = nHeight;
    GeometryChanged();
}

int CVXQTVerticalScene::Redraw()
{
    const Layout at = DrawMastAndGround();
    const double gy = m_dGroundY;
    // Pixels per metre of height. With 300 pixels for 10 m, a 4 m figure is 120 pixels tall.
    const double ky = m_dPxHeight / m_dHeightScale;
    m_pTexts[T6]->setText(vscene::Format(m_dVFov));
    m_pTexts[T6]->setPos(50, at.yc - 5);

    // The near marker stops at the far edge and the far marker at the near edge, so a drag cannot
    // make the zone depth negative.
    m_pMarkers[1]->SetRange(40, at.xf);
    m_pFigures[0]->SetOffsetXY(at.n + 20, gy - 238);
    m_pFigures[0]->ScaleToHeight(m_dFigureHeight * ky);
    m_pMarkers[2]->SetRange(40 + at.n, 40 + m_dPxWidth);
    m_pFigures[1]->SetOffsetXY(at.xf - 20, gy - 238);
    m_pFigures[1]->ScaleToHeight(m_dFigureHeight * ky);

    const double xf = at.xf;
    const double yfig = gy - m_dFigureHeight * ky;
    const double yfar = gy - m_dFarHeight * ky;
    m_pLines[5]->setLine(xf, yfig, xf, yfar);
    const double top = gy - m_dPxHeight;
    // Continues from the far point to the top of the axis. If the far point is already at or above
    // the top, a one-pixel line is left.
    m_pLines[6]->setLine(xf, yfar, xf, top < yfar ? top : yfar - 1);

    m_pMarkers[3]->setOffset(xf - 9, yfig - 22.5);
    // The figure marker moves between the ground and the far height, and the far-height marker
    // between the figure's top and the axis top, so neither passes the other.
    m_pMarkers[3]->SetRange(yfar, gy);
    m_pTexts[T4]->setText(vscene::Format(m_dFigureHeight));
    m_pTexts[T4]->setPos(xf + 25, gy - m_dFigureHeight * ky / 2);
    m_pMarkers[4]->setOffset(xf - 9, yfar - 22.5);
    m_pMarkers[4]->SetRange(gy - m_dPxHeight, yfig);
    m_pTexts[T5]->setText(vscene::Format(m_dFarHeight));
    m_pTexts[T5]->setPos(xf + 25, gy - m_dPxHeight - 5);

    m_pLines[7]->setLine(xf, yfar, 40, at.yc);
    QPainterPath coverage;
    coverage.moveTo(40, at.yc);
    coverage.lineTo(40 + at.n, gy);
    coverage.lineTo(xf, gy);
    coverage.lineTo(xf, yfar);
    coverage.closeSubpath();
    m_pCoverage->setPath(coverage);

    // At the mast the distance is 0; a small stand-in keeps the shares finite.
    const double a = m_dObjectDistance == 0 ? 0.0001 : m_dObjectDistance;
    // Vertical distance between the two rays at the far edge. The lower ray goes on below ground
    // by height * depth / distance, initially 5 * 7.5 / 15 = 2.5, so s is 8.65 + 2.5 = 11.15.
    const double s = m_dVirtualHeight * m_dZoneDepth / a + m_dFarHeight;
    m_dFarShare = m_dFigureHeight / s;
    // By similar triangles the span at the near edge is 15 * 11.15 / 22.5 = 7.43, so a 4 m figure
    // fills 0.538 of it, against 0.359 at the far edge.
    m_dNearShare = m_dFigureHeight / (a * s / (a + m_dZoneDepth));
    // The part of the far span that lies above ground, about 0.776 initially.
    const double q = m_dFarHeight / (m_dFarHeight + m_dVirtualHeight * m_dZoneDepth / a);
    // Angle of the middle ray from the horizontal, negative when looking down: 13.8 + 71.6 - 90 =
    // -4.6 degrees.
    m_dTilt = m_dVFov / 2 + vscene::Degrees(std::atan(m_dObjectDistance / m_dVirtualHeight)) - 90;
    if (!m_pSink)
        return 0;
    m_pSink->OnCoverageChanged(q, m_dNearShare, m_dFarShare, q);
    return m_pSink->OnCameraChanged(m_dTilt, m_dVirtualHeight);
}

void CVXQTVerticalScene::OnClicked(int n)
{
    // Scales the height with the axis so the camera stays at the same pixel: 5 m on a 10 m scale
    // becomes 10 m on a 20 m scale. The old scale is needed here, so it is overwritten afterwards.
    // The figure height keeps its metres.
    m_dVirtualHeight = n * m_dVirtualHeight / m_dHeightScale;
    m_dHeightScale = n;
    m_dFarHeight = FarHeightFromRays();
    Redraw();
}

void CVXQTVerticalScene::OnClicked1(int n)
{
    m_dObjectDistance *= n / m_dGroundScale;
    m_dZoneDepth *= n / m_dGroundScale;
    m_dFarHeight = FarHeightFromRays();
    // Overwritten only after distance and depth have both been scaled by the old value.
    m_dGroundScale = n;
    Redraw();
}

void CVXQTVerticalScene::OnSliderMoved(int nType, double p)
{
    const double kx = m_dPxWidth / m_dGroundScale;
    const double ky = m_dPxHeight / m_dHeightScale;
    // Taken before a case changes anything, so the far edge can be held while the near edge moves.
    const double total = m_dObjectDistance + m_dZoneDepth;
    const double vfov = Radians(m_dVFov);
    // Angle from the vertical of the ray from height "from" to a point "to" metres high at distance total.
    const auto rayAngle = [total](double from, double to) {
        // A far point above the camera gives an angle beyond 90 degrees: from 5 m to 8.65 m at
        // 22.5 m it is 180 - 80.8 = 99.2. Equal heights get their own result, without a division
        // by zero.
        if (from > to)
            return std::atan(total / (from - to));
        if (from < to)
            return kPi - std::atan(total / (to - from));
        return kPi / 2;
    };
    // The far point of the upper ray stays; the near edge follows the camera and the far height.
    const auto keepFarPoint = [&] {
        // Reads the members at the time of the call, so the new camera or far height must be
        // stored first. Example: 99.2 - 27.65 = 71.6 degrees, and 5 * tan of that is 15 m.
        m_dObjectDistance = m_dVirtualHeight * std::tan(rayAngle(m_dVirtualHeight, m_dFarHeight) - vfov);
        m_dZoneDepth = total - m_dObjectDistance;
        if (m_pSink)
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        Redraw();
    };
    switch (nType) {
    case 1:
        m_dVirtualHeight = (m_dGroundY - p) / ky;
        keepFarPoint();
        break;
    case 2:
        m_dObjectDistance = (p - 40) / kx;
        // The far edge keeps its place on the ground, so the upper ray turns with the lower one
        // and meets it at a new height.
        m_dFarHeight = m_dVirtualHeight - total / std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + vfov);
        m_dZoneDepth = total - m_dObjectDistance;
        Redraw();
        if (m_pSink)
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        // Has to follow Redraw, which places the same figure by its own offset.
        m_pFigures[0]->MoveCenterX(p);
        break;
    case 3: {
        const double t = (p - 40) / kx;
        m_dObjectDistance =
            m_dVirtualHeight * std::tan(std::atan(t / (m_dVirtualHeight - m_dFarHeight)) - vfov);
        m_dZoneDepth = t - m_dObjectDistance;
        Redraw();
        if (m_pSink) {
            m_pSink->OnDistanceChanged(0, t);
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        }
        m_pFigures[1]->MoveCenterX(p);
        break;
    }
    case 4:
        m_dFigureHeight = std::max(0.0, (m_dGroundY - p) / ky);
        Redraw();
        m_pFigures[0]->ScaleToHeight(m_dGroundY - p);
        m_pFigures[1]->ScaleToHeight(m_dGroundY - p);
        break;
    case 5:
        m_dFarHeight = (m_dGroundY - p) / ky;
        keepFarPoint();
        break;
    default:
        break;
    }
}

CVXQTPixmapItem* CVXQTVerticalScene::Figure(int n) const
{
    // Numbers count from 1; others give null.
    return n >= 1 && n <= 2 ? m_pFigures[n - 1] : nullptr;
}
