// Everything in which the two programs differ, as one record per program. The program's record
// is selected once at start-up (GUI thread, before any loop runs); read-only afterwards, from
// any thread. The member defaults are ZELConfig's; QOMConfig's record changes what differs.
#pragma once

#include "runtime/ProgramFamily.h"

// The search view and the search-method dialog.
struct CSearchViewRules {
    bool bManualAdd = true;       // the "Manual Add" button is shown
    bool bWebLogin = true;        // every row offers the Web Login button
    const wchar_t* szModifyTipKey = L"IP Modification"; // tool tip key of a row's address button
    bool bAddressRangeSearch = true; // the search-method dialog offers the address-range search
};

// IP modification.
struct CModifyIPRules {
    // Reboot the device (kwnetsdk 102 with 0, no parameter, 3000 ms) once the "Network" block
    // was written, so it takes the new settings.
    bool bRebootAfterNetworkSet = false;
    // The dialog lets the user choose DHCP; without it "Static" is a plain caption.
    bool bOffersDHCP = true;
    // The result button of a changed device: normal, hover, pressed and disabled images.
    const wchar_t* szSuccessSkin[4] = {L"ok.png", L"ok_hover.png", L"ok.png", L"ok.png"};
};

// Firmware upgrade.
struct CUpgradeFamilyRules {
    // The firmware file's first two bytes must carry a known signature.
    bool bCheckSignature = true;
    // A task counts as transferring until its whole file was sent (waiting tasks too), not
    // only while its file is being sent.
    bool bTransferringUntilSent = false;
    // Width of the row's "Upgrade" button.
    int nUpgradeBtnWidth = 76;
};

// The system-configuration tabs.
struct CSysConfigRules {
    bool bAutoRebootOffered = true; // the Reboot tab shows the automatic-reboot section
    bool bDstEnabled = true;        // the daylight-saving controls can be used
};

// The restore of defaults: the named blocks first when there are any, then one control by
// mask; the mask for a DVR or NVR type text may differ.
struct CRestoreRules {
    const char* szBlockNames = "AutoMaintain&&NTP&&Locales"; // nullptr: no restore by name
    unsigned nMask = 296;
    unsigned nRecorderMask = 296;
};

// The device details dialog.
struct CDetailsRules {
    bool bVersionKeepsLeadingV = false; // a version that starts with a V is shown as it stands
};

struct CFamilyRecord {
    CProgramFamily identity;
    CSearchViewRules search;
    CModifyIPRules modifyIP;
    CUpgradeFamilyRules upgrade;
    CSysConfigRules sysConfig;
    CRestoreRules restore;
    CDetailsRules details;
};

const CFamilyRecord& ZELFamily();
const CFamilyRecord& QOMFamily();

// Keeps a copy of the record and sets the program family of the runtime from it.
void SelectFamily(const CFamilyRecord& record);
// The selected record; the ZEL defaults of each rule before any selection.
const CFamilyRecord& Family();

// The mask the restore of defaults sends for a device's type text (any letter case).
unsigned RestoreMaskForType(const CRestoreRules& rules, const std::string& deviceType);
