// IP address texts: every reader and the range and offset arithmetic.
#include "FuzzTarget.h"

#include "runtime/IPAddress.h"
#include "runtime/IPv6Text.h"

// Only fixed-size local buffers receive results here, and the return values of the plain readers
// are dropped, so a run shows a problem only by ending the process.
KW_FUZZ_TARGET(iptext)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* c = text.c_str();
    IPTextToInt(text);
    IPTextToUInt(text);
    IsSameSubnet(text, text, text);
    IsValidIPv4Text(text);
    IsValidHostIPv4Text(text);
    IsMacText(text);
    char slots[4][IP_SLOT_SIZE];
    FillIPRange(c, 4, slots);
    // The first byte picks the offset so that both directions are tried: 0 gives -100000000, 99
    // gives -999703, 100 gives 300 and 255 gives 155000765, all within int. Empty input has no
    // first byte to read and uses 1.
    const int offset = size > 0 ? static_cast<int>(data[0]) * 1000003 - 100000000 : 1;
    AddToIPAddress(c, offset, slots[0], 0);
    unsigned char v4[4];
    ParseIPv4(c, v4);
    IsIPv4Text(c);
    unsigned char v6[16], mask[16];
    // The address bytes start uninitialised, so they are formatted only after a successful parse.
    if (ParseIPv6(c, v6)) {
        char out[64];
        FormatIPv6(v6, nullptr, out, sizeof out);
    }
    IsIPv6Text(c);
    if (ParseIPv6WithPrefix(c, v6, mask)) {
        char out[64];
        FormatIPv6(v6, mask, out, sizeof out);
    }
    return 0;
}
