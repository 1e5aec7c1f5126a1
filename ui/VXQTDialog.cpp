#include "ui/VXQTDialog.h"

#include "ui/VXKeyMap.h"

CVXQTDialog::CVXQTDialog(IVXDialogEvent* pSink, QWidget* pParent, Qt::WindowFlags flags)
    : CVXWindowImpl(pSink, pParent, flags, CVXWindowSkin::DialogKind, &VXDialogKeyCode,
                    Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint)
{
    ConnectTitleBar();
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

int CVXQTDialog::IsDlgZoomed()
{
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

void CVXQTDialog::OnOK()
{
    accept();
}

void CVXQTDialog::OnCancel()
{
    reject();
}

bool CVXQTDialog::eventFilter(QObject*, QEvent*)
{
    return true;
}
