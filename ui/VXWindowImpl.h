// The window interface CVXDialog written once over a Qt window class, for the dialog
// (QDialog) and the main window (QMainWindow): caption, icon, geometry, centring, skin,
// timers, show modes, round corners, the OK and Cancel routes and the Qt event handlers.
// Window is the class built on it, which declares the title-bar signals; what differs
// (modal run, maximise, menu) stays there. GUI thread only.
#pragma once

#include "ui/VXDialog.h"
#include "ui/VXWindowEvents.h"
#include "ui/VXWindowGeometry.h"
#include "ui/VXWindowSkin.h"
#include "ui/VXWindowTimers.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QEnterEvent;
class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;
class QTimerEvent;
class QWidget;

template <class Window, class QtBase>
class CVXWindowImpl : public QtBase, public CVXDialog {
public:
    ~CVXWindowImpl() override;

    int CreateDlg(void* /*pParam*/) override { return 1; }
    int Create(const wchar_t* pszTitle, void* pParent) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void MFCOK() override { OnOK(); }
    void MFCCancel() override { OnCancel(); }
    void CenterWindow(void** /*pAlternateOwner*/) override { CenterWithin(WorkArea()); }
    void SetSkin(DialogStyle* pStyle) override;
    void Screen2Client(POINT* lpPoint) override { VXScreenToClient(this, lpPoint); }
    void Screen2Client(RECT* lpRect) override { VXScreenToClient(this, lpRect); }
    void GetDlgClientRect(RECT* lpRect) override { VXClientRect(this, lpRect); }
    void GetDlgWindowRect(RECT* lpRect) override { VXWindowRect(this, lpRect); }
    void SendDlgMessage(UINT message, UINT wParam, LONG lParam) override;
    void SetDrawBackGround(int /*bDraw*/) override {}
    int DlgIsWindow() override { return this->isWindow() ? 1 : 0; }
    int SetDlgWindowPos(void* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags) override;
    void SetWindowTextW(const wchar_t* pszText) override;
    void SetDlgIcon(UINT /*nIconID*/) override {}
    void SetDlgIcon(const wchar_t* pszPath) override;
    int IsDlgVisible() override { return this->isVisible() ? 1 : 0; }
    void EnableNcLBtnDown(int bEnable) override { m_bNcLBtnDown = bEnable != 0; }
    UINT SetDlgTimer(UINT nIDEvent, UINT nElapse) override { return m_timers.Set(nIDEvent, nElapse); }
    int KillDlgTimer(UINT nIDEvent) override { return m_timers.Kill(nIDEvent); }
    void SetSizeRoundCorner(const wchar_t* pszRadii) override;
    void MacShowFullScreen(bool bFull) override;
    void MacShowMinimize(bool bMin) override;
    void MacShowMaximize(bool bMax) override;

    const CVXWindowSkin& Skin() const { return m_skin; }
    QPoint CenterPosition() const { return m_centerPos; }

protected:
    // pParent and qtFlags go to the Qt class; windowFlags then replace its flags.
    CVXWindowImpl(IVXDialogEvent* pSink, QWidget* pParent, Qt::WindowFlags qtFlags, CVXWindowSkin::Kind kind,
                  CVXWindowEvents::KeyCodeOf keyCode, Qt::WindowFlags windowFlags);
    // Queues the window's close, maximise, minimise and restore on its title-bar signals;
    // called by Window's constructor, once the signals exist.
    void ConnectTitleBar();

    // The OK route (MFCOK, command 1) and the Cancel route (MFCCancel, command 2, WM_CLOSE).
    virtual void OnOK() = 0;
    virtual void OnCancel() = 0;
    // The file SetDlgIcon loads: the path as passed.
    virtual QString IconFile(const QString& strPath) const { return strPath; }
    // While true the title bar does not drag the window: the Qt maximised state.
    virtual bool CountsAsMaximized() const;

    // The work area of the window's screen, the primary one when it has none.
    QRect WorkArea() const;
    // Moves the window to the centre of area, its size limited by the work area.
    void CenterWithin(const QRect& area);

    void timerEvent(QTimerEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

    CVXWindowEvents& Events() { return m_events; }

private:
    void SetCaptionText(const wchar_t* pszText);
    // pShow when bOn, else showNormal.
    void ShowOrRestore(bool bOn, void (QWidget::*pShow)());

    CVXWindowSkin m_skin;
    CVXWindowEvents m_events;
    QSize m_rememberedSize{-1, -1};
    bool m_bNcLBtnDown = true;
    QPoint m_centerPos{0, 0};
    CVXWindowTimers m_timers;
};
