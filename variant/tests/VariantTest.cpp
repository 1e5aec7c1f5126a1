#include "variant/QOM/QOMDeviceType.h"

#include <gtest/gtest.h>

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
