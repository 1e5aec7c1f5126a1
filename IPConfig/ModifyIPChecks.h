// The modify-IP dialog's checks of a static address, mask and gateway before a batch starts.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>

enum class ModifyIPCheck {
    Ok,
    NotValid,     // "The IP address, the gateway or the mask is not valid!"
    NotMatch,     // "The IP address, the gateway or the mask is not match!"
    SegmentFull,  // "This network segment can only set up " n " devices"
};

struct ModifyIPCheckResult {
    ModifyIPCheck code = ModifyIPCheck::Ok;
    int nFit = 0;  // SegmentFull: how many consecutive addresses from the start are usable
};

// Ones from the top, then only zeros, and not 0.0.0.0.
bool IsUsableMask(uint32_t mask);
// An address a device can take in the subnet: neither its network nor its broadcast address,
// and not the gateway.
bool IsUsableHostAddress(uint32_t address, uint32_t mask, uint32_t gateway);

// The checks in the dialog's order: the mask, start and gateway in one subnet, the start
// address usable, and with sameIp 0 every consecutive address of deviceCount devices usable.
ModifyIPCheckResult CheckModifyIPInput(const std::string& startIp, const std::string& mask,
                                       const std::string& gateway, int sameIp, int deviceCount);

// The translated message of a refusal.
std::wstring ModifyIPCheckMessage(const ModifyIPCheckResult& result);
