#include "variant/ModifyIPVariant.h"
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

namespace {
struct ControlCall {
    KW_HANDLE handle = 0;
    int type = -1;
    void* param = reinterpret_cast<void*>(1);
    int wait = 0;
    int count = 0;
} g_control;

BOOL RecordControl(KW_HANDLE handle, int type, void* param, int wait)
{
    g_control = {handle, type, param, wait, g_control.count + 1};
    return TRUE;
}
} // namespace

TEST(QOMModifyIP, RebootsAfterTheNetworkBlockAndOffersStaticOnly)
{
    KWNETSDK_API net;
    net.ControlDevice = &RecordControl;
    ModifyIPAfterNetworkSet(net, 42);
    EXPECT_EQ(g_control.count, 1);
    EXPECT_EQ(g_control.handle, 42);
    EXPECT_EQ(g_control.type, 0) << "0 is the reboot";
    EXPECT_EQ(g_control.param, nullptr);
    EXPECT_EQ(g_control.wait, 3000);

    EXPECT_FALSE(ModifyIPOffersDHCP());
    EXPECT_EQ(ModifyIPSuccessSkin().strPressed, L"ok_press.png");
}
