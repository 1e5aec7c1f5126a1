#include "ui/media/CVXQTVerticalScene.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTPixmapItem.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/media/VerticalSceneSupport.h"
#include "ui/VXFramework.h"

#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using vscene::kPi;
using vscene::Radians;

namespace {

enum { T1, T2, T3, TUnused, T4, T5, T6 };

} // namespace

CVXQTVerticalScene::CVXQTVerticalScene(IVXVerticalSceneEvent* pSink) : QWidget(nullptr), CVXVerticalScene(pSink)
{
    m_pView = vscene::MakeView(this, m_pScene, QColor(105, 113, 127));
    const QColor white(Qt::white);
    const QColor lines[9] = {white, white, white, QColor(121, 166, 92), white, QColor(159, 194, 255), white,
                             QColor(252, 232, 59), QColor(252, 232, 59)};
    for (int i = 0; i < 9; ++i)
        m_pLines[i] = vscene::AddLine(m_pScene, lines[i]);
    const auto addMarker = [this](int type, int vertical, double z) {
        auto* marker = new CVXQTVSliderItem(type, vertical);
        marker->setZValue(z);
        marker->SetSink(this);
        m_pScene->addItem(marker);
        m_pMarkers[type - 1] = marker;
    };
    addMarker(1, 1, 1);
    m_pCamera = m_pScene->addPixmap(QPixmap());
    addMarker(2, 0, 1);
    addMarker(3, 0, 0);
    for (auto& figure : m_pFigures) {
        figure = new CVXQTPixmapItem(0, true);
        figure->setZValue(-0.1);
        m_pScene->addItem(figure);
    }
    addMarker(4, 1, 1);
    addMarker(5, 1, 1);
    for (auto& text : m_pTexts)
        text = vscene::AddText(m_pScene);
    m_pCoverage = m_pScene->addPath(QPainterPath(), QPen(Qt::NoPen), QBrush(QColor(75, 79, 87)));
    m_pCoverage->setZValue(-0.2);
    m_dFarHeight = ComputeFarHeight();
    m_pView->setGeometry(rect());
    m_pScene->setSceneRect(0, 0, width() - 10, height() - 10);
}

CVXQTVerticalScene::~CVXQTVerticalScene() = default;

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
    return m_dVirtualHeight - (m_dObjectDistance + m_dZoneDepth) /
                                  std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + Radians(m_dVFov));
}

int CVXQTVerticalScene::Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent, UINT)
{
    return vscene::CreateIn(this, pszTitle, dwStyle, rect, pParent);
}

void CVXQTVerticalScene::SetCursor() {}

void CVXQTVerticalScene::DeleteSkinItems()
{
    vscene::DeleteSkinItems(m_pSkinTexts, m_pSpinProxies, m_pSpins);
}

int CVXQTVerticalScene::SetSkin(ImageVericalStyle* pStyle)
{
    if (!pStyle)
        return 0;
    const auto item = [pStyle](int i) { return QString::fromStdWString(pStyle->strItem[i]); };
    for (int type : {1, 4, 5})
        vscene::SkinMarker(m_pMarkers[type - 1], *pStyle, 0);
    for (int type : {2, 3})
        vscene::SkinMarker(m_pMarkers[type - 1], *pStyle, 3);
    if (!item(6).isEmpty())
        m_pFigures[0]->LoadImage(item(6));
    if (!item(7).isEmpty())
        m_pFigures[1]->LoadImage(item(7));
    if (!item(8).isEmpty())
        m_pCamera->setPixmap(QPixmap(VXSkinFile(item(8))));
    DeleteSkinItems();
    vscene::AddSkinTexts(m_pScene, *pStyle, width(), height(), m_pSkinTexts);
    m_pSpinProxies[0] = vscene::AddSpinBox(m_pScene, this, 999, static_cast<int>(m_dHeightScale), m_pSpins[0]);
    m_pSpinProxies[0]->setGeometry(vscene::Corners(70, 5, 109, 24));
    connect(m_pSpins[0], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalScene::OnClicked);
    m_pSpinProxies[1] = vscene::AddSpinBox(m_pScene, this, 999, static_cast<int>(m_dGroundScale), m_pSpins[1]);
    m_pSpinProxies[1]->setGeometry(vscene::Corners(width() - 50, height() - 25, width() - 11, height() - 6));
    connect(m_pSpins[1], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalScene::OnClicked1);
    return 1;
}

void CVXQTVerticalScene::ShowWindow(int) {}

void CVXQTVerticalScene::MoveWindow(RECT* lpRect)
{
    vscene::MoveTo(this, lpRect);
}

void CVXQTVerticalScene::MoveWindow(int, int, int, int) {}

