#include "variant/ModifyIPVariant.h"

// A QOM device takes its new network settings after a reboot.
void ModifyIPAfterNetworkSet(const KWNETSDK_API& net, KW_HANDLE loginHandle)
{
    if (net.ControlDevice)
        net.ControlDevice(loginHandle, 0, nullptr, 3000);
}

ImageButtonStyle ModifyIPSuccessSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"ok.png";
    skin.strHover = L"ok_hover.png";
    skin.strPressed = L"ok_press.png";
    skin.strDisabled = L"ok.png";
    return skin;
}

bool ModifyIPOffersDHCP() { return false; }
