#include "variant/Family.h"

const char* FamilyWord() { return "QOM"; }
const wchar_t* FamilyWordW() { return L"QOM"; }
const char* ProgramName() { return "QOMConfig"; }
const wchar_t* ProgramNameW() { return L"QOMConfig"; }
