#include "Main/MessageBoxImp.h"

#include "Main/CMsgDlgEventImp.h"
#include "runtime/MessageBox.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"

#include <QApplication>
#include <QWidget>

namespace {

// Callers pass a UI window (a QWidget, as GetUIWnd gives it) or a window's CVXDialog
// interface; both are found among the live widgets. Anything else gives no parent.
QWidget* ResolveParentWidget(void* parent)
{
    if (!parent)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets)
        if (static_cast<void*>(w) == parent)
            return w;
    for (QWidget* w : widgets)
        if (static_cast<void*>(dynamic_cast<CVXDialog*>(w)) == parent)
            return w;
    return nullptr;
}

} // namespace

int ShowVXMessageBox(const wchar_t* text, const wchar_t* title, void* parent, int type, char* data)
{
    DialogStyle style;
    CMsgDlgEventImp sink(text, title, type, data);
    sink.FillStyle(&style);
    CVXDialog* dialog = CreateVXDialog(&sink, ResolveParentWidget(parent), 0);
    if (!dialog)
        return 2;
    sink.SetDialog(dialog);
    dialog->SetSkin(&style);
    dialog->SetDrawBackGround(1);
    dialog->Create(L"", nullptr);
    dialog->CenterWindow(nullptr);
    const int result = dialog->DoModalDlg();
    DestroyVXDialog(dialog);
    return result;
}

void InstallMessageBox()
{
    SetMessageBoxHandler(&ShowVXMessageBox);
}
