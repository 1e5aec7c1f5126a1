// The family word of the program being built ("ZEL" or "QOM").
// Defined once per program by its variant library.
#pragma once

#include <string>

const char* FamilyWord();
const wchar_t* FamilyWordW();
// "ZELConfig" / "QOMConfig": the program, configuration, language and manual file stem.
const char* ProgramName();
const wchar_t* ProgramNameW();

// The family test on a device's type or model text, in any letter case.
// ZELConfig: the text contains "ZEL"; QOMConfig: it contains one of its type codes.
bool IsProgramFamilyType(const std::string& type);
