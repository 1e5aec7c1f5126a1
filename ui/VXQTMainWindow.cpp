#include "ui/VXQTMainWindow.h"

#include "platform/DebugOutput.h"
#include "ui/VXCustomEvent.h"
#include "ui/VXFramework.h"
#include "ui/VXSkinText.h"
#include "ui/VXWindowGeometry.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

QRect PrimaryWorkArea()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

}  // namespace

CVXQTMainWindow::CVXQTMainWindow(IVXDialogEvent* pSink, QWidget* pParent)
    : QMainWindow(pParent), CVXDialog(pSink), m_skin(this, CVXWindowSkin::MainWindowKind), m_timers(this)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<QWidget*>(this));
    m_normalGeometry = geometry();
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    connect(this, &CVXQTMainWindow::sgnClose, this, &QWidget::close, Qt::QueuedConnection);
    connect(this, &CVXQTMainWindow::sgnMaximized, this, &QWidget::showMaximized, Qt::QueuedConnection);
    connect(this, &CVXQTMainWindow::sgnMinimized, this, &QWidget::showMinimized, Qt::QueuedConnection);
    connect(this, &CVXQTMainWindow::sgnNormal, this, &QWidget::showNormal, Qt::QueuedConnection);
}

CVXQTMainWindow::~CVXQTMainWindow()
{
    m_timers.KillAll();
    if (m_pSink) {
        // Cleared here too, so no sink keeps the address of a dead window.
        m_pSink->SetUIWnd(nullptr);
        m_pSink->Dlg_Destroy();
    }
}

int CVXQTMainWindow::CreateDlg(void*)
{
    return 1;
}

int CVXQTMainWindow::DoModalDlg()
{
    return -1;
}

int CVXQTMainWindow::Create(const wchar_t* pszTitle, void* pParent)
{
    if (pParent)
        QWidget::setParent(static_cast<QWidget*>(pParent));
    SetCaptionText(pszTitle);
    if (m_pSink)
        m_pSink->Dlg_OnInit(1);
    return 1;
}

void CVXQTMainWindow::ShowWindow(int bShow)
{
    setWindowModality(Qt::NonModal);
    if (bShow)
        show();
    else
        hide();
}

void CVXQTMainWindow::MoveWindow(RECT* lpRect)
{
    if (!lpRect)
        return;
    setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right, lpRect->bottom)));
    m_rememberedSize = QSize(lpRect->right - lpRect->left + 1, lpRect->bottom - lpRect->top + 1);
}

void CVXQTMainWindow::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    setGeometry(x, y, nWidth, nHeight);
    m_rememberedSize = QSize(nWidth, nHeight);
}

void CVXQTMainWindow::MFCOK()
{
    OnOK();
}

void CVXQTMainWindow::MFCCancel()
{
    OnCancel();
}

void CVXQTMainWindow::CenterWindow(void**)
{
    const QRect work = WorkAreaOf(this);
    QRect area = work;
    if (QWidget* pParent = parentWidget()) {
        area = pParent->rect();
        if (windowFlags() & (Qt::Window | Qt::Dialog))
            area = QRect(pParent->mapToGlobal(area.topLeft()), pParent->mapToGlobal(area.bottomRight()));
    }
    m_centerPos = VXCenterPoint(m_rememberedSize, size(), m_skin.SkinSize(), work, area);
    move(m_centerPos);
}

void CVXQTMainWindow::SetSkin(DialogStyle* pStyle)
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

void CVXQTMainWindow::Screen2Client(POINT* lpPoint)
{
    VXScreenToClient(this, lpPoint);
}

void CVXQTMainWindow::Screen2Client(RECT* lpRect)
{
    VXScreenToClient(this, lpRect);
}

void CVXQTMainWindow::GetDlgClientRect(RECT* lpRect)
{
    VXClientRect(this, lpRect);
}

void CVXQTMainWindow::GetDlgWindowRect(RECT* lpRect)
{
    VXWindowRect(this, lpRect);
}

void CVXQTMainWindow::SendDlgMessage(UINT message, UINT, LONG)
{
    if (message == kWmClose)
        OnCancel();
}

int CVXQTMainWindow::IsDlgZoomed()
{
    return m_bMaximized ? 1 : 0;
}

void CVXQTMainWindow::SetDrawBackGround(int) {}

int CVXQTMainWindow::DlgIsWindow()
{
    return isWindow() ? 1 : 0;
}

int CVXQTMainWindow::SetDlgWindowPos(void*, int x, int y, int cx, int cy, UINT nFlags)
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

int CVXQTMainWindow::ModifyDlgStyleEx(ULONG, ULONG, UINT)
{
    return 1;
}

void CVXQTMainWindow::SetWindowTextW(const wchar_t* pszText)
{
    SetCaptionText(pszText);
    setWindowTitle(QStringFromWide(pszText));
    update();
}

void CVXQTMainWindow::SetDlgIcon(UINT) {}

