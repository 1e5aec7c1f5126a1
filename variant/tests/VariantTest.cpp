#include "variant/FamilyRecord.h"
#include "variant/QOM/QOMDeviceType.h"
#include "variant/tests/ScopedFamily.h"

#include <gtest/gtest.h>

#include <string>

TEST(QOMDeviceType, FindsItsCodesInAnyCaseAndNothingElse)
{
    struct Case {
        const char* text;
        int expected;
    } const cases[] = {
        {"zum-2000", 1}, {"XX-VOQ4", 1}, {"ziv", 1}, {"NVR-ZOR16", 1},
        {"ZU M", 0}, {"ZEL-IPC", 0}, {"", 0}, {"unknown", 0}, {"VO Q", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsQOMDeviceType(c.text), c.expected) << c.text;
}

TEST(FamilyRecord, SelectingARecordSetsTheProgramFamilyOfTheRuntime)
{
    struct Case {
        const CFamilyRecord& record;
        const char* word;
        const wchar_t* wideWord;
        const wchar_t* wideProgram;
        const char* ownType;
        const char* otherType;
    } const cases[] = {
        {ZELFamily(), "ZEL", L"ZEL", L"ZELConfig", "zel-5200", "XX-VOQ4"},
        {QOMFamily(), "QOM", L"QOM", L"QOMConfig", "xx-voq4", "ZEL-5200"},
    };
    for (const Case& c : cases) {
        CScopedFamily family(c.record);
        EXPECT_STREQ(FamilyWord(), c.word);
        EXPECT_EQ(std::wstring(FamilyWordW()), c.wideWord);
        EXPECT_EQ(std::string(ProgramName()), std::string(c.word) + "Config");
        EXPECT_EQ(std::wstring(ProgramNameW()), c.wideProgram);
        EXPECT_TRUE(IsProgramFamilyType(c.ownType)) << c.word;
        EXPECT_FALSE(IsProgramFamilyType(c.otherType)) << c.word;
    }
}

TEST(FamilyRecord, TheScopeSelectsTheRecordBeforeItAgain)
{
    CScopedFamily outer(ZELFamily());
    {
        CScopedFamily inner(QOMFamily());
        EXPECT_STREQ(FamilyWord(), "QOM");
        EXPECT_FALSE(Family().search.bManualAdd);
    }
    EXPECT_STREQ(FamilyWord(), "ZEL");
    EXPECT_TRUE(Family().search.bManualAdd);
    EXPECT_TRUE(IsProgramFamilyType("ZEL"));
}

TEST(FamilyRecord, TheRestoreMaskFollowsTheDeviceKindInAnyLetterCase)
{
    struct Case {
        const CFamilyRecord& record;
        const char* type;
        unsigned mask;
    } const cases[] = {
        {QOMFamily(), "QOM-NVR", 12271}, {QOMFamily(), "nvr5216", 12271}, {QOMFamily(), "Dvr-16", 12271},
        {QOMFamily(), "QOM-IPC", 4079},  {QOMFamily(), "", 4079},         {ZELFamily(), "ZEL-NVR", 296},
        {ZELFamily(), "ipc", 296},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestoreMaskForType(c.record.restore, c.type), c.mask) << c.type;
}

TEST(FamilyRecord, NothingIsOfTheFamilyBeforeAFamilyIsSet)
{
    SetProgramFamily(CProgramFamily());
    EXPECT_STREQ(FamilyWord(), "");
    EXPECT_FALSE(IsProgramFamilyType("ZEL"));
    SelectFamily(ZELFamily());
}
