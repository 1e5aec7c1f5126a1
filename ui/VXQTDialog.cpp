#include "ui/VXQTDialog.h"

#include "ui/VXCustomEvent.h"
#include "ui/VXFramework.h"
#include "ui/VXSkinText.h"
#include "ui/VXWindowGeometry.h"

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

QRect WorkAreaOf(const QWidget* pWidget)
{
    QScreen* pScreen = pWidget->screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

}  // namespace

CVXQTDialog::CVXQTDialog(IVXDialogEvent* pSink, QWidget* pParent, Qt::WindowFlags flags)
    : QDialog(pParent, flags), CVXDialog(pSink), m_skin(this, CVXWindowSkin::DialogKind), m_timers(this)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<QWidget*>(this));
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    connect(this, &CVXQTDialog::sgnClose, this, &QWidget::close, Qt::QueuedConnection);
    connect(this, &CVXQTDialog::sgnMaximized, this, &QWidget::showMaximized, Qt::QueuedConnection);
    connect(this, &CVXQTDialog::sgnMinimized, this, &QWidget::showMinimized, Qt::QueuedConnection);
    connect(this, &CVXQTDialog::sgnNormal, this, &QWidget::showNormal, Qt::QueuedConnection);
}

CVXQTDialog::~CVXQTDialog()
{
    m_timers.KillAll();
    if (m_pSink) {
        m_pSink->SetUIWnd(nullptr);
        m_pSink->Dlg_Destroy();
    }
}

int CVXQTDialog::CreateDlg(void*)
{
    return 1;
}

int CVXQTDialog::DoModalDlg()
{
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    if (m_pSink)
        m_pSink->Dlg_OnInit(0);
    QWidget::setFocus(Qt::OtherFocusReason);
    const int nResult = exec();
    return nResult == 0 ? 2 : nResult;
}

int CVXQTDialog::Create(const wchar_t* pszTitle, void* pParent)
{
    if (pParent)
        QWidget::setParent(static_cast<QWidget*>(pParent));
    SetCaptionText(pszTitle);
    if (m_pSink)
        m_pSink->Dlg_OnInit(1);
    return 1;
}

void CVXQTDialog::ShowWindow(int bShow)
{
    setWindowModality(Qt::NonModal);
    if (bShow)
        show();
    else
        hide();
}

void CVXQTDialog::MoveWindow(RECT* lpRect)
{
    if (!lpRect)
        return;
    setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right, lpRect->bottom)));
    m_rememberedSize = QSize(lpRect->right - lpRect->left + 1, lpRect->bottom - lpRect->top + 1);
}

void CVXQTDialog::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    setGeometry(x, y, nWidth, nHeight);
    m_rememberedSize = QSize(nWidth, nHeight);
}

void CVXQTDialog::MFCOK()
{
    accept();
}

void CVXQTDialog::MFCCancel()
{
    reject();
}

void CVXQTDialog::CenterWindow(void**)
{
    const QRect area = WorkAreaOf(this);
    m_centerPos = VXCenterPoint(m_rememberedSize, size(), m_skin.SkinSize(), area, area);
    move(m_centerPos);
}

void CVXQTDialog::SetSkin(DialogStyle* pStyle)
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

void CVXQTDialog::Screen2Client(POINT* lpPoint)
{
    VXScreenToClient(this, lpPoint);
}

void CVXQTDialog::Screen2Client(RECT* lpRect)
{
    VXScreenToClient(this, lpRect);
}

void CVXQTDialog::GetDlgClientRect(RECT* lpRect)
{
    VXClientRect(this, lpRect);
}

void CVXQTDialog::GetDlgWindowRect(RECT* lpRect)
{
    VXWindowRect(this, lpRect);
}

void CVXQTDialog::SendDlgMessage(UINT message, UINT, LONG)
{
    if (message == kWmClose)
        reject();
}

int CVXQTDialog::IsDlgZoomed()
{
    return 1;
}

void CVXQTDialog::SetDrawBackGround(int) {}

int CVXQTDialog::DlgIsWindow()
{
    return isWindow() ? 1 : 0;
}

int CVXQTDialog::SetDlgWindowPos(void*, int x, int y, int cx, int cy, UINT nFlags)
{
    if (nFlags & 0x2) {
        x = geometry().x();
        y = geometry().y();
    }
    if (nFlags & 0x1) {
        cx = width();
        cy = height();
    }
    setGeometry(x, y, cx, cy);
    update();
    return 1;
}

int CVXQTDialog::ModifyDlgStyleEx(ULONG dwRemove, ULONG dwAdd, UINT)
{
    const bool bVisible = isVisible();
    Qt::WindowFlags flags = windowFlags();
    if (dwRemove)
        flags &= ~Qt::WindowFlags(static_cast<int>(dwRemove));
    if (dwAdd)
        flags |= Qt::WindowFlags(static_cast<int>(dwAdd));
    setWindowFlags(flags);
    if (bVisible)
        show();
    return 1;
}

void CVXQTDialog::SetWindowTextW(const wchar_t* pszText)
{
    SetCaptionText(pszText);
}

void CVXQTDialog::SetDlgIcon(UINT) {}

