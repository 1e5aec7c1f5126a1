// The Qt dialog behind CVXDialog: a frameless QDialog dressed from a DialogStyle,
// forwarding its events to the sink and running the sink's message map. What it has of
// its own is the modal run, the accept and reject routes and its focus operations.
// GUI thread only; other threads reach it through PostVXMessage.
#pragma once

#include "ui/VXWindowImpl.h"

#include <QDialog>

class CVXQTDialog : public CVXWindowImpl<CVXQTDialog, QDialog> {
    Q_OBJECT

public:
    CVXQTDialog(IVXDialogEvent* pSink, QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int DoModalDlg() override;
    int IsDlgZoomed() override;
    int ModifyDlgStyleEx(ULONG dwRemove, ULONG dwAdd, UINT nFlags) override;
    int HasFocus() override;
    void SetFocus() override;
    int IsActiveWindow() override;
    void ActiveWindow() override;

public slots:
    void accept() override;
    void reject() override;

signals:
    // The title bar's, declared here as moc gives a template no signals.
    void sgnClose();
    void sgnMaximized();
    void sgnMinimized();
    void sgnNormal();

protected:
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

extern template class CVXWindowImpl<CVXQTDialog, QDialog>;
