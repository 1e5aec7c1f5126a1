// What the two programs do differently in the system configuration: the restore of defaults
// and which sections of the tab area are offered. The program's family word chooses the
// default; tests may install another with SetSysConfigVariant before any loop runs.
// Read-only afterwards, from any thread.
#pragma once

#include "sdk/include/KwSdkTypes.h"

#include <functional>
#include <string>

struct SysConfigVariant {
    // Restores the defaults of the device over an open login (loop 3); non-zero on success.
    std::function<int(KW_HANDLE handle, const std::string& deviceType)> restore;
    // The Reboot tab shows the automatic-reboot section.
    bool bAutoRebootOffered = true;
    // The daylight-saving controls can be used.
    bool bDstEnabled = true;
};

const SysConfigVariant& GetSysConfigVariant();
void SetSysConfigVariant(SysConfigVariant variant);

// ZELConfig: the named blocks "AutoMaintain&&NTP&&Locales", then the groups of mask 296; success
// when either control succeeded. Both controls are always sent.
int RestoreByNameAndMask(KW_HANDLE handle, const std::string& deviceType);
// QOMConfig: one control with mask 12271 for a DVR or NVR type text (any letter case), else 4079.
int RestoreByKindMask(KW_HANDLE handle, const std::string& deviceType);
// The mask RestoreByKindMask sends for a type text.
unsigned RestoreMaskForType(std::string deviceType);

// ZELConfig's variant and QOMConfig's.
SysConfigVariant ZelSysConfigVariant();
SysConfigVariant QomSysConfigVariant();
