// Configuration profiles, the merge of their encoding values into a web-configuration reply,
// and the requests of that channel.
#include "SysConfig/CConfigProfile.h"
#include "SysConfig/WebConfigRequest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

class ConfigProfileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& xml)
    {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << xml;
        return path;
    }

    // The reply after merging a "Code"/"Channel" element with these attributes.
    Json::Value Merge(const std::string& attributes, int extraOnlyWhenEnabled = 0, bool* ok = nullptr)
    {
        CConfigProfile profile(Write("code.xml", "<IPC/><Code enable=\"1\"><Channel " + attributes +
                                                     "/></Code>"));
        std::vector<char> reply(CConfigProfile::kReplySize, 0);
        const char* base = R"({"params":{"table":{"MainFormat":[{"Video":{"FPS":25,"Compression":"H.265"}}],)"
                           R"("ExtraFormat":[{"Video":{"FPS":15}}]}}})";
        std::strcpy(reply.data(), base);
        const bool merged = profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), extraOnlyWhenEnabled);
        if (ok)
            *ok = merged;
        Json::Value out;
        EXPECT_TRUE(ParseJson(reply.data(), &out));
        return out["params"]["table"];
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(ConfigProfileTest, CodecTextsSplitIntoCompressionAndProfile)
{
    const struct {
        const char* mode;
        const char* compression;
        const char* profile;  // null: no profile written
    } cases[] = {{"H.264", "H.264", "Main"}, {"H.264B", "H.264", "Baseline"}, {"H.264H", "H.264", "High"},
                 {"MJPG", "MJPG", nullptr}, {"H.265", "H.265", nullptr}};
    for (const auto& c : cases) {
        const Json::Value v = Merge(std::string("MStreamNType=\"0\" MStreamNCodeMode=\"") + c.mode + "\"")
                                  ["MainFormat"][0]["Video"];
        EXPECT_EQ(v["Compression"].asString(), c.compression) << c.mode;
        if (c.profile)
            EXPECT_EQ(v["Profile"].asString(), c.profile) << c.mode;
        else
            EXPECT_FALSE(v.isMember("Profile")) << c.mode;
    }
}

TEST_F(ConfigProfileTest, MainStreamNumbersAndAudioAreMerged)
{
    const Json::Value main =
        Merge("MStreamNType=\"0\" MStreamNFrameRate=\"30\" MStreamNBitRate=\"2048\" MStreamNHeight=\"720\" "
              "MStreamNWidth=\"1280\" MStreamNImageQuality=\"5\" MAudioEnable=\"1\" MAudioEncode=\"AAC\"")
            ["MainFormat"][0];
    EXPECT_EQ(main["Video"]["FPS"].asInt(), 30);
    EXPECT_EQ(main["Video"]["BitRate"].asInt(), 2048);
    EXPECT_EQ(main["Video"]["Height"].asInt(), 720);
    EXPECT_EQ(main["Video"]["Width"].asInt(), 1280);
    EXPECT_EQ(main["Video"]["Quality"].asInt(), 5);
    EXPECT_EQ(main["Video"]["Compression"].asString(), "H.265") << "no code mode: the reply's value stays";
    EXPECT_TRUE(main["AudioEnable"].asBool());
    EXPECT_EQ(main["Audio"]["Compression"].asString(), "AAC");
}

TEST_F(ConfigProfileTest, BitRateControlZeroIsConstantAnyOtherVariable)
{
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "CBR"}, {1, "VBR"}, {2, "VBR"}};
    for (const auto& c : cases)
        EXPECT_EQ(Merge("MStreamNBitRateControl=\"" + std::to_string(c.value) + "\"")["MainFormat"][0]["Video"]
                       ["BitRateControl"]
                           .asString(),
                  c.text);
}

TEST_F(ConfigProfileTest, ExtraStreamNeedsItsType)
{
    const Json::Value without = Merge("EStreamMEnable=\"0\" EStreamNFrameRate=\"5\"");
    EXPECT_EQ(without["ExtraFormat"][0]["Video"]["FPS"].asInt(), 15);
    EXPECT_FALSE(without["ExtraFormat"][0].isMember("VideoEnable"));

    const Json::Value with = Merge("EStreamNType=\"0\" EStreamMEnable=\"0\" EStreamNFrameRate=\"5\"");
    EXPECT_FALSE(with["ExtraFormat"][0]["VideoEnable"].asBool());
    EXPECT_EQ(with["ExtraFormat"][0]["Video"]["FPS"].asInt(), 5);

    const Json::Value onlyEnabled = Merge("EStreamNType=\"0\" EStreamMEnable=\"0\" EStreamNFrameRate=\"5\"", 1);
    EXPECT_EQ(onlyEnabled["ExtraFormat"][0]["Video"]["FPS"].asInt(), 15) << "a disabled extra stream keeps its video";
}

TEST_F(ConfigProfileTest, MergeFailsWithoutTheElementOrWithoutJson)
{
    CConfigProfile profile(Write("nocode.xml", "<IPC/><Encode/>"));
    std::vector<char> reply(CConfigProfile::kReplySize, 0);
    std::strcpy(reply.data(), "{}");
    EXPECT_FALSE(profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0));

    CConfigProfile code(Write("code2.xml", "<IPC/><Code><Channel MStreamNType=\"0\"/></Code>"));
    std::strcpy(reply.data(), "not json");
    EXPECT_FALSE(code.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0));
}

