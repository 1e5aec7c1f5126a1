#include "Main/SearchDialogParts.h"

#include "Main/SearchRangeRules.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/IPAddress.h"
#include "ui/VXControls.h"
#include "ui/VXSkinStyles.h"

#include <QString>

namespace {

ImageCheckBox SearchCheckSkin(bool withDisabled)
{
    ImageCheckBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = L"Select_Check.png";
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = L"Select_unCheck.png";
    if (withDisabled)
        skin.strCheckedDisabled = skin.strUncheckedDisabled = L"Select_Unable.png";
    return skin;
}

int CheckState(CVXCheckBox* box)
{
    int state = 0;
    if (box)
        box->GetCheck(&state);
    return state;
}

// The control's address as a 32-bit value, first octet most significant, and as dotted text.
uint32_t ReadAddress(CVXIPAddressCtrl* control, std::string* text)
{
    uchar b[4] = {0, 0, 0, 0};
    if (control)
        control->GetAddress(b[0], b[1], b[2], b[3]);
    if (text)
        *text = QString("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]).toStdString();
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

} // namespace

CVXCheckBox* CreateSearchCheckBox(IVXCheckBoxEvent* sink, void* parent, UINT id, const RECT& rect, bool checked,
                                  bool withDisabled)
{
    CVXCheckBox* box = CreateVXCheckBox(sink);
    if (!box)
        return box;
    ImageCheckBox skin = SearchCheckSkin(withDisabled);
    box->SetSkin(&skin);
    box->Create("", WS_CHILD | WS_VISIBLE, rect, parent, id);
    // The check box does not take its visibility from the style.
    box->ShowWindow(1);
    box->SetCheck(checked ? 1 : 0);
    return box;
}

CVXStatic* CreateSearchLabel(void* parent, const wchar_t* textKey, const RECT& rect, UINT align)
{
    CVXStatic* label = CreateVXStatic(nullptr);
    if (label) {
        label->Create(Translate(textKey), WS_CHILD | WS_VISIBLE, rect, parent, 0);
        label->SetTextAlignFlag(align);
    }
    return label;
}

CVXIPAddressCtrl* CreateSearchAddress(void* parent, UINT id, const RECT& rect, const std::wstring& value)
{
    CVXIPAddressCtrl* address = CreateVXIPAddressCtrl(nullptr);
    if (address) {
        address->Create(WS_CHILD | WS_VISIBLE, rect, parent, id);
        WriteAddress(address, value);
    }
    return address;
}

void WriteAddress(CVXIPAddressCtrl* control, const std::wstring& text)
{
    if (control)
        control->SetAddress(static_cast<ULONG>(IPTextToSortKey(QString::fromStdWString(text).toStdString())));
}

const wchar_t* SearchMethodInput::RangeError() const
{
    return range ? SearchRangeError(start, end) : nullptr;
}

SearchMethodInput ReadSearchMethod(CVXCheckBox* broadcast, CVXCheckBox* range, CVXIPAddressCtrl* start,
                                   CVXIPAddressCtrl* end)
{
    SearchMethodInput input;
    input.start = ReadAddress(start, &input.startText);
    input.end = ReadAddress(end, &input.endText);
    input.broadcast = CheckState(broadcast) != 0;
    input.range = CheckState(range) != 0;
    return input;
}

void StoreSearchMethod(const SearchMethodInput& input)
{
    if (input.range) {
        g_UIConfig.SearchIpS = QString::fromStdString(input.startText).toStdWString();
        g_UIConfig.SearchIpE = QString::fromStdString(input.endText).toStdWString();
    }
    g_UIConfig.SearchBoadcast = input.broadcast;
    g_UIConfig.SearchByIp = input.range;
}

std::string CutTo15Bytes(const QString& text)
{
    std::string utf8 = text.toUtf8().toStdString();
    if (utf8.size() <= 15)
        return utf8;
    size_t n = 15;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return utf8.substr(0, n);
}
