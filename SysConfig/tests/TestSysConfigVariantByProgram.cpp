// Linked once with each program's variant library: the family word picks the default.
#include "SysConfig/SysConfigVariant.h"
#include "variant/Family.h"

#include <gtest/gtest.h>

#include <string>

TEST(SysConfigVariant, TheProgramsFamilyChoosesItsDefault)
{
    const bool qom = std::string(FamilyWord()) == "QOM";
    const SysConfigVariant& variant = GetSysConfigVariant();
    EXPECT_EQ(variant.bAutoRebootOffered, !qom);
    ASSERT_TRUE(static_cast<bool>(variant.restore));
}
