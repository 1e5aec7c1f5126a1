#include "Main/CMainDialog.h"

#include "persist/LanguagePack.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXButton.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"

int CreateMainDialogWindow(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, const MainDialogWindow& window)
{
    DialogStyle style;
    FillMsgDlgStyle(&style, window.titleHeight);
    owner.Reset(CreateVXDialog(sink, parent, 0));
    CVXDialog* dialog = owner.Get();
    if (!dialog)
        return 0;
    dialog->SetSkin(&style);
    dialog->MoveWindow(0, 0, window.width, window.height);
    dialog->Create(window.name, nullptr);
    dialog->SetWindowTextW(Translate(window.titleKey));
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return 1;
}

namespace {

// A visible button in the four images (normal, hover, pressed, disabled).
CVXButton* CreateImageButton(IVXButtonEvent* sink, void* parent, const wchar_t* const (&images)[4], const wchar_t* text,
                             const RECT& rect, UINT id)
{
    CVXButton* button = CreateVXButton(sink);
    if (!button)
        return nullptr;
    ImageButtonStyle skin;
    skin.strNormal = images[0];
    skin.strHover = images[1];
    skin.strPressed = images[2];
    skin.strDisabled = images[3];
    button->SetSkin(&skin);
    button->Create(text, WS_VISIBLE, rect, parent, id);
    return button;
}

} // namespace

CVXButton* CreateDialogCloseButton(IVXButtonEvent* sink, void* parent, int width, UINT id)
{
    const wchar_t* const images[4] = {L"close-normal.png", L"close-hover.png", L"close-pressed.png",
                                      L"close-disabled.png"};
    CVXButton* button = CreateImageButton(sink, parent, images, L"", RECT{width - 25, 2, width - 1, 26}, id);
    if (button)
        button->SetToolTipText(Translate(L"Close"));
    return button;
}

CVXButton* CreateDialogOKButton(IVXButtonEvent* sink, void* parent, const RECT& rect, UINT id,
                                const wchar_t* disabledImage)
{
    const wchar_t* const images[4] = {L"btn_nor.png", L"btn_over.png", L"btn_down.png", disabledImage};
    return CreateImageButton(sink, parent, images, Translate(L"OK"), rect, id);
}
