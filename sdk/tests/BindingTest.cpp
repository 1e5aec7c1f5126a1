#include "Main/device/DeviceSdk.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceSdkBinding, BindsEveryOperationFromTheProgramDirectory)
{
    KWNETSDK_API net;
    KWCONFIGSDK_API config;
    std::string error;
    ASSERT_TRUE(CDeviceSdk::Bind(CDeviceSdk::ProgramDir(), &net, &config, &error)) << error;
    EXPECT_NE(net.Login, nullptr);
    EXPECT_NE(net.SetBroadcastParam, nullptr);
    EXPECT_NE(config.PacketData, nullptr);
}

TEST(DeviceSdkBinding, FailureNamesTheLibraryTheOrdinalAndTheLoaderError)
{
    struct Case {
        std::string dir;
        std::vector<std::string> parts;
    };
    const std::string base = KW_LOOKALIKE_DIR;
    const Case cases[] = {
        {base + "/no_such_dir", {"libkwnetsdk.so", "no_such_dir", "No such file"}},
        {base + "/net_missing", {"libkwnetsdk.so", "ordinal 90"}},
        {base + "/config_missing", {"libkwconfigsdk.so", "ordinal 2"}},
    };
    for (const Case& c : cases) {
        KWNETSDK_API net;
        KWCONFIGSDK_API config;
        std::string error;
        EXPECT_FALSE(CDeviceSdk::Bind(c.dir, &net, &config, &error)) << c.dir;
        for (const std::string& part : c.parts)
            EXPECT_NE(error.find(part), std::string::npos) << "\"" << error << "\" lacks \"" << part << "\"";
    }
}

TEST(DeviceSdkBinding, LoadKeepsTheTablesOfTheFirstSuccess)
{
    std::string error;
    ASSERT_TRUE(CDeviceSdk::Load(&error)) << error;
    EXPECT_TRUE(CDeviceSdk::IsLoaded());
    EXPECT_NE(CDeviceSdk::Net().GetLastError, nullptr);
    EXPECT_NE(CDeviceSdk::Config().ParseData, nullptr);
    EXPECT_TRUE(CDeviceSdk::LoadFrom(KW_LOOKALIKE_DIR "/net_missing", &error));
}

}  // namespace
