// The family word of the program being built ("ZEL" or "QOM").
// Defined once per program by its variant library.
#pragma once

const char* FamilyWord();
const wchar_t* FamilyWordW();
// "ZELConfig" / "QOMConfig": the program, configuration, language and manual file stem.
const char* ProgramName();
const wchar_t* ProgramNameW();
