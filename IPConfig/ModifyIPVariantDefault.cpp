#include "IPConfig/ModifyIPVariant.h"

__attribute__((weak)) void ModifyIPAfterNetworkSet(const KWNETSDK_API& /*net*/, KW_HANDLE /*loginHandle*/) {}

__attribute__((weak)) ImageButtonStyle ModifyIPSuccessSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"ok.png";
    skin.strHover = L"ok_hover.png";
    skin.strPressed = L"ok.png";
    skin.strDisabled = L"ok.png";
    return skin;
}

__attribute__((weak)) bool ModifyIPOffersDHCP()
{
    return true;
}
