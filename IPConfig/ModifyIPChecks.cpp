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

namespace {

std::string AddressText(uint32_t a)
{
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) +
           "." + std::to_string(a & 0xFF);
}

// Host addresses from start (a usable host address) up to the broadcast address, the gateway
// not counted.
int64_t HostAddressesFrom(uint32_t start, uint32_t mask, uint32_t gateway)
{
    const uint32_t broadcast = (start & mask) | ~mask;
    int64_t n = static_cast<int64_t>(broadcast) - start;
    if (gateway > start && gateway < broadcast)
        --n;
    return n;
}

}  // namespace

std::string ConsecutiveHostAddress(const std::string& startIp, int index, const std::string& mask,
                                   const std::string& gateway)
{
    uint32_t start = 0, maskValue = 0, gatewayValue = 0;
    if (index < 0 || !TryIPTextToUInt(startIp, &start) || !TryIPTextToUInt(mask, &maskValue) ||
        !TryIPTextToUInt(gateway, &gatewayValue)) {
        char slot[IP_SLOT_SIZE];
        AddToIPAddress(startIp.c_str(), index, slot, 0);
        return slot;
    }
    uint64_t address = static_cast<uint64_t>(start) + static_cast<uint64_t>(index);
    if (gatewayValue > start && address >= gatewayValue)
        ++address;
    return AddressText(static_cast<uint32_t>(address));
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
    const int64_t fit = HostAddressesFrom(start, maskValue, gatewayValue);
    if (deviceCount > fit) {
        r.code = ModifyIPCheck::SegmentFull;
        r.nFit = static_cast<int>(fit);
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
