// The Qt main window behind CVXDialog: a frameless QMainWindow with the dialog's
// skin, events, dispatch and timers, plus a menu bar reporting to the sink, its
// own maximise over the work area, key releases and a Cancel path that closes the window.
// GUI thread only; other threads reach it through PostVXMessage.
#pragma once

#include "ui/VXWindowImpl.h"

#include <QMainWindow>
#include <QRect>

#include <map>

class QAbstractAnimation;
class QAction;
class QMenu;

class CVXQTMainWindow : public CVXWindowImpl<CVXQTMainWindow, QMainWindow> {
    Q_OBJECT

public:
    CVXQTMainWindow(IVXDialogEvent* pSink, QWidget* pParent = nullptr);

    // No modal run.
    int DoModalDlg() override { return -1; }
    void CenterWindow(void** pAlternateOwner) override;
    int IsDlgZoomed() override;
    int ModifyDlgStyleEx(ULONG dwRemove, ULONG dwAdd, UINT nFlags) override;
    void SetWindowTextW(const wchar_t* pszText) override;
    void MacShowMaximize(bool bMax) override;
    void AddMenuMac(const wchar_t* pszText, int nMenuID) override;
    void AddMenuAction(const wchar_t* pszText, int nActionID, int nMenuID) override;

signals:
    // The title bar's, declared here as moc gives a template no signals.
    void sgnClose();
    void sgnMaximized();
    void sgnMinimized();
    void sgnNormal();

public slots:
    void OnAniShowMaxFinished();
    void OnAniShowNorFinished();
    void Ontriggered(QAction* pAction);

protected:
    void OnOK() override;
    void OnCancel() override;
    QString IconFile(const QString& strPath) const override;
    bool CountsAsMaximized() const override;

    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    std::map<int, QMenu*> m_menus;
    QRect m_normalGeometry;
    QAbstractAnimation* m_pAnimation = nullptr;
    bool m_bMaximized = false;
};

extern template class CVXWindowImpl<CVXQTMainWindow, QMainWindow>;