void CVXQTDialog::SetDlgIcon(const wchar_t* pszPath)
{
    const QIcon icon(QStringFromWide(pszPath));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

int CVXQTDialog::IsDlgVisible()
{
    return isVisible() ? 1 : 0;
}

void CVXQTDialog::EnableNcLBtnDown(int bEnable)
{
    m_bNcLBtnDown = bEnable != 0;
}

UINT CVXQTDialog::SetDlgTimer(UINT nIDEvent, UINT nElapse)
{
    return m_timers.Set(nIDEvent, nElapse);
}

int CVXQTDialog::KillDlgTimer(UINT nIDEvent)
{
    return m_timers.Kill(nIDEvent);
}

void CVXQTDialog::SetSizeRoundCorner(const wchar_t* pszRadii)
{
    const auto radii = SizeFromText(QStringFromWide(pszRadii));
    m_skin.SetRadii(radii.first, radii.second);
}

void CVXQTDialog::MacShowFullScreen(bool bFull)
{
    if (bFull)
        showFullScreen();
    else
        showNormal();
}

void CVXQTDialog::MacShowMinimize(bool bMin)
{
    if (bMin)
        showMinimized();
    else
        showNormal();
}

void CVXQTDialog::MacShowMaximize(bool bMax)
{
    if (bMax)
        showMaximized();
    else
        showNormal();
}

int CVXQTDialog::HasFocus()
{
    return hasFocus() ? 1 : 0;
}

void CVXQTDialog::SetFocus()
{
    activateWindow();
}

int CVXQTDialog::IsActiveWindow()
{
    return isActiveWindow() ? 1 : 0;
}

void CVXQTDialog::ActiveWindow()
{
    raise();
    activateWindow();
}

void CVXQTDialog::accept()
{
    if (m_pSink)
        m_pSink->Dlg_OnOK();
    QDialog::accept();
}

void CVXQTDialog::reject()
{
    if (m_pSink)
        m_pSink->Dlg_OnCancel();
    QDialog::reject();
}

bool CVXQTDialog::eventFilter(QObject*, QEvent*)
{
    return true;
}

void CVXQTDialog::timerEvent(QTimerEvent* pEvent)
{
    CVXWindowEvents::Timer(m_pSink, m_timers, *pEvent);
    QObject::timerEvent(pEvent);
}

void CVXQTDialog::customEvent(QEvent* pEvent)
{
    const CVXCustomEvent* pMsg = AsVXCustomEvent(pEvent);
    if (!pMsg || !m_pSink)
        return;
    VXDispatchCustomEvent(m_pSink, *pMsg);
    if (pMsg->m_nMessage == static_cast<int>(WM_COMMAND) && pMsg->m_nCode == 0) {
        if (pMsg->m_nID == 1)
            accept();
        else if (pMsg->m_nID == 2)
            reject();
    }
}

void CVXQTDialog::mousePressEvent(QMouseEvent* pEvent)
{
    m_events.MousePress(*pEvent, !(windowState() & Qt::WindowMaximized));
    QWidget::mousePressEvent(pEvent);
}

void CVXQTDialog::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_events.MouseMove(m_pSink, *pEvent, !(windowState() & Qt::WindowMaximized));
}

void CVXQTDialog::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CVXWindowEvents::Apply(*this, m_events.MouseRelease(*pEvent));
}

void CVXQTDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // Not passed on: Qt's own Escape and Return handling does not act.
    m_events.KeyPress(m_pSink, *pEvent);
}

void CVXQTDialog::focusInEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, true);
    QDialog::focusInEvent(pEvent);
}

void CVXQTDialog::focusOutEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, false);
    QDialog::focusOutEvent(pEvent);
}

void CVXQTDialog::enterEvent(QEnterEvent* pEvent)
{
    m_events.Enter(m_pSink);
    QDialog::enterEvent(pEvent);
}

void CVXQTDialog::leaveEvent(QEvent* pEvent)
{
    m_events.Leave(m_pSink);
    QDialog::leaveEvent(pEvent);
}

void CVXQTDialog::paintEvent(QPaintEvent* pEvent)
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
    if (composed.size() != size() || composed.devicePixelRatioF() != 1.0) {
        painter.drawPixmap(rect(), composed);
        return;
    }
    for (const QRect& r : pEvent->region())
        painter.drawPixmap(r, composed, r);
}

void CVXQTDialog::resizeEvent(QResizeEvent* pEvent)
{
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

void CVXQTDialog::closeEvent(QCloseEvent* pEvent)
{
    CVXWindowEvents::Close(m_pSink, *pEvent);
}

void CVXQTDialog::dragEnterEvent(QDragEnterEvent* pEvent)
{
    CVXWindowEvents::DragEnter(*pEvent);
}

void CVXQTDialog::dropEvent(QDropEvent* pEvent)
{
    if (CVXWindowEvents::Drop(m_pSink, *pEvent))
        QWidget::dropEvent(pEvent);
}

void CVXQTDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    CVXWindowEvents::Shown(m_pSink);
}

void CVXQTDialog::SetCaptionText(const wchar_t* pszText)
{
    m_skin.SetCaption(QStringFromWide(pszText));
}
