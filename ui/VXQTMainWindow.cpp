#include "ui/VXQTMainWindow.h"

#include "platform/DebugOutput.h"
#include "ui/VXFramework.h"
#include "ui/VXKeyMap.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

QRect PrimaryWorkArea()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

}  // namespace

CVXQTMainWindow::CVXQTMainWindow(IVXDialogEvent* pSink, QWidget* pParent)
    : CVXWindowImpl(pSink, pParent, Qt::WindowFlags(), CVXWindowSkin::MainWindowKind, &VXMainWindowKeyCode,
                    Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowMaximizeButtonHint),
      m_normalGeometry(geometry())
{
    ConnectTitleBar();
}

void CVXQTMainWindow::CenterWindow(void**)
{
    QRect area = WorkArea();
    if (QWidget* pParent = parentWidget()) {
        area = pParent->rect();
        if (windowFlags() & (Qt::Window | Qt::Dialog))
            area = QRect(pParent->mapToGlobal(area.topLeft()), pParent->mapToGlobal(area.bottomRight()));
    }
    CenterWithin(area);
}

int CVXQTMainWindow::IsDlgZoomed()
{
    return m_bMaximized ? 1 : 0;
}

int CVXQTMainWindow::ModifyDlgStyleEx(ULONG, ULONG, UINT)
{
    return 1;
}

void CVXQTMainWindow::SetWindowTextW(const wchar_t* pszText)
{
    CVXWindowImpl::SetWindowTextW(pszText);
    setWindowTitle(QStringFromWide(pszText));
    update();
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

QString CVXQTMainWindow::IconFile(const QString& strPath) const
{
    return VXSkinFile(strPath);
}

bool CVXQTMainWindow::CountsAsMaximized() const
{
    // The window's own maximise, not the Qt state.
    return m_bMaximized;
}

void CVXQTMainWindow::keyReleaseEvent(QKeyEvent* pEvent)
{
    Events().KeyRelease(m_pSink, *pEvent);
}

void CVXQTMainWindow::closeEvent(QCloseEvent* pEvent)
{
    DebugOutputLine("CVXQTMainWindow::closeEvent!");
    CVXWindowImpl::closeEvent(pEvent);
}
