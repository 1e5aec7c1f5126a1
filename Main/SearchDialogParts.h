// Pieces shared by the two search-method dialogs: their skin, check-box images, close button
// and the reading of an address control. GUI thread only.
#pragma once

#include "ui/VXSkinStyles.h"

#include <cstdint>
#include <string>

class CVXButton;
class CVXIPAddressCtrl;
class IVXButtonEvent;

// The message-box skin with its 30-pixel title strip.
void FillSettingDlgStyle(DialogStyle* style);
// "Select_Check.png" three times, "Select_unCheck.png" three times, and, when the box can be
// disabled, "Select_Unable.png" for the disabled states.
ImageCheckBox SearchCheckSkin(bool withDisabled);
// The close button (id 2) at the top right of a 600-pixel wide dialog.
CVXButton* CreateSettingCloseButton(void* parent);
// The control's address as a 32-bit value, first octet most significant, and as dotted text.
uint32_t ReadAddress(CVXIPAddressCtrl* control, std::string* text);
// Puts a stored dotted address into the control.
void WriteAddress(CVXIPAddressCtrl* control, const std::wstring& text);
