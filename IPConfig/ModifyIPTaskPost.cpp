#include "IPConfig/ModifyIPTaskPost.h"

#include "variant/Family.h"

std::string ModifyIPSourceLabel(const char* name)
{
    return CorvaneBase::TaskSourceLabel("IPConfig", FamilyWord(), name);
}
