#include "IPConfig/ModifyIPChecks.h"

#include "persist/LanguagePack.h"
#include "runtime/IPAddress.h"

bool IsUsableMask(uint32_t mask)
{
    if (mask == 0)
        return false;
    const uint32_t hostBits = ~mask;
    return (hostBits & (hostBits + 1)) == 0;
}

bool IsUsableHostAddress(uint32_t address, uint32_t mask, uint32_t gateway)
{
    const uint32_t network = address & mask;
    const uint32_t broadcast = network | ~mask;
    return address != network && address != broadcast && address != gateway;
}

ModifyIPCheckResult CheckModifyIPInput(const std::string& startIp, const std::string& mask,
                                       const std::string& gateway, int sameIp, int deviceCount)
{
    ModifyIPCheckResult r;
    uint32_t start = 0, maskValue = 0, gatewayValue = 0;
    if (!TryIPTextToUInt(startIp, &start) || !TryIPTextToUInt(mask, &maskValue) ||
        !TryIPTextToUInt(gateway, &gatewayValue) || !IsUsableMask(maskValue)) {
        r.code = ModifyIPCheck::NotValid;
        return r;
    }
    if (!IsSameSubnet(startIp, mask, gateway)) {
        r.code = ModifyIPCheck::NotMatch;
        return r;
    }
    if (!IsUsableHostAddress(start, maskValue, gatewayValue)) {
        r.code = start == gatewayValue ? ModifyIPCheck::NotMatch : ModifyIPCheck::NotValid;
        return r;
    }
    if (sameIp)
        return r;
    for (int n = 0; n < deviceCount; ++n) {
        char slot[IP_SLOT_SIZE];
        AddToIPAddress(startIp.c_str(), n, slot, 0);
        uint32_t address = 0;
        if (!IsSameSubnet(slot, mask, gateway) || !TryIPTextToUInt(slot, &address) ||
            !IsUsableHostAddress(address, maskValue, gatewayValue)) {
            r.code = ModifyIPCheck::SegmentFull;
            r.nFit = n;
            return r;
        }
    }
    return r;
}

std::wstring ModifyIPCheckMessage(const ModifyIPCheckResult& result)
{
    switch (result.code) {
    case ModifyIPCheck::NotValid:
        return Translate(L"The IP address, the gateway or the mask is not valid!");
    case ModifyIPCheck::NotMatch:
        return Translate(L"The IP address, the gateway or the mask is not match!");
    case ModifyIPCheck::SegmentFull:
        return std::wstring(Translate(L"This network segment can only set up ")) + std::to_wstring(result.nFit) +
               Translate(L" devices");
    case ModifyIPCheck::Ok:
        break;
    }
    return std::wstring();
}
