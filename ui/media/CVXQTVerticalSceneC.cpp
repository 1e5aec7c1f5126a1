#include "ui/media/CVXQTVerticalSceneC.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTNumSpiner.h"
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

#include <cmath>

using vscene::Radians;

namespace {

enum { T1, T2, T3, T6 = 6 };

} // namespace

CVXQTVerticalSceneC::CVXQTVerticalSceneC(IVXVerticalSceneCEvent* pSink) : QWidget(nullptr), CVXVerticalSceneC(pSink)
{
    m_dZoneDepth = ZoneDepthFromRule();
    m_pView = vscene::MakeView(this, m_pScene, QColor(157, 164, 174));
    const QColor white(Qt::white);
    const QColor ray(252, 236, 35);
    const QColor lines[10] = {white, white, white, white, white, QColor(79, 194, 255), white, ray, ray, white};
    for (int i = 0; i < 10; ++i)
        m_pLines[i] = vscene::AddLine(m_pScene, lines[i]);
    QPen dashed(white);
    dashed.setCosmetic(true);
    dashed.setStyle(Qt::DashLine);
    m_pLines[9]->setPen(dashed);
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
    for (auto& text : m_pTexts)
        text = vscene::AddText(m_pScene);
    m_pCoverage = m_pScene->addPath(QPainterPath(), QPen(Qt::NoPen), QBrush(ray));
    m_pCoverage->setZValue(-0.2);
    m_pView->setGeometry(rect());
    m_pScene->setSceneRect(0, 0, width() - 10, height() - 10);
}

CVXQTVerticalSceneC::~CVXQTVerticalSceneC() = default;

double CVXQTVerticalSceneC::ZoneDepthFromRule() const
{
    return m_dVirtualHeight * std::tan(std::atan(m_dObjectDistance / m_dVirtualHeight) + Radians(m_dVFov)) -
           m_dObjectDistance;
}

int CVXQTVerticalSceneC::Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent, UINT)
{
    return vscene::CreateIn(this, pszTitle, dwStyle, rect, pParent);
}

void CVXQTVerticalSceneC::SetCursor() {}

void CVXQTVerticalSceneC::DeleteSkinItems()
{
    vscene::DeleteSkinItems(m_pSkinTexts, m_pSpinProxies, m_pSpins);
}

int CVXQTVerticalSceneC::SetSkin(ImageVericalStyle* pStyle)
{
    if (!pStyle)
        return 0;
    const auto item = [pStyle](int i) { return QString::fromStdWString(pStyle->strItem[i]); };
    vscene::SkinMarker(m_pMarkers[0], *pStyle, 0);
    vscene::SkinMarker(m_pMarkers[1], *pStyle, 3);
    vscene::SkinMarker(m_pMarkers[2], *pStyle, 3);
    if (!item(8).isEmpty())
        m_pCamera->setPixmap(QPixmap(VXSkinFile(item(8))));
    DeleteSkinItems();
    vscene::AddSkinTexts(m_pScene, *pStyle, width(), height(), m_pSkinTexts);
    m_pSpinProxies[0] = vscene::AddSpinBox(m_pScene, this, 999, static_cast<int>(m_dHeightScale), m_pSpins[0]);
    m_pSpinProxies[0]->setGeometry(vscene::Corners(70, 5, 109, 24));
    connect(m_pSpins[0], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalSceneC::OnClicked);
    m_pSpinProxies[1] = vscene::AddSpinBox(m_pScene, this, 9999, static_cast<int>(m_dGroundScale), m_pSpins[1]);
    m_pSpinProxies[1]->setGeometry(vscene::Corners(width() - 50, height() - 25, width() - 11, height() - 6));
    connect(m_pSpins[1], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalSceneC::OnClicked1);
    return 1;
}

void CVXQTVerticalSceneC::ShowWindow(int) {}

void CVXQTVerticalSceneC::MoveWindow(RECT* lpRect)
{
    vscene::MoveTo(this, lpRect);
}

void CVXQTVerticalSceneC::MoveWindow(int, int, int, int) {}
void CVXQTVerticalSceneC::SetObjectDW(int, int) {}

void CVXQTVerticalSceneC::SetRealXY(int x, int y)
{
    if (x != 0)
        m_dPxWidth = x;
    if (y != 0)
        m_dPxHeight = y;
}

double CVXQTVerticalSceneC::CameraY() const
{
    return 20 + m_dPxHeight * (m_dHeightScale - m_dVirtualHeight) / m_dHeightScale;
}

void CVXQTVerticalSceneC::SetVirtualHeight(double dHeight)
{
    m_dVirtualHeight = dHeight;
    const double yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, yc);
    m_pLines[1]->setLine(40, yc, 40, m_dGroundY);
}