void CVXQTVerticalScene::SetObjectDW(int nDistance, int nWidth)
{
    // The ground scale spin box exists only once the skin is set.
    if (nDistance != m_dObjectDistance && m_pSpins[1])
        m_pSpins[1]->setValue(2 * nDistance);
    m_dObjectDistance = nDistance;
    m_dObjectWidth = nWidth;
    GeometryChanged();
}

void CVXQTVerticalScene::SetRealXY(int x, int y)
{
    if (x != 0)
        m_dPxWidth = x;
    if (y != 0)
        m_dPxHeight = y;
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

double CVXQTVerticalScene::CameraY() const
{
    return 20 + m_dPxHeight * (m_dHeightScale - m_dVirtualHeight) / m_dHeightScale;
}

void CVXQTVerticalScene::SetVirtualHeight(double dHeight)
{
    m_dVirtualHeight = dHeight;
    const double yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, yc);
    m_pLines[1]->setLine(40, yc, 40, m_dGroundY);
}

void CVXQTVerticalScene::SetRes(int nWidth, int nHeight)
{
    m_dResA = nWidth;
    m_dResB = nHeight;
    GeometryChanged();
}

int CVXQTVerticalScene::Redraw()
{
    const double w = width();
    const double h = height();
    if (m_pSkinTexts[0])
        m_pSkinTexts[0]->setPos(0, 0);
    if (m_pSpinProxies[0])
        m_pSpinProxies[0]->setGeometry(vscene::Corners(95, 5, 134, 24));
    if (m_pSkinTexts[1])
        m_pSkinTexts[1]->setPos(w - 140, h - 30);
    if (m_pSpinProxies[1])
        m_pSpinProxies[1]->setGeometry(vscene::Corners(w - 45, h - 25, w - 6, h - 6));
    if (m_pSkinTexts[2])
        m_pSkinTexts[2]->setPos(w - 100, 0);

    const QRectF sceneRect = m_pScene->sceneRect();
    m_dGroundY = static_cast<int>(sceneRect.height()) - 20;
    m_dPxWidth = static_cast<int>(sceneRect.width()) - 80;
    m_dPxHeight = static_cast<int>(sceneRect.height()) - 40;
    m_dOriginX = 40;
    const double gy = m_dGroundY;
    const double kx = m_dPxWidth / m_dGroundScale;
    const double ky = m_dPxHeight / m_dHeightScale;

    const double yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, yc);
    m_pLines[1]->setLine(40, yc, 40, gy);
    m_pTexts[T1]->setText(vscene::Format(m_dVirtualHeight));
    m_pTexts[T1]->setPos(15, gy - (gy - yc) / 2);
    m_pMarkers[0]->setOffset(31, yc - 22.5);
    m_pMarkers[0]->SetRange(20, gy);
    m_pCamera->setOffset(5, yc - 8);
    m_pTexts[T6]->setText(vscene::Format(m_dVFov));
    m_pTexts[T6]->setPos(50, yc - 5);

    const double n = m_dObjectDistance * kx;
    const double d = m_dZoneDepth * kx;
    const double xf = 40 + n + d;
    m_pLines[2]->setLine(40, gy, 40 + n, gy);
    m_pLines[3]->setLine(40 + n, gy, xf, gy);
    m_pLines[4]->setLine(xf, gy, 40 + m_dPxWidth, gy);

    m_pMarkers[1]->setOffset(40 + n - 22.5, gy - 9);
    m_pMarkers[1]->SetRange(40, xf);
    m_pFigures[0]->SetOffsetXY(n + 20, gy - 238);
    m_pFigures[0]->ScaleToHeight(m_dFigureHeight * ky);
    m_pTexts[T2]->setText(vscene::Format(m_dObjectDistance));
    m_pTexts[T2]->setPos(40 + n / 2, gy + 3);
    m_pTexts[T3]->setText(vscene::Format(m_dZoneDepth));
    m_pTexts[T3]->setPos(40 + n + d / 2, gy + 3);

    m_pMarkers[2]->setOffset(xf - 22.5, gy - 9);
    m_pMarkers[2]->SetRange(40 + n, 40 + m_dPxWidth);
    m_pFigures[1]->SetOffsetXY(xf - 20, gy - 238);
    m_pFigures[1]->ScaleToHeight(m_dFigureHeight * ky);

    const double yfig = gy - m_dFigureHeight * ky;
    const double yfar = gy - m_dFarHeight * ky;
    m_pLines[5]->setLine(xf, yfig, xf, yfar);
    const double top = gy - m_dPxHeight;
    m_pLines[6]->setLine(xf, yfar, xf, top < yfar ? top : yfar - 1);

    m_pMarkers[3]->setOffset(xf - 9, yfig - 22.5);
    m_pMarkers[3]->SetRange(yfar, gy);
    m_pTexts[T4]->setText(vscene::Format(m_dFigureHeight));
    m_pTexts[T4]->setPos(xf + 25, gy - m_dFigureHeight * ky / 2);
    m_pMarkers[4]->setOffset(xf - 9, yfar - 22.5);
    m_pMarkers[4]->SetRange(gy - m_dPxHeight, yfig);
    m_pTexts[T5]->setText(vscene::Format(m_dFarHeight));
    m_pTexts[T5]->setPos(xf + 25, gy - m_dPxHeight - 5);

    m_pLines[7]->setLine(xf, yfar, 40, yc);
    m_pLines[8]->setLine(40, yc, 40 + n, gy);
    QPainterPath coverage;
    coverage.moveTo(40, yc);
    coverage.lineTo(40 + n, gy);
    coverage.lineTo(xf, gy);
    coverage.lineTo(xf, yfar);
    coverage.closeSubpath();
    m_pCoverage->setPath(coverage);

    // At the mast the distance is 0; a small stand-in keeps the shares finite.
    const double a = m_dObjectDistance == 0 ? 0.0001 : m_dObjectDistance;
    const double s = m_dVirtualHeight * m_dZoneDepth / a + m_dFarHeight;
    m_dFarShare = m_dFigureHeight / s;
    m_dNearShare = m_dFigureHeight / (a * s / (a + m_dZoneDepth));
    const double q = m_dFarHeight / (m_dFarHeight + m_dVirtualHeight * m_dZoneDepth / a);
    m_dTilt = m_dVFov / 2 + vscene::Degrees(std::atan(m_dObjectDistance / m_dVirtualHeight)) - 90;
    if (!m_pSink)
        return 0;
    m_pSink->OnCoverageChanged(q, m_dNearShare, m_dFarShare, q);
    return m_pSink->OnCameraChanged(m_dTilt, m_dVirtualHeight);
}

