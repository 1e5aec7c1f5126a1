// The firmware-upgrade rules of the program's family (variant/FamilyRecord.h) and the firmware
// file check they steer.
#pragma once

#include "variant/FamilyRecord.h"

#include <cstddef>
#include <string>

// The selected family's rules.
inline const CUpgradeFamilyRules& UpgradeFamilyRules()
{
    return Family().upgrade;
}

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
