#include "IPConfig/ModifyIPTaskPost.h"

#include "runtime/ProgramFamily.h"

std::string ModifyIPSourceLabel(const char* name)
{
    return CorvaneBase::TaskSourceLabel("IPConfig", FamilyWord(), name);
}
