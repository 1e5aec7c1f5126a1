#include "variant/Family.h"

const char* FamilyWord() { return "ZEL"; }
const wchar_t* FamilyWordW() { return L"ZEL"; }
const char* ProgramName() { return "ZELConfig"; }
const wchar_t* ProgramNameW() { return L"ZELConfig"; }
