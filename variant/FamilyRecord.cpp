#include "variant/FamilyRecord.h"

#include "runtime/TextHelpers.h"

namespace {
CFamilyRecord& Selected()
{
    static CFamilyRecord record;
    return record;
}
} // namespace

void SelectFamily(const CFamilyRecord& record)
{
    Selected() = record;
    SetProgramFamily(record.identity);
}

const CFamilyRecord& Family()
{
    return Selected();
}

unsigned RestoreMaskForType(const CRestoreRules& rules, const std::string& deviceType)
{
    std::string upper = deviceType;
    ToUpperAscii(upper);
    if (upper.find("DVR") != std::string::npos || upper.find("NVR") != std::string::npos)
        return rules.nRecorderMask;
    return rules.nMask;
}
