#include "variant/Family.h"
#include "variant/QOM/QOMDeviceType.h"

const char* FamilyWord() { return "QOM"; }
const wchar_t* FamilyWordW() { return L"QOM"; }
const char* ProgramName() { return "QOMConfig"; }
const wchar_t* ProgramNameW() { return L"QOMConfig"; }

bool IsProgramFamilyType(const std::string& type) { return IsQOMDeviceType(type) != 0; }
