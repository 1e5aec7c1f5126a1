// The stand-in's fleet file and the named blocks' text form: parsed, and each block decoded
// into its record.
#include "FuzzTarget.h"

#include "sdk/src/BlockCodec.h"
#include "sdk/src/FleetFile.h"

#include <vector>

KW_FUZZ_TARGET(fleet)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    kwsdk::Fleet fleet;
    std::string error;
    kwsdk::ParseFleet(text, &fleet, &error);
    Json::Value object;
    if (kwsdk::ParseBlockText(text.c_str(), text.size() + 1, &object)) {
        for (const kwsdk::BlockLayout* layout : kwsdk::AllBlocks()) {
            std::vector<uint8_t> record(layout->size);
            kwsdk::DecodeRecord(*layout, object, record.data());
            kwsdk::EncodeRecord(*layout, record.data());
        }
    }
    return 0;
}