TEST_F(ConfigProfileTest, RepliesOfAnotherShapeAreRefusedUnchanged)
{
    // Every attribute the merge reads, so each member of the reply is reached.
    const std::string all = "MStreamNType=\"0\" MStreamNCodeMode=\"H.264\" MStreamNFrameRate=\"30\" "
                            "MAudioEnable=\"1\" MAudioEncode=\"AAC\" EStreamNType=\"0\" EStreamMEnable=\"1\" "
                            "EStreamNFrameRate=\"5\" EAudioEnable=\"1\" EAudioEncode=\"G.711A\"";
    const struct {
        const char* reply;
        const char* attributes;  // null: all of the above
        const char* why;
    } cases[] = {
        {R"({"params":"none"})", nullptr, "params is no object"},
        {R"({"params":{"table":[1,2]}})", nullptr, "table is no object"},
        {R"({"params":{"table":{"MainFormat":{"Video":{}}}}})", nullptr, "MainFormat is no array"},
        {R"({"params":{"table":{"MainFormat":[7]}}})", nullptr, "a stream is no object"},
        {R"({"params":{"table":{"MainFormat":[{"Video":"H.264"}]}}})", nullptr, "Video is no object"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{},"Audio":3}]}}})", nullptr, "Audio is no object"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}],"ExtraFormat":"x"}}})", nullptr, "ExtraFormat"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}],"ExtraFormat":[{"Video":[]}]}}})", nullptr,
         "extra Video is no object"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}]}}})", "MStreamNType=\"1\"", "no such main stream"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}]}}})", "MStreamNType=\"-1\"", "negative index"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}]}}})", "MStreamNType=\"2147483647\"",
         "an index that would grow the reply without bound"},
        {R"({"params":{"table":{"MainFormat":[{"Video":{}}],"ExtraFormat":[{"Video":{}}]}}})",
         "EStreamNType=\"3\"", "no such extra stream"},
        {R"([1,2,3])", nullptr, "an array"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string attributes = c.attributes ? c.attributes : all;
        CConfigProfile profile(Write("shape" + std::to_string(n++) + ".xml",
                                     "<IPC/><Code enable=\"1\"><Channel " + attributes + "/></Code>"));
        std::vector<char> reply(CConfigProfile::kReplySize, 0);
        std::strcpy(reply.data(), c.reply);
        bool merged = true;
        EXPECT_NO_THROW(merged = profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0)) << c.why;
        EXPECT_FALSE(merged) << c.why;
        EXPECT_STREQ(reply.data(), c.reply) << c.why;
    }

    // A reply nested deeper than the reader allows is no JSON, whatever else it holds.
    CConfigProfile profile(Write("deep.xml", "<IPC/><Code enable=\"1\"><Channel " + all + "/></Code>"));
    std::vector<char> reply(CConfigProfile::kReplySize, 0);
    std::memset(reply.data(), '[', CConfigProfile::kReplySize - 1);
    bool merged = true;
    EXPECT_NO_THROW(merged = profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0));
    EXPECT_FALSE(merged);
    Json::Value parsed;
    EXPECT_NO_THROW(EXPECT_FALSE(ParseJson(reply.data(), &parsed)));
}

TEST_F(ConfigProfileTest, AStreamMissingFromANullEntryIsFilled)
{
    CConfigProfile profile(Write("null.xml", "<IPC/><Code enable=\"1\"><Channel MStreamNType=\"1\" "
                                             "MStreamNFrameRate=\"12\" MAudioEncode=\"AAC\"/></Code>"));
    std::vector<char> reply(CConfigProfile::kReplySize, 0);
    std::strcpy(reply.data(), R"({"params":{"table":{"MainFormat":[{"Video":{}},null]}}})");
    ASSERT_TRUE(profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0));
    Json::Value out;
    ASSERT_TRUE(ParseJson(reply.data(), &out));
    const Json::Value& second = out["params"]["table"]["MainFormat"][1];
    EXPECT_EQ(second["Video"]["FPS"].asInt(), 12);
    EXPECT_EQ(second["Audio"]["Compression"].asString(), "AAC");
    EXPECT_EQ(out["params"]["table"]["MainFormat"].size(), 2u);
}