void CVXQTVerticalScene::OnClicked(int n)
{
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
    m_dGroundScale = n;
    Redraw();
}

void CVXQTVerticalScene::OnCurrentNumChanged(UINT, int) {}

void CVXQTVerticalScene::OnSliderMoved(int nType, double p)
{
    const double kx = m_dPxWidth / m_dGroundScale;
    const double ky = m_dPxHeight / m_dHeightScale;
    const double total = m_dObjectDistance + m_dZoneDepth;
    const double vfov = Radians(m_dVFov);
    // Angle from the vertical of the ray from height "from" to a point "to" metres high at distance total.
    const auto rayAngle = [total](double from, double to) {
        if (from > to)
            return std::atan(total / (from - to));
        if (from < to)
            return kPi - std::atan(total / (to - from));
        return kPi / 2;
    };
    switch (nType) {
    case 1: {
        const double h = (m_dGroundY - p) / ky;
        m_dVirtualHeight = h;
        m_dObjectDistance = h * std::tan(rayAngle(h, m_dFarHeight) - vfov);
        m_dZoneDepth = total - m_dObjectDistance;
        if (m_pSink)
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        Redraw();
        break;
    }
    case 2:
        m_dObjectDistance = (p - 40) / kx;
        m_dFarHeight = m_dVirtualHeight - total / std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + vfov);
        m_dZoneDepth = total - m_dObjectDistance;
        Redraw();
        if (m_pSink)
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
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
    case 5: {
        const double f = (m_dGroundY - p) / ky;
        m_dFarHeight = f;
        m_dObjectDistance = m_dVirtualHeight * std::tan(rayAngle(m_dVirtualHeight, f) - vfov);
        m_dZoneDepth = total - m_dObjectDistance;
        if (m_pSink)
            m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        Redraw();
        break;
    }
    default:
        break;
    }
}

CVXQTVSliderItem* CVXQTVerticalScene::Marker(int nType) const
{
    return nType >= 1 && nType <= 5 ? m_pMarkers[nType - 1] : nullptr;
}

CVXQTPixmapItem* CVXQTVerticalScene::Figure(int n) const
{
    return n >= 1 && n <= 2 ? m_pFigures[n - 1] : nullptr;
}

CVXQTNumSpiner* CVXQTVerticalScene::SpinBox(int n) const
{
    return n >= 1 && n <= 2 ? m_pSpins[n - 1] : nullptr;
}

void CVXQTVerticalScene::resizeEvent(QResizeEvent* event)
{
    m_pView->setGeometry(rect());
    m_pScene->setSceneRect(0, 0, width() - 10, height() - 10);
    m_pScene->update();
    m_pView->update();
    Redraw();
    QWidget::resizeEvent(event);
}
