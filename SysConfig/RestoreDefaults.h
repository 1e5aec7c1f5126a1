// The restore of defaults over an open login (loop 3), by the family's restore rules.
#pragma once

#include "sdk/include/KwSdkTypes.h"
#include "variant/FamilyRecord.h"

#include <string>

// Sends the named blocks when the rules have them, then the mask for the device's type text.
// Both controls are always sent; ZELConfig's result is 1 when either succeeded, else 0; with
// no named blocks the mask control's result.
int RestoreDefaults(KW_HANDLE handle, const std::string& deviceType, const CRestoreRules& rules);
// By the selected family's rules.
int RestoreDefaults(KW_HANDLE handle, const std::string& deviceType);
