#include "runtime/DeviceType.h"

#include <gtest/gtest.h>

TEST(DeviceType, Categories)
{
    struct Case {
        const char* type;
        int category;
        int exact;
    };
    const Case cases[] = {
        {"ipc", 1, 1},
        {"IPC5231", 1, 16},
        {"ip camera", 1, 1},
        {"IPC-SD", 1, 16},
        {"SD", 2, 2},
        {"ptz9", 2, 16},
        {"NVR-SD", 2, 16},
        {"DVR", 4, 4},
        {"QRLX-1", 4, 16},
        {"qrlx", 4, 4},
        {"NVR", 8, 8},
        {"nvs", 8, 8},
        {"ZELX", 32, 32},
        {"zel-100", 32, 32},
        {"", 16, 16},
        {"camera", 16, 16},
        {"QOM", 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GetDeviceCategory(c.type), c.category);
        EXPECT_EQ(GetDeviceCategoryExact(c.type), c.exact);
    }
}

TEST(DeviceType, WordTests)
{
    struct Case {
        bool (*test)(std::string);
        const char* type;
        bool result;
    };
    const Case cases[] = {
        {IsZELDeviceType, "zel", true},    {IsZELDeviceType, "Z EL", false}, {IsIPCDeviceType, "xx ip camera", true},
        {IsSDDeviceType, "ptz", true},     {IsDVRDeviceType, "qrlx", true},  {IsNVRDeviceType, "nvs", true},
        {IsNVRDeviceType, "DVR", false},   {IsYPXDeviceType, "ypx1", true},  {IsTOWDeviceType, "tow", true},
        {IsRAJDeviceType, "RAJ", true},    {IsPUKDeviceType, "pum", true},   {IsPUKDeviceType, "puk", true},
        {IsPUKDeviceType, "PU K", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.test(c.type), c.result) << c.type;
}

TEST(DeviceType, SameCategory)
{
    struct Case {
        const char* a;
        const char* b;
        int category;
        bool same;
    };
    const Case cases[] = {
        {"IPC", "SD", 1, false}, {"IPC1", "ipc2", 1, true}, {"PTZ", "SD-2", 2, true}, {"ZEL", "ZEL", 32, false},
        {"ZEL", "ZEL", 16, false}, {"NVR", "NVS", 8, true}, {"DVR", "QRLX", 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameDeviceCategory(c.a, c.b, c.category), c.same) << c.a << " " << c.b << " " << c.category;
}

TEST(DeviceType, DisplayType)
{
    struct Case {
        const char* reported;
        const char* detail;
        const char* shown;
    };
    const Case cases[] = {
        {"NVR", "IPC-1", "NVR"}, {"", "ipc-1", "IPC"}, {"unknown", "IP Camera", "IPC"}, {"unknown", "dvr", "DVR"},
        {"", "nvr-sd", "NVR"},   {"", "sd1", "SD"},    {"", "pum", "PUM"},              {"", "puk", "PUK"},
        {"", "zel9", "ZEL"},     {"", "other", ""},    {"Unknown", "ipc", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDisplayDeviceType(c.reported, c.detail), c.shown) << c.reported << "/" << c.detail;
}

TEST(DeviceType, FilterOrder)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"IPC", L""},    {L"SD", L"IPC"},    {L"DVR", L"SD"},      {L"NVR", L"DVR"},
        {L"ZEL", L"NVR"}, {L"Others", L"ZEL"}, {L"ipc", L"Others"}, {L"", L"Others"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapDeviceTypeFilter(c.first), c.second);
}

TEST(DeviceType, AnInstalledFamilyTestDecidesTheFamilyCategory)
{
    SetFamilyDeviceTest([](const std::string& t) { return t.find("VOQ") != std::string::npos; });
    EXPECT_EQ(GetDeviceCategory("XX-VOQ4"), 32);
    EXPECT_EQ(GetDeviceCategory("ZEL"), 16);
    EXPECT_EQ(GetDeviceCategory("IPC-VOQ"), 1);
    SetFamilyDeviceTest(nullptr);
    EXPECT_EQ(GetDeviceCategory("ZEL"), 32);
}
