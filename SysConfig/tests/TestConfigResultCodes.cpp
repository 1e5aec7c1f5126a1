#include "SysConfig/ConfigTypes.h"
#include "variant/FamilyRecord.h"

#include <gtest/gtest.h>

TEST(ConfigResultCodes, LoginErrorsGiveTheirCodes)
{
    const struct {
        int error;
        int code;
    } cases[] = {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 16}, {8, 17}, {9, 17},
                 {0, 2},  {-1, 2}, {10, 2}, {100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(LoginErrorResultCode(c.error), c.code) << "error " << c.error;
}

TEST(ConfigResultCodes, FailedOperationsGiveTheCodeOfTheirType)
{
    const int failCode[8] = {3, 3, 5, 4, 6, 7, 8, 9};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(ConfigResultCode(type, 0), failCode[type]) << "type " << type;
        EXPECT_EQ(ConfigResultCode(type, 1), 1) << "type " << type;
    }
}

TEST(QomRestore, MaskFollowsTheDeviceKindInAnyLetterCase)
{
    const struct {
        const char* type;
        unsigned mask;
    } cases[] = {{"QOM-NVR", 12271}, {"nvr5216", 12271}, {"Dvr-16", 12271}, {"QOM-IPC", 4079}, {"SD", 4079},
                 {"", 4079}};
    for (const auto& c : cases)
        EXPECT_EQ(RestoreMaskForType(QOMFamily().restore, c.type), c.mask) << c.type;
}
