// The program's family as data: its word, its program name and its device test. Set once on
// the GUI thread at start-up, before any loop runs; read-only afterwards, from any thread.
#pragma once

#include <string>

struct CProgramFamily {
    // "ZEL" / "QOM".
    const char* szWord = "";
    // "ZELConfig" / "QOMConfig": the program, configuration, language and manual file stem.
    const char* szProgramName = "";
    // Does a device's type or model text belong to the family (any letter case)?
    bool (*pfnIsFamilyType)(const std::string& type) = nullptr;
};

void SetProgramFamily(const CProgramFamily& family);

// Empty texts, and no device of the family, until a family is set.
const char* FamilyWord();
const wchar_t* FamilyWordW();
const char* ProgramName();
const wchar_t* ProgramNameW();
bool IsProgramFamilyType(const std::string& type);