void CVXQTVerticalSceneC::SetParam(double dVFov, double dRefDistance, double dHeight)
{
    m_dVirtualHeight = dHeight;
    m_dRefDistance = dRefDistance;
    m_dVFov = dVFov;
    m_dZoneDepth = ZoneDepthFromRule();
    Redraw();
}

void CVXQTVerticalSceneC::Redraw()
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
    const double vfov = Radians(m_dVFov);

    const double yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, yc);
    m_pLines[1]->setLine(40, yc, 40, gy);
    m_pTexts[T1]->setText(vscene::Format(m_dVirtualHeight));
    m_pTexts[T1]->setPos(15, gy - (gy - yc) / 2);
    m_pMarkers[0]->setOffset(31, yc - 22.5);
    m_pMarkers[0]->SetRange(20, gy);
    m_pCamera->setOffset(5, yc - 8);

    const double n = m_dObjectDistance * kx;
    const double d = m_dZoneDepth * kx;
    const double xf = 40 + n + d;
    m_pLines[2]->setLine(40, gy, 40 + n, gy);
    m_pLines[3]->setLine(40 + n, gy, xf, gy);
    m_pLines[4]->setLine(xf, gy, 40 + m_dPxWidth, gy);

    m_pMarkers[1]->setOffset(40 + n - 22.5, gy - 9);
    m_pMarkers[1]->SetRange(40, 40 + kx * m_dVirtualHeight *
                                         std::tan(std::atan(m_dGroundScale / m_dVirtualHeight) - vfov));
    m_pTexts[T2]->setText(vscene::Format(m_dObjectDistance));
    m_pTexts[T2]->setPos(40 + n / 2, gy + 3);
    m_pTexts[T3]->setText(vscene::Format(m_dZoneDepth));
    m_pTexts[T3]->setPos(40 + n + d / 2, gy + 3);
    m_pMarkers[2]->setOffset(xf - 22.5, gy - 9);
    m_pMarkers[2]->SetRange(40 + kx * m_dVirtualHeight * std::tan(vfov), 40 + m_dPxWidth);

    QPainterPath coverage;
    coverage.moveTo(40, yc);
    coverage.lineTo(xf, gy);
    coverage.lineTo(40 + n, gy);
    coverage.closeSubpath();
    m_pCoverage->setPath(coverage);

    m_pTexts[T6]->setText(vscene::Format(m_dVFov));
    m_pTexts[T6]->setPos(50, yc + 5);
    m_pTexts[T6]->setBrush(QColor(218, 75, 7));

    m_pLines[7]->setLine(xf, gy, 40, yc);
    m_pLines[8]->setLine(40, yc, 40 + n, gy);
    m_pLines[5]->setLine(40 + m_dRefDistance * kx, gy, 40, yc);
    m_pLines[9]->setLine(40, yc, 40 + m_dPxWidth, yc);
}

void CVXQTVerticalSceneC::OnClicked(int n)
{
    m_dHeightScale = n;
    Redraw();
}

void CVXQTVerticalSceneC::OnClicked1(int n)
{
    m_dGroundScale = n;
    Redraw();
}

void CVXQTVerticalSceneC::OnCurrentNumChanged(UINT, int) {}

void CVXQTVerticalSceneC::OnSliderMoved(int nType, double p)
{
    const double kx = m_dPxWidth / m_dGroundScale;
    switch (nType) {
    case 1:
        m_dVirtualHeight = (m_dGroundY - p) / (m_dPxHeight / m_dHeightScale);
        m_dZoneDepth = ZoneDepthFromRule();
        Redraw();
        if (m_pSink) {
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
        m_dObjectDistance = m_dVirtualHeight * std::tan(std::atan(t / m_dVirtualHeight) - Radians(m_dVFov));
        m_dZoneDepth = t - m_dObjectDistance;
        Redraw();
        break;
    }
    default:
        return;
    }
    if (nType != 1 && m_pSink) {
        m_pSink->OnDistanceChanged(1, m_dObjectDistance);
        m_pSink->OnDistanceChanged(0, m_dObjectDistance + m_dZoneDepth);
    }
}

CVXQTVSliderItem* CVXQTVerticalSceneC::Marker(int nType) const
{
    return nType >= 1 && nType <= 3 ? m_pMarkers[nType - 1] : nullptr;
}

CVXQTNumSpiner* CVXQTVerticalSceneC::SpinBox(int n) const
{
    return n >= 1 && n <= 2 ? m_pSpins[n - 1] : nullptr;
}

void CVXQTVerticalSceneC::resizeEvent(QResizeEvent* event)
{
    m_pView->setGeometry(rect());
    m_pScene->setSceneRect(0, 0, width() - 10, height() - 10);
    m_pScene->update();
    m_pView->update();
    Redraw();
    QWidget::resizeEvent(event);
}
