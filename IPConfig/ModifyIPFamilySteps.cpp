#include "IPConfig/ModifyIPFamilySteps.h"

namespace {
constexpr int kRebootWaitMs = 3000;
} // namespace

void ModifyIPAfterNetworkSet(const KWNETSDK_API& net, KW_HANDLE loginHandle, const CModifyIPRules& rules)
{
    if (rules.bRebootAfterNetworkSet && net.ControlDevice)
        net.ControlDevice(loginHandle, 0, nullptr, kRebootWaitMs);
}

ImageButtonStyle ModifyIPSuccessSkin(const CModifyIPRules& rules)
{
    ImageButtonStyle skin;
    skin.strNormal = rules.szSuccessSkin[0];
    skin.strHover = rules.szSuccessSkin[1];
    skin.strPressed = rules.szSuccessSkin[2];
    skin.strDisabled = rules.szSuccessSkin[3];
    return skin;
}
