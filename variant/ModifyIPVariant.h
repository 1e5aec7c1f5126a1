// The points where IP modification differs between the two programs; each program's
// variant library defines them.
#pragma once

#include "Main/DeviceSdk.h"
#include "ui/VXSkinStyles.h"

// Loop 3, right after the "Network" block was written successfully through the login handle.
// ZELConfig: nothing. QOMConfig: reboot the device (kwnetsdk 102 with 0, no parameter, 3000 ms).
void ModifyIPAfterNetworkSet(const KWNETSDK_API& net, KW_HANDLE loginHandle);

// The result button of a changed device: normal, hover, pressed and disabled images.
ImageButtonStyle ModifyIPSuccessSkin();

// Whether the dialog lets the user choose DHCP. QOMConfig offers static addressing only and
// shows "Static" as a plain caption.
bool ModifyIPOffersDHCP();
