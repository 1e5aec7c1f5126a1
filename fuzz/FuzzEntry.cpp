// libFuzzer's entry into the one target a libFuzzer program links.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzEntry entry = FuzzEntries().size() == 1 ? FuzzEntries().begin()->second : nullptr;
    if (!entry)
        __builtin_trap();
    return entry(data, size);
}
