// The few firmware-upgrade rules that differ between the device families. The ZEL rules are the
// default; the QOM program gets its own from its family word at first use. SetUpgradeFamilyRules
// replaces them (GUI thread, before the upgrade page is created).
#pragma once

#include <cstddef>
#include <string>

struct CUpgradeFamilyRules {
    // The firmware file's first two bytes must carry a known signature.
    bool bCheckSignature = true;
    // A task counts as transferring until its whole file was sent (waiting tasks too), not
    // only while its file is being sent.
    bool bTransferringUntilSent = false;
    // Width of the row's "Upgrade" button.
    int nUpgradeBtnWidth = 76;
};

const CUpgradeFamilyRules& UpgradeFamilyRules();
void SetUpgradeFamilyRules(const CUpgradeFamilyRules& rules);
// The rules of the QOM family.
CUpgradeFamilyRules QOMUpgradeFamilyRules();

// Outcome of the firmware file check.
enum FirmwareFileCheck {
    FIRMWARE_OK = 0,
    FIRMWARE_OPEN_FAILED,  // "Failed to open file."
    FIRMWARE_TOO_SHORT,    // "Not BIOS upgrade file."
    FIRMWARE_BAD_SIGNATURE // "Not BIOS upgrade file."
};

// The signature test of a file's first bytes (size of them given): at least 2 bytes, read as
// "KW", "PK" or "U", or the bytes C0 80. The second byte counts only when it is 'W', 'K' or 0x80.
FirmwareFileCheck CheckFirmwareHeader(const unsigned char* head, size_t size, bool bCheckSignature);
// Opens the file (local code page path) and checks its first two bytes with the family's rules.
FirmwareFileCheck CheckFirmwareFile(const std::string& localPath);
FirmwareFileCheck CheckFirmwareFile(const std::string& localPath, bool bCheckSignature);

// The longest firmware path the upgrade takes, in bytes of the local code page; a longer one is
// refused, never cut.
constexpr size_t kMaxFirmwarePathBytes = 259;
inline bool FirmwarePathFits(const std::string& localPath)
{
    return localPath.size() <= kMaxFirmwarePathBytes;
}
