#include "variant/FamilyRecord.h"

#include "runtime/TextHelpers.h"

namespace {
bool IsZELFamilyType(const std::string& type)
{
    std::string upper = type;
    ToUpperAscii(upper);
    return upper.find("ZEL") != std::string::npos;
}
} // namespace

const CFamilyRecord& ZELFamily()
{
    static const CFamilyRecord record = [] {
        CFamilyRecord r;
        r.identity = {"ZEL", "ZELConfig", &IsZELFamilyType};
        return r;
    }();
    return record;
}