TEST_F(ConfigProfileTest, ReadersFillWhatTheFileHasAndLeaveTheRest)
{
    CConfigProfile profile(Write("full.xml",
                                 "<NVR/>"
                                 "<Romania enable=\"1\"><TimeFormat DateFormat=\"2\" DSTEnable=\"1\"/>"
                                 "<DST StartMonth=\"3\" StartTime=\"2\" StartDay=\"0\" EndMonth=\"10\"/>"
                                 "<NTP DomainName=\"pool.test\" TimeZone=\"13\"/></Romania>"
                                 "<IntervalI enable=\"0\"><IFrameInterval IFrameIntervalM=\"50\"/></IntervalI>"
                                 "<VideoColor><Channel id=\"0\" ColorMode=\"1\" Brightness=\"40\"/></VideoColor>"
                                 "<BLCMode><Channel id=\"0\" Backlight=\"257\"/></BLCMode>"
                                 "<DayNightMode><Channel id=\"0\" DayNight=\"2\"/></DayNightMode>"
                                 "<Encode><Channel MStreamNCodeMode=\"H.264\"/></Encode><PcSyn/>"));
    EXPECT_EQ(profile.GetEnable(L"Romania"), 1);
    EXPECT_EQ(profile.GetEnable(L"IntervalI"), 0);
    EXPECT_EQ(profile.GetEnable(L"Code"), 0) << "missing element";
    EXPECT_TRUE(profile.IsValid());

    int dst = -7, format = -7;
    EXPECT_EQ(profile.ReadTimeFormat(&dst, &format), 1);
    EXPECT_EQ(dst, 1);
    EXPECT_EQ(format, 2);
    int sm = 0, st = 0, sd = 9, em = 0, et = -5, ed = -6;
    EXPECT_EQ(profile.ReadDST(&sm, &st, &sd, &em, &et, &ed), 1);
    EXPECT_EQ(sm, 3);
    EXPECT_EQ(sd, 0);
    EXPECT_EQ(em, 10);
    EXPECT_EQ(et, -5) << "absent attribute leaves the target";
    EXPECT_EQ(ed, -6);
    std::string domain;
    int zone = 0;
    EXPECT_EQ(profile.ReadNTP(&domain, &zone), 1);
    EXPECT_EQ(domain, "pool.test");
    EXPECT_EQ(zone, 13);

    PROFILE_SUMMARY summary{};
    EXPECT_EQ(profile.ReadAll(&summary), 1);
    EXPECT_EQ(std::wstring(summary.szTitle), L"full");
    EXPECT_EQ(std::wstring(summary.szRootName), L"NVR");
    EXPECT_EQ(summary.stVideoColor.nBrightness, 40);
    EXPECT_EQ(summary.stBLCMode.byBacklight, 1) << "the low byte of the value";
    EXPECT_EQ(summary.stDayNight.byDayNight, 2);
    EXPECT_STREQ(summary.stEncode.szMStreamNCodeMode, "H.264");
}

TEST_F(ConfigProfileTest, ValidityNeedsAKindRootAndEverySection)
{
    const struct {
        const char* xml;
        bool valid;
    } cases[] = {
        {"<SD/><VideoColor/><BLCMode/><DayNightMode/><Encode/><PcSyn/>", true},
        {"<ABC/><VideoColor/><BLCMode/><DayNightMode/><Encode/><PcSyn/>", false},
        {"<IPC/><VideoColor/><BLCMode/><DayNightMode/><Encode/>", false},
        {"", false},
    };
    int n = 0;
    for (const auto& c : cases)
        EXPECT_EQ(CConfigProfile(Write("v" + std::to_string(n++) + ".xml", c.xml)).IsValid(), c.valid) << c.xml;
}

TEST_F(ConfigProfileTest, MissingFileReadsAsEmpty)
{
    CConfigProfile profile("/nonexistent/profile.xml");
    EXPECT_FALSE(profile.IsLoaded());
    EXPECT_EQ(profile.GetEnable(L"Romania"), 0);
    wchar_t name[16] = L"x";
    EXPECT_EQ(profile.GetRootName(name, 16), -1);
    int a = 0, b = 0;
    EXPECT_EQ(profile.ReadTimeFormat(&a, &b), 0);
}

TEST_F(ConfigProfileTest, FileTitleIsTheLastPartWithoutXml)
{
    const struct {
        const char* name;
        const wchar_t* title;
    } cases[] = {{"shop.xml", L"shop"}, {"shop", L"shop"}, {"a.xml.bak", L"a"}};
    for (const auto& c : cases) {
        CConfigProfile profile(Write(c.name, "<IPC/>"));
        wchar_t title[129] = {};
        EXPECT_EQ(profile.GetFileTitle(title, 129), 0);
        EXPECT_EQ(std::wstring(title), c.title) << c.name;
    }
}

TEST(WebConfigRequest, RequestsCarryChannelNameAndTable)
{
    Json::Value get;
    ASSERT_TRUE(ParseJson(MakeEncodeGetRequest(2).c_str(), &get));
    EXPECT_EQ(get["method"].asString(), "configManager.getConfig");
    EXPECT_EQ(get["params"]["channel"].asInt(), 2);
    EXPECT_EQ(get["params"]["name"].asString(), "Encode");
    EXPECT_TRUE(get["params"]["onlyLocal"].asBool());

    Json::Value table;
    table["MainFormat"][0]["Video"]["FPS"] = 12;
    Json::Value set;
    ASSERT_TRUE(ParseJson(MakeEncodeSetRequest(1, table).c_str(), &set));
    EXPECT_EQ(set["method"].asString(), "configManager.setConfig");
    EXPECT_EQ(set["params"]["channel"].asInt(), 1);
    EXPECT_EQ(set["params"]["table"], table);
}
