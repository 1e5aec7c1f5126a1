// The Qt dialog behind CVXDialog: a frameless QDialog dressed from a DialogStyle,
// forwarding its events to the sink and running the sink's message map.
// GUI thread only; other threads reach it through PostVXMessage.
#pragma once

#include "ui/VXDialog.h"
#include "ui/VXWindowEvents.h"
#include "ui/VXWindowSkin.h"
#include "ui/VXWindowTimers.h"

#include <QDialog>
#include <QPoint>
#include <QSize>

class CVXQTDialog : public QDialog, public CVXDialog {
    Q_OBJECT

public:
    CVXQTDialog(IVXDialogEvent* pSink, QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVXQTDialog() override;

    int CreateDlg(void* pParam) override;
    int DoModalDlg() override;
    int Create(const wchar_t* pszTitle, void* pParent) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void MFCOK() override;
    void MFCCancel() override;
    void CenterWindow(void** pAlternateOwner) override;
    void SetSkin(DialogStyle* pStyle) override;
    void Screen2Client(POINT* lpPoint) override;
    void Screen2Client(RECT* lpRect) override;
    void GetDlgClientRect(RECT* lpRect) override;
    void GetDlgWindowRect(RECT* lpRect) override;
    void SendDlgMessage(UINT message, UINT wParam, LONG lParam) override;
    int IsDlgZoomed() override;
    void SetDrawBackGround(int bDraw) override;
    int DlgIsWindow() override;
    int SetDlgWindowPos(void* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags) override;
    int ModifyDlgStyleEx(ULONG dwRemove, ULONG dwAdd, UINT nFlags) override;
    void SetWindowTextW(const wchar_t* pszText) override;
    void SetDlgIcon(UINT nIconID) override;
    void SetDlgIcon(const wchar_t* pszPath) override;
    int IsDlgVisible() override;
    void EnableNcLBtnDown(int bEnable) override;
    UINT SetDlgTimer(UINT nIDEvent, UINT nElapse) override;
    int KillDlgTimer(UINT nIDEvent) override;
    void SetSizeRoundCorner(const wchar_t* pszRadii) override;
    void MacShowFullScreen(bool bFull) override;
    void MacShowMinimize(bool bMin) override;
    void MacShowMaximize(bool bMax) override;
    int HasFocus() override;
    void SetFocus() override;
    int IsActiveWindow() override;
    void ActiveWindow() override;

    const CVXWindowSkin& Skin() const { return m_skin; }
    QPoint CenterPosition() const { return m_centerPos; }

signals:
    void sgnClose();
    void sgnMaximized();
    void sgnMinimized();
    void sgnNormal();

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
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

private:
    void SetCaptionText(const wchar_t* pszText);

    CVXWindowSkin m_skin;
    CVXWindowEvents m_events{m_skin, &VXDialogKeyCode};
    QSize m_rememberedSize{-1, -1};
    bool m_bNcLBtnDown = true;
    QPoint m_centerPos{0, 0};
    CVXWindowTimers m_timers;
};
