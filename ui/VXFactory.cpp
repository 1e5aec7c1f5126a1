// Window factories and the destroy functions.
#include "ui/VXFactory.h"

#include "ui/VXButton.h"
#include "ui/VXCheckBox.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXQTDialog.h"
#include "ui/VXQTMainWindow.h"
#include "ui/VXQTView.h"
#include "ui/VXQTWindows.h"
#include "ui/VXRadioBox.h"

#include <new>

CVXDialog* CreateVXDialog(IVXDialogEvent* pSink, void* pParent, int nWindowFlags)
{
    auto* pDialog = new (std::nothrow)
        CVXQTDialog(pSink, static_cast<QWidget*>(pParent), Qt::WindowFlags(static_cast<Qt::WindowType>(nWindowFlags)));
    return pDialog;
}

CVXDialog* CreateVXMainWindow(IVXDialogEvent* pSink, void* pParent)
{
    return new (std::nothrow) CVXQTMainWindow(pSink, static_cast<QWidget*>(pParent));
}

CVXView* CreateVXView(IVXViewEvent* pSink)
{
    return new (std::nothrow) CVXQTView(pSink);
}

CVXFrameWnd* CreateVXFrameWnd(IVXFrameEvent* pSink)
{
    return new (std::nothrow) CVXQTFrame(pSink);
}

CVXChildWnd* CreateVXChildWnd(IVXChildWndEvent* pSink)
{
    return new (std::nothrow) CVXQTChildWnd(pSink);
}

CVXScrollArea* CreateVXScrollArea(IVXScrollAreaEvent* pSink)
{
    return new (std::nothrow) CVXQTScrollArea(pSink);
}

CVXTabCtrl* CreateVXTabCtrl()
{
    return nullptr;
}

CVXMonthCalCtrl* CreateVXMonthCalCtrl()
{
    return nullptr;
}

void DestroyVXDialog(CVXDialog* pDialog)
{
    delete pDialog;
}

void DestroyVXControl(CVXButton* pButton)
{
    delete pButton;
}

void DestroyVXControl(CVXCheckBox* pCheckBox)
{
    delete pCheckBox;
}

void DestroyVXControl(CVXRadioBox* pRadioBox)
{
    delete pRadioBox;
}

void DestroyVXControl(CVXEditCtrl* pEdit)
{
    delete pEdit;
}

void DestroyVXNoOp(CVXStatic*) {}

void DestroyVXNoOp2(CVXView*) {}
