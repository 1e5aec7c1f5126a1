// The profile-driven settings of the worker on one logged-in device of the stand-in.
#include "Main/device/DeviceSdk.h"
#include "SysConfig/CConfigLogic.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/WebConfigRequest.h"
#include "SysConfig/tests/SysConfigTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

class ProfileSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        logic = CConfigUILogic::Create(std::weak_ptr<IConfigResultView>());
        worker = logic->GetConfigLogic();
        int error = 0;
        handle = CDeviceSdk::Net().Login(kIp, 37777, "admin", "admin", nullptr, &error);
        ASSERT_NE(handle, 0);
    }
    void TearDown() override
    {
        CDeviceSdk::Net().Logout(handle);
        DrainLoops();
    }

    void UseProfile(const std::string& xml, int channels = 1)
    {
        const std::string path = dir.filePath("profile.xml").toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << xml;
        worker->SetProfilePath(path);
        worker->SetChannelCount(channels);
    }

    std::string WebEncode()
    {
        std::string request = MakeEncodeGetRequest(0);
        std::vector<char> reply(10240, 0);
        EXPECT_TRUE(CDeviceSdk::Net().TransmitInfoForWeb(handle, &request[0], static_cast<DWORD>(request.size()),
                                                         reply.data(), 10240, nullptr, 3000));
        return reply.data();
    }

    static constexpr const char* kIp = "10.1.0.12";
    QTemporaryDir dir;
    std::shared_ptr<CConfigUILogic> logic;
    std::shared_ptr<CConfigLogic> worker;
    KW_HANDLE handle = 0;
};

}  // namespace

TEST_F(ProfileSettings, IFrameIntervalsAreWrittenOnEveryChannel)
{
    UseProfile("<IPC/><IntervalI enable=\"1\"><IFrameInterval IFrameIntervalM=\"30\" IFrameIntervalE=\"12\"/>"
               "</IntervalI>");
    worker->IntervalI(handle, kIp, "m");
    KW_ENCODE_CFG r;
    ASSERT_TRUE(ReadBlock(kIp, "Encode", &r));
    EXPECT_EQ(r.nMainIFrameInterval, 30);
    EXPECT_EQ(r.nExtraIFrameInterval, 12);
    EXPECT_EQ(r.nMainWidth, 1920) << "the rest of the block stays";
}

TEST_F(ProfileSettings, DisabledOrMissingProfilesChangeNothing)
{
    const char* profiles[] = {
        "<IPC/><IntervalI enable=\"0\"><IFrameInterval IFrameIntervalM=\"77\" IFrameIntervalE=\"77\"/></IntervalI>",
        "<IPC/>"};
    for (const char* xml : profiles) {
        UseProfile(xml);
        worker->IntervalI(handle, kIp, "m");
        KW_ENCODE_CFG r;
        ASSERT_TRUE(ReadBlock(kIp, "Encode", &r));
        EXPECT_NE(r.nMainIFrameInterval, 77) << xml;
    }
    worker->SetProfilePath("/nonexistent/profile.xml");
    worker->IntervalI(handle, kIp, "m");
}

TEST_F(ProfileSettings, VideoColourBacklightAndDayNightAreWrittenFromValues)
{
    UseProfile("<IPC/>");
    PROFILE_VIDEO_COLOR colour{0, 2, 61, 62, 63, 64};
    EXPECT_EQ(worker->SetVideoColor(handle, &colour, kIp, "m"), 1);
    PROFILE_BLC_MODE blc{0, 1, 2, 3};
    EXPECT_EQ(worker->SetBLCMode(handle, &blc, kIp, "m"), 1);
    PROFILE_DAY_NIGHT dn{0, 2};
    EXPECT_EQ(worker->SetDayNightMode(handle, &dn, kIp, "m"), 1);
    PROFILE_VIDEO_COLOR outside{0, 24, 1, 1, 1, 1};
    EXPECT_EQ(worker->SetVideoColor(handle, &outside, kIp, "m"), 0) << "colour mode beyond the 24 entries";

    KW_VIDEOCOLOR_CFG c;
    ASSERT_TRUE(ReadBlock(kIp, "VideoColor", &c));
    EXPECT_EQ(c.stuColor[2].nBrightness, 61);
    EXPECT_EQ(c.stuColor[2].nContrast, 62);
    EXPECT_EQ(c.stuColor[2].nHue, 63);
    EXPECT_EQ(c.stuColor[2].nSaturation, 64);
    KW_VIDEOIN_OPTIONS_CFG v;
    ASSERT_TRUE(ReadBlock(kIp, "VideoInOptions", &v));
    EXPECT_EQ(v.byBacklight, 1);
    EXPECT_EQ(v.byWideDynamicRange, 2);
    EXPECT_EQ(v.byGlareInhibition, 3);
    EXPECT_EQ(v.byDayNightColor, 2);

    worker->SetChannelCount(0);
    EXPECT_EQ(worker->SetVideoColor(handle, &colour, kIp, "m"), 1) << "no channel, nothing failed";
}

TEST_F(ProfileSettings, EncodingGoesThroughTheWebChannel)
{
    UseProfile("<IPC/><Code enable=\"1\"><Channel MStreamNType=\"0\" MStreamNCodeMode=\"H.264H\" "
               "MStreamNFrameRate=\"12\" MStreamNBitRateControl=\"0\"/></Code>");
    worker->Code_Config(handle, kIp, "m");
    Json::Value reply;
    ASSERT_TRUE(ParseJson(WebEncode().c_str(), &reply));
    const Json::Value& video = reply["params"]["table"]["MainFormat"][0]["Video"];
    EXPECT_EQ(video["FPS"].asInt(), 12);
    EXPECT_EQ(video["Profile"].asString(), "High");
    EXPECT_EQ(video["BitRateControl"].asString(), "CBR");
}

TEST_F(ProfileSettings, TimeFormatAndNtpUseTheFixedRecords)
{
    UseProfile("<IPC/><Romania enable=\"1\"><TimeFormat DateFormat=\"2\" DSTEnable=\"1\"/>"
               "<NTP DomainName=\"ntp.profile.test\" TimeZone=\"7\"/></Romania>");
    worker->SetTimeFormat(handle, kIp, "m");
    worker->SetNTP(handle, kIp, "m");
    KWDEV_SYSTEM_ATTR_CFG attr{};
    int returned = 0;
    ASSERT_TRUE(CDeviceSdk::Net().GetDevConfig(handle, KW_CFG_SYSTEM_ATTR, 0, &attr, sizeof attr, &returned, 5000));
    EXPECT_EQ(attr.byDSTEnable, 1);
    EXPECT_EQ(attr.byDateFormat, 2);
    KWDEV_NTP_CFG ntp{};
    ASSERT_TRUE(CDeviceSdk::Net().GetDevConfig(handle, KW_CFG_NTP, 0, &ntp, sizeof ntp, &returned, 5000));
    EXPECT_STREQ(ntp.szDomainName, "ntp.profile.test");
    EXPECT_EQ(ntp.nTimeZone, 7);

    // Without TimeFormat the NTP setting fails and writes nothing.
    UseProfile("<IPC/><Romania enable=\"1\"><NTP DomainName=\"other.test\" TimeZone=\"3\"/></Romania>");
    worker->SetNTP(handle, kIp, "m");
    ASSERT_TRUE(CDeviceSdk::Net().GetDevConfig(handle, KW_CFG_NTP, 0, &ntp, sizeof ntp, &returned, 5000));
    EXPECT_STREQ(ntp.szDomainName, "ntp.profile.test");
}
