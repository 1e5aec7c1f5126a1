#include "Upgrade/UpgradeFamilyRules.h"

#include "runtime/CVXFile.h"

FirmwareFileCheck CheckFirmwareHeader(const unsigned char* head, size_t size, bool bCheckSignature)
{
    if (!head || size < 2)
        return FIRMWARE_TOO_SHORT;
    if (!bCheckSignature)
        return FIRMWARE_OK;
    const unsigned char first = head[0];
    const unsigned char second = head[1];
    const bool secondCounts = second == 'W' || second == 'K' || second == 0x80;
    if (!secondCounts)
        return first == 'U' ? FIRMWARE_OK : FIRMWARE_BAD_SIGNATURE;
    if ((first == 'K' && second == 'W') || (first == 'P' && second == 'K') || (first == 0xC0 && second == 0x80))
        return FIRMWARE_OK;
    return FIRMWARE_BAD_SIGNATURE;
}

FirmwareFileCheck CheckFirmwareFile(const std::string& localPath, bool bCheckSignature)
{
    VX_SOFT_BASE::CVXFile file;
    if (!file.Open(localPath.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0))
        return FIRMWARE_OPEN_FAILED;
    DWORD high = 0, low = 0;
    if (!file.GetSize(&high, &low))
        return FIRMWARE_OPEN_FAILED;
    if (high == 0 && low < 2)
        return FIRMWARE_TOO_SHORT;
    if (!bCheckSignature)
        return FIRMWARE_OK;
    unsigned char head[2] = {0, 0};
    if (!file.Seek(0, FILE_BEGIN) || file.Read(head, 2) != 2)
        return FIRMWARE_OPEN_FAILED;
    file.Close();
    return CheckFirmwareHeader(head, 2, true);
}

FirmwareFileCheck CheckFirmwareFile(const std::string& localPath)
{
    return CheckFirmwareFile(localPath, UpgradeFamilyRules().bCheckSignature);
}
