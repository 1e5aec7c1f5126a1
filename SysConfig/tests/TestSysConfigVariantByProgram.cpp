// Linked once with each program's variant library: the program's record is the one selected.
#include "variant/FamilyRecord.h"

#include <gtest/gtest.h>

#include <string>

// Which variant library this program was linked with, from a one-line source of its own.
extern const bool kTestBuiltAsQom;

TEST(SysConfigVariant, TheProgramsFamilyChoosesItsTabsAndRestore)
{
    const bool qom = kTestBuiltAsQom;
    const CFamilyRecord& expected = qom ? QOMFamily() : ZELFamily();
    EXPECT_STREQ(ProgramName(), expected.identity.szProgramName);
    EXPECT_EQ(Family().sysConfig.bAutoRebootOffered, !qom);
    EXPECT_EQ(Family().sysConfig.bDstEnabled, expected.sysConfig.bDstEnabled);
    EXPECT_EQ(Family().restore.szBlockNames == nullptr, qom);
    EXPECT_EQ(RestoreMaskForType(Family().restore, "NVR"), qom ? 12271u : 296u);
}
