#include "Main/StandardDialog.h"

#include "ui/CDialogOwner.h"
#include "ui/FillMsgDlgStyle.h"
#include "persist/LanguagePack.h"
#include "ui/VXDialog.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"

int CreateSkinnedDialog(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, DialogStyle style,
                        const wchar_t* name, const wchar_t* titleKey, int width, int height)
{
    owner.Reset(CreateVXDialog(sink, parent, 0));
    CVXDialog* dialog = owner.Get();
    if (!dialog)
        return 0;
    dialog->SetSkin(&style);
    dialog->Create(name, nullptr);
    dialog->SetWindowTextW(Translate(titleKey));
    dialog->MoveWindow(0, 0, width, height);
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return 1;
}

int CreateStandardDialog(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, int titleHeight,
                         const wchar_t* name, const wchar_t* titleKey, int width, int height)
{
    DialogStyle style;
    FillMsgDlgStyle(&style, titleHeight);
    return CreateSkinnedDialog(owner, sink, parent, style, name, titleKey, width, height);
}
