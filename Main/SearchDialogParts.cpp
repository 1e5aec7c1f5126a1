#include "Main/SearchDialogParts.h"

#include "ui/FillMsgDlgStyle.h"
#include "persist/LanguagePack.h"
#include "runtime/IPAddress.h"
#include "ui/VXControls.h"

#include <QString>

void FillSettingDlgStyle(DialogStyle* style)
{
    FillMsgDlgStyle(style, MSGDLG_TITLE_30);
}

ImageCheckBox SearchCheckSkin(bool withDisabled)
{
    ImageCheckBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = L"Select_Check.png";
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = L"Select_unCheck.png";
    if (withDisabled)
        skin.strCheckedDisabled = skin.strUncheckedDisabled = L"Select_Unable.png";
    return skin;
}

CVXButton* CreateSettingCloseButton(void* parent)
{
    CVXButton* button = CreateVXButton(nullptr);
    if (!button)
        return nullptr;
    ImageButtonStyle skin;
    skin.strNormal = L"close-normal.png";
    skin.strHover = L"close-hover.png";
    skin.strPressed = L"close-pressed.png";
    skin.strDisabled = L"close-disabled.png";
    button->SetSkin(&skin);
    button->Create(L"", WS_CHILD | WS_VISIBLE, RECT{575, 2, 599, 26}, parent, 2);
    button->SetToolTipText(Translate(L"Close"));
    return button;
}

uint32_t ReadAddress(CVXIPAddressCtrl* control, std::string* text)
{
    uchar b[4] = {0, 0, 0, 0};
    if (control)
        control->GetAddress(b[0], b[1], b[2], b[3]);
    if (text)
        *text = QString("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]).toStdString();
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

void WriteAddress(CVXIPAddressCtrl* control, const std::wstring& text)
{
    if (control)
        control->SetAddress(static_cast<ULONG>(IPTextToSortKey(QString::fromStdWString(text).toStdString())));
}
