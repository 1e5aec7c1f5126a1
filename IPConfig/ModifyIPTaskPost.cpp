#include "IPConfig/ModifyIPTaskPost.h"

#include "runtime/ProgramFamily.h"

std::string ModifyIPSourceLabel(const char* name)
{
    return std::string(".\\IPConfig\\") + FamilyWord() + "_" + name;
}
