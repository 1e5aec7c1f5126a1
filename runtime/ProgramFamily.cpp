#include "runtime/ProgramFamily.h"

namespace {

struct FamilyData {
    std::string word;
    std::wstring wideWord;
    std::string program;
    std::wstring wideProgram;
    bool (*isFamilyType)(const std::string&) = nullptr;
};

FamilyData& Data()
{
    static FamilyData data;
    return data;
}

// The words are ASCII.
std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

} // namespace

void SetProgramFamily(const CProgramFamily& family)
{
    FamilyData& d = Data();
    d.word = family.szWord ? family.szWord : "";
    d.wideWord = Widen(d.word);
    d.program = family.szProgramName ? family.szProgramName : "";
    d.wideProgram = Widen(d.program);
    d.isFamilyType = family.pfnIsFamilyType;
}

const char* FamilyWord() { return Data().word.c_str(); }
const wchar_t* FamilyWordW() { return Data().wideWord.c_str(); }
const char* ProgramName() { return Data().program.c_str(); }
const wchar_t* ProgramNameW() { return Data().wideProgram.c_str(); }

bool IsProgramFamilyType(const std::string& type)
{
    return Data().isFamilyType && Data().isFamilyType(type);
}
