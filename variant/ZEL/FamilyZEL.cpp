#include "variant/Family.h"

const char* FamilyWord() { return "ZEL"; }
const wchar_t* FamilyWordW() { return L"ZEL"; }
const char* ProgramName() { return "ZELConfig"; }
const wchar_t* ProgramNameW() { return L"ZELConfig"; }

bool IsProgramFamilyType(const std::string& type)
{
    std::string upper = type;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper.find("ZEL") != std::string::npos;
}
