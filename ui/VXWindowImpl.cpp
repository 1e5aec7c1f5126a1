#include "ui/VXWindowImpl.h"

#include "ui/VXCustomEvent.h"
#include "ui/VXFramework.h"
#include "ui/VXQTDialog.h"
#include "ui/VXQTMainWindow.h"
#include "ui/VXSkinText.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

namespace {

constexpr UINT kWmClose = 16;

}  // namespace

template <class Window, class QtBase>
CVXWindowImpl<Window, QtBase>::CVXWindowImpl(IVXDialogEvent* pSink, QWidget* pParent, Qt::WindowFlags qtFlags,
                                             CVXWindowSkin::Kind kind, CVXWindowEvents::KeyCodeOf keyCode,
                                             Qt::WindowFlags windowFlags)
    : QtBase(pParent, qtFlags), CVXDialog(pSink), m_skin(this, kind), m_events(m_skin, keyCode), m_timers(this)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<QWidget*>(this));
    this->setAcceptDrops(true);
    this->setAttribute(Qt::WA_MouseTracking, true);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setWindowFlags(windowFlags);
}

template <class Window, class QtBase>
CVXWindowImpl<Window, QtBase>::~CVXWindowImpl()
{
    m_timers.KillAll();
    if (m_pSink) {
        // Cleared here too, so no sink keeps the address of a dead window.
        m_pSink->SetUIWnd(nullptr);
        m_pSink->Dlg_Destroy();
    }
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::ConnectTitleBar()
{
    Window* pWindow = static_cast<Window*>(this);
    QObject::connect(pWindow, &Window::sgnClose, pWindow, &QWidget::close, Qt::QueuedConnection);
    QObject::connect(pWindow, &Window::sgnMaximized, pWindow, &QWidget::showMaximized, Qt::QueuedConnection);
    QObject::connect(pWindow, &Window::sgnMinimized, pWindow, &QWidget::showMinimized, Qt::QueuedConnection);
    QObject::connect(pWindow, &Window::sgnNormal, pWindow, &QWidget::showNormal, Qt::QueuedConnection);
}

template <class Window, class QtBase>
int CVXWindowImpl<Window, QtBase>::Create(const wchar_t* pszTitle, void* pParent)
{
    if (pParent)
        QWidget::setParent(static_cast<QWidget*>(pParent));
    SetCaptionText(pszTitle);
    if (m_pSink)
        m_pSink->Dlg_OnInit(1);
    return 1;
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::ShowWindow(int bShow)
{
    this->setWindowModality(Qt::NonModal);
    if (bShow)
        this->show();
    else
        this->hide();
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::MoveWindow(RECT* lpRect)
{
    if (!lpRect)
        return;
    this->setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right, lpRect->bottom)));
    m_rememberedSize = QSize(lpRect->right - lpRect->left + 1, lpRect->bottom - lpRect->top + 1);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    this->setGeometry(x, y, nWidth, nHeight);
    m_rememberedSize = QSize(nWidth, nHeight);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SetSkin(DialogStyle* pStyle)
{
    if (!pStyle)
        return;
    const bool bHasSize = !pStyle->strWindowSize.empty();
    QSize windowSize;
    if (bHasSize) {
        const auto wh = SizeFromText(pStyle->strWindowSize);
        windowSize = QSize(wh.first, wh.second);
        m_rememberedSize = windowSize;
        SetDlgWindowPos(nullptr, 0, 0, wh.first, wh.second, 0x2);
        CenterWindow(nullptr);
    }
    m_skin.Load(*pStyle, bHasSize, windowSize);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SendDlgMessage(UINT message, UINT, LONG)
{
    if (message == kWmClose)
        OnCancel();
}

template <class Window, class QtBase>
int CVXWindowImpl<Window, QtBase>::SetDlgWindowPos(void*, int x, int y, int cx, int cy, UINT nFlags)
{
    if (nFlags & 0x2) {
        x = this->geometry().x();
        y = this->geometry().y();
    }
    if (nFlags & 0x1) {
        cx = this->width();
        cy = this->height();
    }
    this->setGeometry(x, y, cx, cy);
    this->update();
    return 1;
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SetWindowTextW(const wchar_t* pszText)
{
    SetCaptionText(pszText);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SetDlgIcon(const wchar_t* pszPath)
{
    const QIcon icon(IconFile(QStringFromWide(pszPath)));
    this->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SetSizeRoundCorner(const wchar_t* pszRadii)
{
    const auto radii = SizeFromText(QStringFromWide(pszRadii));
    m_skin.SetRadii(radii.first, radii.second);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::MacShowFullScreen(bool bFull)
{
    ShowOrRestore(bFull, &QWidget::showFullScreen);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::MacShowMinimize(bool bMin)
{
    ShowOrRestore(bMin, &QWidget::showMinimized);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::MacShowMaximize(bool bMax)
{
    ShowOrRestore(bMax, &QWidget::showMaximized);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::ShowOrRestore(bool bOn, void (QWidget::*pShow)())
{
    if (bOn)
        (this->*pShow)();
    else
        this->showNormal();
}

template <class Window, class QtBase>
bool CVXWindowImpl<Window, QtBase>::CountsAsMaximized() const
{
    return (this->windowState() & Qt::WindowMaximized) != 0;
}

template <class Window, class QtBase>
QRect CVXWindowImpl<Window, QtBase>::WorkArea() const
{
    QScreen* pScreen = this->screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::CenterWithin(const QRect& area)
{
    m_centerPos = VXCenterPoint(m_rememberedSize, this->size(), m_skin.SkinSize(), WorkArea(), area);
    this->move(m_centerPos);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::timerEvent(QTimerEvent* pEvent)
{
    CVXWindowEvents::Timer(m_pSink, m_timers, *pEvent);
    QObject::timerEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::customEvent(QEvent* pEvent)
{
    const CVXCustomEvent* pMsg = AsVXCustomEvent(pEvent);
    if (!pMsg || !m_pSink)
        return;
    VXDispatchCustomEvent(m_pSink, *pMsg);
    if (pMsg->m_nMessage == static_cast<int>(WM_COMMAND) && pMsg->m_nCode == 0) {
        if (pMsg->m_nID == 1)
            OnOK();
        else if (pMsg->m_nID == 2)
            OnCancel();
    }
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::mousePressEvent(QMouseEvent* pEvent)
{
    m_events.MousePress(*pEvent, !CountsAsMaximized());
    QWidget::mousePressEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_events.MouseMove(m_pSink, *pEvent, !CountsAsMaximized());
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CVXWindowEvents::Apply(static_cast<Window&>(*this), m_events.MouseRelease(*pEvent));
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::keyPressEvent(QKeyEvent* pEvent)
{
    // Not passed on: Qt's own Escape and Return handling does not act.
    m_events.KeyPress(m_pSink, *pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::focusInEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, true);
    QtBase::focusInEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::focusOutEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, false);
    QtBase::focusOutEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::enterEvent(QEnterEvent* pEvent)
{
    m_events.Enter(m_pSink);
    QtBase::enterEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::leaveEvent(QEvent* pEvent)
{
    m_events.Leave(m_pSink);
    QtBase::leaveEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::paintEvent(QPaintEvent* pEvent)
{
    if (m_skin.Composed().isNull()) {
        QWidget::paintEvent(pEvent);
        return;
    }
    // The title buttons go into the skin only when the repaint reaches them; the skin is copied
    // only where the window is repainted.
    if (m_skin.TouchesButtons(pEvent->region()))
        m_skin.Paint();
    const QPixmap& composed = m_skin.Composed();
    QPainter painter(this);
    if (composed.size() != this->size() || composed.devicePixelRatioF() != 1.0) {
        painter.drawPixmap(this->rect(), composed);
        return;
    }
    for (const QRect& r : pEvent->region())
        painter.drawPixmap(r, composed, r);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::resizeEvent(QResizeEvent* pEvent)
{
    // QDialog's handler only moves a size grip, which these windows never have.
    QtBase::resizeEvent(pEvent);
    const int W = pEvent->size().width();
    const int H = pEvent->size().height();
    if (!m_skin.Resize(W, H, pEvent->oldSize().width()))
        return;
    if (QLabel* pCaption = m_skin.CaptionLabel())
        m_skin.SetCaption(pCaption->text());
    m_skin.ApplyMask();
    if (m_pSink) {
        int cx = W;
        int cy = H;
        m_pSink->OnDlgSize(0, cx, cy);
    }
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::closeEvent(QCloseEvent* pEvent)
{
    CVXWindowEvents::Close(m_pSink, *pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::dragEnterEvent(QDragEnterEvent* pEvent)
{
    CVXWindowEvents::DragEnter(*pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::dropEvent(QDropEvent* pEvent)
{
    if (CVXWindowEvents::Drop(m_pSink, *pEvent))
        QWidget::dropEvent(pEvent);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::showEvent(QShowEvent* pEvent)
{
    QtBase::showEvent(pEvent);
    CVXWindowEvents::Shown(m_pSink);
}

template <class Window, class QtBase>
void CVXWindowImpl<Window, QtBase>::SetCaptionText(const wchar_t* pszText)
{
    m_skin.SetCaption(QStringFromWide(pszText));
}

template class CVXWindowImpl<CVXQTDialog, QDialog>;
template class CVXWindowImpl<CVXQTMainWindow, QMainWindow>;
