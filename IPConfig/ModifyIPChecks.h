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
    int nFit = 0;  // SegmentFull: how many consecutive host addresses from the start fit
};

// Ones from the top, then only zeros, and not 0.0.0.0.
bool IsUsableMask(uint32_t mask);
// An address a device can take in the subnet: neither its network nor its broadcast address,
// and not the gateway.
bool IsUsableHostAddress(uint32_t address, uint32_t mask, uint32_t gateway);

// The address of the index-th device of a consecutive batch from startIp: host addresses of
// the subnet in order, the gateway skipped. AddToIPAddress's text of startIp + index when the
// mask or gateway cannot be read.
std::string ConsecutiveHostAddress(const std::string& startIp, int index, const std::string& mask,
                                   const std::string& gateway);

// The checks in the dialog's order: the mask, start and gateway in one subnet, the start
// address usable, and with sameIp 0 room for deviceCount consecutive host addresses (the
// gateway skipped, stopping before the broadcast address).
ModifyIPCheckResult CheckModifyIPInput(const std::string& startIp, const std::string& mask,
                                       const std::string& gateway, int sameIp, int deviceCount);

// The translated message of a refusal.
std::wstring ModifyIPCheckMessage(const ModifyIPCheckResult& result);
