#include "IPConfig/ModifyIPTaskPost.h"

#include "variant/Family.h"

std::string ModifyIPSourceLabel(const char* name)
{
    return std::string(".\\IPConfig\\") + FamilyWord() + "_" + name;
}
