#include "ui/VXQTView.h"

#include "ui/VXCustomEvent.h"
#include "ui/VXFramework.h"
#include "ui/VXWindowSkin.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

CVXQTView::CVXQTView(IVXViewEvent* pSink) : QWidget(nullptr), CVXView(pSink)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<QWidget*>(this));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::StrongFocus);
    UpdateOpaque();
}

CVXQTView::~CVXQTView()
{
    if (m_pSink) {
        m_pSink->OnDestroy();
        m_pSink->SetUIWnd(nullptr);
    }
}

int CVXQTView::Create(const wchar_t*, const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent,
                      UINT nID)
{
    setParent(static_cast<QWidget*>(pParent));
    setWindowTitle(QStringFromWide(pszTitle));
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    m_nID = nID;
    if (dwStyle & WS_VISIBLE)
        show();
    else
        hide();
    if (m_pSink)
        m_pSink->OnCreate();
    return 1;
}

void CVXQTView::ShowWindow(int bShow)
{
    if (bShow)
        show();
    else
        hide();
}

void CVXQTView::SetBackground(const wchar_t* pszImage)
{
    const QString name = QStringFromWide(pszImage);
    QPixmap image;
    if (!name.isEmpty())
        image.load(VXSkinFile(name));
    m_bgImage = image;
    m_scaledBg = QPixmap();
    UpdateOpaque();
    update();
}

void CVXQTView::UpdateOpaque()
{
    const bool opaque = m_bgImage.isNull() ? m_bgColor.alpha() == 255 : !m_bgImage.hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

const QPixmap& CVXQTView::ScaledBackground()
{
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (m_scaledBg.size() != device || m_scaledBg.devicePixelRatioF() != dpr) {
        QPixmap scaled(device);
        scaled.setDevicePixelRatio(dpr);
        scaled.fill(Qt::transparent);
        QPainter painter(&scaled);
        painter.drawPixmap(QRect(QPoint(0, 0), size()), m_bgImage);
        painter.end();
        m_scaledBg = scaled;
    }
    return m_scaledBg;
}

void CVXQTView::MoveWindow(RECT* lpRect)
{
    if (lpRect)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left + 1, lpRect->bottom - lpRect->top + 1);
}

void CVXQTView::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    if (isVisible()) {
        hide();
        setGeometry(x, y, nWidth, nHeight);
        show();
    } else {
        setGeometry(x, y, nWidth, nHeight);
    }
}

void CVXQTView::GetViewClientRect(RECT* lpRect)
{
    if (lpRect)
        *lpRect = RECT{0, 0, width() - 1, height() - 1};
}

void CVXQTView::GetViewWindowRect(RECT* lpRect)
{
    if (!lpRect)
        return;
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    *lpRect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

void CVXQTView::Screen2Client(POINT* lpPoint)
{
    if (!lpPoint)
        return;
    const QPoint p = mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = p.x();
    lpPoint->y = p.y();
}

void CVXQTView::Screen2Client(RECT* lpRect)
{
    if (!lpRect)
        return;
    const QPoint tl = mapFromGlobal(QPoint(lpRect->left, lpRect->top));
    const QPoint br = mapFromGlobal(QPoint(lpRect->right, lpRect->bottom));
    *lpRect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

int CVXQTView::isShow()
{
    return isVisible() ? 1 : 0;
}

int CVXQTView::isWindow()
{
    return QWidget::isWindow() ? 1 : 0;
}

int CVXQTView::SubclassWindow()
{
    return 1;
}

void* CVXQTView::UnsubclassWindow()
{
    return nullptr;
}

void CVXQTView::SetRoundCornerRadius(UINT nRadius)
{
    m_nRadius = nRadius;
}

void CVXQTView::SetBGClr(UINT clr)
{
    const int alpha = 255 - static_cast<int>((clr >> 24) & 0xFF);
    m_bgColor = QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr), alpha);
    UpdateOpaque();
    update();
}

void CVXQTView::SetFrameClr(UINT clr, int bShow)
{
    m_nFrame = bShow;
    m_frameColor = QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr));
    update();
}

void CVXQTView::AddWidget(QWidget* pWidget, WidgetKind kind)
{
    if (!pWidget)
        return;
    std::vector<QWidget*>& list = kind == ButtonKind ? m_buttons : kind == RadioBoxKind ? m_radios : m_progress;
    pWidget->setParent(this);
    int x = 10;
    if (!list.empty())
        x = list.back()->geometry().right() + 10;
    list.push_back(pWidget);
    pWidget->move(x, m_nTopOffset);
}

void CVXQTView::paintEvent(QPaintEvent* pEvent)
{
    {
        // Only the part to be painted: the background scaled once per size, or the colour.
        const QRect dirty = pEvent->rect() & rect();
        QPainter painter(this);
        if (!m_bgImage.isNull()) {
            const QPixmap& bg = ScaledBackground();
            const qreal dpr = bg.devicePixelRatioF();
            painter.drawPixmap(QRectF(dirty), bg, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr));
        } else {
            painter.fillRect(dirty, m_bgColor);
        }
        if (m_nFrame) {
            painter.setPen(m_frameColor);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
        }
    }
    QWidget::paintEvent(pEvent);
}

void CVXQTView::resizeEvent(QResizeEvent* pEvent)
{
    if (m_pSink)
        m_pSink->OnSize(0, pEvent->size().width(), pEvent->size().height());
    if (m_nRadius != 0) {
        const int r = static_cast<int>(m_nRadius);
        setMask(VXRoundCornerMask(width(), height(), r, r));
    }
}

void CVXQTView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_pSink) {
        const QPoint p = mapToParent(pEvent->position().toPoint());
        m_pSink->OnLButtonDown(0, POINT{p.x(), p.y()});
    }
    QWidget::mousePressEvent(pEvent);
}

void CVXQTView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_pSink) {
        const QPoint p = pEvent->position().toPoint();
        m_pSink->OnLButtonDblClk(0, POINT{p.x(), p.y()});
    }
}

void CVXQTView::customEvent(QEvent* pEvent)
{
    const CVXCustomEvent* pMsg = AsVXCustomEvent(pEvent);
    if (pMsg && m_pSink)
        VXDispatchCustomEvent(m_pSink, *pMsg);
}
