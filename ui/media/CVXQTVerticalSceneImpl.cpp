/*
 * Builds a Qt graphics scene of a camera on a mast above a ground line and keeps it matched to the
 * window size. The concrete scene creates the items through the Add methods, and these must exist
 * before anything is drawn, as drawing reaches them by fixed slot. A resize fits the view and then
 * calls RedrawScene; DrawMastAndGround measures the scene, turns metres into pixels, places the
 * shared items and returns those figures for whatever else a scene places.
 */
#include "ui/media/CVXQTVerticalSceneImpl.h"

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

namespace {

enum { T1, T2, T3 };

} // namespace

template <class Interface>
CVXQTVerticalSceneImpl<Interface>::CVXQTVerticalSceneImpl(typename Interface::Sink* pSink, const QColor& background)
    : QWidget(nullptr), Interface(pSink)
{
    m_pView = vscene::MakeView(this, m_pScene, background);
}

template <class Interface>
CVXQTVerticalSceneImpl<Interface>::~CVXQTVerticalSceneImpl() = default;

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::AddLines(const QColor* colours, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        m_pLines[i] = vscene::AddLine(m_pScene, colours[i]);
}

// nType counts from 1 and the slots from 0, so type 3 lands in m_pMarkers[2]. The type must be 1
// to 5 to stay inside the array.
template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::AddMarker(int nType, int nVertical, double z)
{
    auto* marker = new CVXQTVSliderItem(nType, nVertical);
    marker->setZValue(z);
    marker->SetSink(this);
    m_pScene->addItem(marker);
    m_pMarkers[nType - 1] = marker;
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::AddMastAndEdgeMarkers()
{
    AddMarker(1, 1, 1);
    // Qt stacks items of equal z in the order they were added, so M3, also at 0, covers this
    // picture only because it comes later.
    m_pCamera = m_pScene->addPixmap(QPixmap());
    AddMarker(2, 0, 1);
    AddMarker(3, 0, 0);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::AddTextsAndCoverage(const QColor& coverage)
{
    for (auto& text : m_pTexts)
        text = vscene::AddText(m_pScene);
    m_pCoverage = m_pScene->addPath(QPainterPath(), QPen(Qt::NoPen), QBrush(coverage));
    m_pCoverage->setZValue(-0.2);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::FitView()
{
    m_pView->setGeometry(rect());
    // DrawMastAndGround takes the plot's measures from this rectangle: a 400 by 300 widget gives a
    // scene of 390 by 290.
    m_pScene->setSceneRect(0, 0, width() - 10, height() - 10);
}

template <class Interface>
int CVXQTVerticalSceneImpl<Interface>::Create(const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent,
                                              UINT)
{
    return vscene::CreateIn(this, pszTitle, dwStyle, rect, pParent);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::SetCursor()
{
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::ShowWindow(int)
{
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::MoveWindow(RECT* lpRect)
{
    vscene::MoveTo(this, lpRect);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::MoveWindow(int, int, int, int)
{
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::SetRealXY(int x, int y)
{
    // 0 keeps the present value. DrawMastAndGround sets both sizes again from the scene rectangle,
    // so values given here last only until then.
    if (x != 0)
        m_dPxWidth = x;
    if (y != 0)
        m_dPxHeight = y;
}

template <class Interface>
double CVXQTVerticalSceneImpl<Interface>::CameraY() const
{
    // Maps the full height scale to y 20 and height 0 to the ground line. With scale 10, height 4
    // and a plot height of 200: 20 + 200 * 6 / 10 = 140. The scale must not be 0.
    return 20 + m_dPxHeight * (m_dHeightScale - m_dVirtualHeight) / m_dHeightScale;
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::SetVirtualHeight(double dHeight)
{
    m_dVirtualHeight = dHeight;
    const double yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, yc);
    m_pLines[1]->setLine(40, yc, 40, m_dGroundY);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::OnCurrentNumChanged(UINT, int)
{
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::DeleteSkinItems()
{
    vscene::DeleteSkinItems(m_pSkinTexts, m_pSpinProxies, m_pSpins);
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::SkinMarkers(const ImageVericalStyle& style)
{
    for (int type = 1; type <= 5; ++type) {
        if (m_pMarkers[type - 1])
            vscene::SkinMarker(m_pMarkers[type - 1], style, type == 2 || type == 3 ? 3 : 0);
    }
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::AddSkinItems(const ImageVericalStyle& style, int nGroundScaleMax)
{
    const QString camera = QString::fromStdWString(style.strItem[8]);
    if (!camera.isEmpty())
        m_pCamera->setPixmap(QPixmap(VXSkinFile(camera)));
    // The old captions and spin boxes go first, so that setting a skin again does not leave two
    // sets in the scene.
    DeleteSkinItems();
    vscene::AddSkinTexts(m_pScene, style, width(), height(), m_pSkinTexts);
    m_pSpinProxies[0] = vscene::AddSpinBox(m_pScene, this, 999, static_cast<int>(m_dHeightScale), m_pSpins[0]);
    m_pSpinProxies[0]->setGeometry(vscene::Corners(70, 5, 109, 24));
    // Connected only after AddSpinBox has been given the starting value, so that filling the box
    // does not call OnClicked.
    connect(m_pSpins[0], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalSceneImpl::OnClicked);
    m_pSpinProxies[1] =
        vscene::AddSpinBox(m_pScene, this, nGroundScaleMax, static_cast<int>(m_dGroundScale), m_pSpins[1]);
    m_pSpinProxies[1]->setGeometry(vscene::Corners(width() - 50, height() - 25, width() - 11, height() - 6));
    connect(m_pSpins[1], qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTVerticalSceneImpl::OnClicked1);
}

template <class Interface>
typename CVXQTVerticalSceneImpl<Interface>::Layout CVXQTVerticalSceneImpl<Interface>::DrawMastAndGround()
{
    const double w = width();
    const double h = height();
    // The skin's items are missing until AddSkinItems has run, while a redraw may come earlier,
    // hence the null checks.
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

    // Margins are 40 pixels left and right and 20 above and below. A 390 by 290 scene gives ground
    // y 270, plot width 310 and plot height 250. CameraY below reads the plot height, so this must
    // come first.
    const QRectF sceneRect = m_pScene->sceneRect();
    m_dGroundY = static_cast<int>(sceneRect.height()) - 20;
    m_dPxWidth = static_cast<int>(sceneRect.width()) - 80;
    m_dPxHeight = static_cast<int>(sceneRect.height()) - 40;
    m_dOriginX = 40;
    const double gy = m_dGroundY;
    Layout at{};
    at.kx = m_dPxWidth / m_dGroundScale;

    at.yc = CameraY();
    m_pLines[0]->setLine(40, 20, 40, at.yc);
    m_pLines[1]->setLine(40, at.yc, 40, gy);
    m_pTexts[T1]->setText(vscene::Format(m_dVirtualHeight));
    m_pTexts[T1]->setPos(15, gy - (gy - at.yc) / 2);
    m_pMarkers[0]->setOffset(31, at.yc - 22.5);
    m_pMarkers[0]->SetRange(20, gy);
    m_pCamera->setOffset(5, at.yc - 8);

    // With kx 10, distance 5 and depth 3, n is 50, d is 30 and xf is 120; the three ground lines
    // then meet at x 90 and 120.
    at.n = m_dObjectDistance * at.kx;
    at.d = m_dZoneDepth * at.kx;
    at.xf = 40 + at.n + at.d;
    m_pLines[2]->setLine(40, gy, 40 + at.n, gy);
    m_pLines[3]->setLine(40 + at.n, gy, at.xf, gy);
    m_pLines[4]->setLine(at.xf, gy, 40 + m_dPxWidth, gy);
    m_pMarkers[1]->setOffset(40 + at.n - 22.5, gy - 9);
    m_pTexts[T2]->setText(vscene::Format(m_dObjectDistance));
    m_pTexts[T2]->setPos(40 + at.n / 2, gy + 3);
    m_pTexts[T3]->setText(vscene::Format(m_dZoneDepth));
    m_pTexts[T3]->setPos(40 + at.n + at.d / 2, gy + 3);
    m_pMarkers[2]->setOffset(at.xf - 22.5, gy - 9);
    m_pLines[8]->setLine(40, at.yc, 40 + at.n, gy);
    return at;
}

template <class Interface>
CVXQTVSliderItem* CVXQTVerticalSceneImpl<Interface>::Marker(int nType) const
{
    return nType >= 1 && nType <= 5 ? m_pMarkers[nType - 1] : nullptr;
}

template <class Interface>
CVXQTNumSpiner* CVXQTVerticalSceneImpl<Interface>::SpinBox(int n) const
{
    return n >= 1 && n <= 2 ? m_pSpins[n - 1] : nullptr;
}

template <class Interface>
void CVXQTVerticalSceneImpl<Interface>::resizeEvent(QResizeEvent* event)
{
    FitView();
    m_pScene->update();
    m_pView->update();
    RedrawScene();
    QWidget::resizeEvent(event);
}

// The method bodies are visible only here, and the header declares these two instances extern, so
// a further interface needs a line in both places.
template class CVXQTVerticalSceneImpl<CVXVerticalScene>;
template class CVXQTVerticalSceneImpl<CVXVerticalSceneC>;
