// The steps of IP modification that follow the family's rules (variant/FamilyRecord.h).
#pragma once

#include "Main/device/DeviceSdk.h"
#include "ui/VXSkinStyles.h"
#include "variant/FamilyRecord.h"

// Loop 3, right after the "Network" block was written successfully through the login handle:
// the reboot the rules ask for (kwnetsdk 102 with 0, no parameter, 3000 ms), else nothing.
void ModifyIPAfterNetworkSet(const KWNETSDK_API& net, KW_HANDLE loginHandle,
                             const CModifyIPRules& rules = Family().modifyIP);

// The result button of a changed device.
ImageButtonStyle ModifyIPSuccessSkin(const CModifyIPRules& rules = Family().modifyIP);
