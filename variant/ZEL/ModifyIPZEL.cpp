#include "variant/ModifyIPVariant.h"

void ModifyIPAfterNetworkSet(const KWNETSDK_API& /*net*/, KW_HANDLE /*loginHandle*/) {}

ImageButtonStyle ModifyIPSuccessSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"ok.png";
    skin.strHover = L"ok_hover.png";
    skin.strPressed = L"ok.png";
    skin.strDisabled = L"ok.png";
    return skin;
}

bool ModifyIPOffersDHCP() { return true; }