void CVXQTMainWindow::SetDlgIcon(const wchar_t* pszPath)
{
    const QIcon icon(VXSkinFile(QStringFromWide(pszPath)));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

int CVXQTMainWindow::IsDlgVisible()
{
    return isVisible() ? 1 : 0;
}

void CVXQTMainWindow::EnableNcLBtnDown(int bEnable)
{
    m_bNcLBtnDown = bEnable != 0;
}

UINT CVXQTMainWindow::SetDlgTimer(UINT nIDEvent, UINT nElapse)
{
    return m_timers.Set(nIDEvent, nElapse);
}

int CVXQTMainWindow::KillDlgTimer(UINT nIDEvent)
{
    return m_timers.Kill(nIDEvent);
}

void CVXQTMainWindow::SetSizeRoundCorner(const wchar_t* pszRadii)
{
    const auto radii = SizeFromText(QStringFromWide(pszRadii));
    m_skin.SetRadii(radii.first, radii.second);
}

void CVXQTMainWindow::MacShowFullScreen(bool bFull)
{
    if (bFull)
        showFullScreen();
    else
        showNormal();
}

void CVXQTMainWindow::MacShowMinimize(bool bMin)
{
    if (bMin)
        showMinimized();
    else
        showNormal();
}

void CVXQTMainWindow::MacShowMaximize(bool bMax)
{
    auto moveTo = [this](const QRect& r) {
        RECT rc{r.left(), r.top(), r.right(), r.bottom()};
        MoveWindow(&rc);
    };
    if (bMax && !m_bMaximized) {
        m_normalGeometry = geometry();
        if (m_pAnimation)
            m_pAnimation->setCurrentTime(250);
        else
            moveTo(PrimaryWorkArea());
        m_bMaximized = true;
    } else {
        if (m_pAnimation)
            m_pAnimation->setCurrentTime(250);
        else
            moveTo(m_normalGeometry);
        m_bMaximized = false;
    }
}

void CVXQTMainWindow::AddMenuMac(const wchar_t* pszText, int nMenuID)
{
    QMenu* pMenu = menuBar()->addMenu(QStringFromWide(pszText));
    m_menus[nMenuID] = pMenu;
    connect(pMenu, &QMenu::triggered, this, &CVXQTMainWindow::Ontriggered);
}

void CVXQTMainWindow::AddMenuAction(const wchar_t* pszText, int nActionID, int nMenuID)
{
    const auto it = m_menus.find(nMenuID);
    if (it == m_menus.end() || !it->second)
        return;
    QAction* pAction = it->second->addAction(QStringFromWide(pszText));
    pAction->setData(QVariant(nActionID));
}

void CVXQTMainWindow::OnAniShowMaxFinished()
{
    delete m_pAnimation;
    m_pAnimation = nullptr;
    showMaximized();
}

void CVXQTMainWindow::OnAniShowNorFinished()
{
    delete m_pAnimation;
    m_pAnimation = nullptr;
    showNormal();
}

void CVXQTMainWindow::Ontriggered(QAction* pAction)
{
    DebugOutputLine("fdfsfdfds");
    if (m_pSink && pAction)
        m_pSink->OnMacMenu(static_cast<UINT>(pAction->data().toInt()));
}

void CVXQTMainWindow::OnOK()
{
    if (m_pSink)
        m_pSink->Dlg_OnOK();
}

void CVXQTMainWindow::OnCancel()
{
    if (m_pSink) {
        m_pSink->SetUIWnd(nullptr);
        m_pSink->Dlg_OnCancel();
    }
    emit sgnClose();
}

void CVXQTMainWindow::timerEvent(QTimerEvent* pEvent)
{
    CVXWindowEvents::Timer(m_pSink, m_timers, *pEvent);
    QObject::timerEvent(pEvent);
}

void CVXQTMainWindow::customEvent(QEvent* pEvent)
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

void CVXQTMainWindow::mousePressEvent(QMouseEvent* pEvent)
{
    m_events.MousePress(*pEvent, !m_bMaximized);
    QWidget::mousePressEvent(pEvent);
}

void CVXQTMainWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_events.MouseMove(m_pSink, *pEvent, !m_bMaximized);
}

void CVXQTMainWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CVXWindowEvents::Apply(*this, m_events.MouseRelease(*pEvent));
}

void CVXQTMainWindow::keyPressEvent(QKeyEvent* pEvent)
{
    m_events.KeyPress(m_pSink, *pEvent);
}

void CVXQTMainWindow::keyReleaseEvent(QKeyEvent* pEvent)
{
    m_events.KeyRelease(m_pSink, *pEvent);
}

void CVXQTMainWindow::focusInEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, true);
    QMainWindow::focusInEvent(pEvent);
}

void CVXQTMainWindow::focusOutEvent(QFocusEvent* pEvent)
{
    m_events.Focus(m_pSink, false);
    QMainWindow::focusOutEvent(pEvent);
}

void CVXQTMainWindow::enterEvent(QEnterEvent* pEvent)
{
    m_events.Enter(m_pSink);
    QMainWindow::enterEvent(pEvent);
}

void CVXQTMainWindow::leaveEvent(QEvent* pEvent)
{
    m_events.Leave(m_pSink);
    QMainWindow::leaveEvent(pEvent);
}

void CVXQTMainWindow::paintEvent(QPaintEvent* pEvent)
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

void CVXQTMainWindow::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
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

void CVXQTMainWindow::closeEvent(QCloseEvent* pEvent)
{
    DebugOutputLine("CVXQTMainWindow::closeEvent!");
    CVXWindowEvents::Close(m_pSink, *pEvent);
}

void CVXQTMainWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    CVXWindowEvents::DragEnter(*pEvent);
}

void CVXQTMainWindow::dropEvent(QDropEvent* pEvent)
{
    if (CVXWindowEvents::Drop(m_pSink, *pEvent))
        QWidget::dropEvent(pEvent);
}

void CVXQTMainWindow::showEvent(QShowEvent* pEvent)
{
    QMainWindow::showEvent(pEvent);
    CVXWindowEvents::Shown(m_pSink);
}

void CVXQTMainWindow::SetCaptionText(const wchar_t* pszText)
{
    m_skin.SetCaption(QStringFromWide(pszText));
}
