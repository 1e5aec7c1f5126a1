#include "SdkFixture.h"

#include <fstream>

namespace kwtest {
namespace {

class SdkFleetFileTest : public SdkFixture {
protected:
    // Initialises the stand-in on the given file text; returns what it wrote on stderr.
    std::string StartWithText(const std::string& text)
    {
        std::ofstream(FleetPath()) << text;
        setenv("KWSDK_FLEET", FleetPath().c_str(), 1);
        setenv("KWSDK_SPEED", "100", 1);
        testing::internal::CaptureStderr();
        Net().Init(nullptr, nullptr);
        return testing::internal::GetCapturedStderr();
    }

    size_t BroadcastCount()
    {
        struct Counter {
            CEventLog* events;
            size_t n = 0;
        } counter{&m_events};
        auto cb = [](DEVICE_NET_INFO_EX*, void* user) {
            auto* c = static_cast<Counter*>(user);
            c->events->Add([&] { ++c->n; });
        };
        const KW_HANDLE h = Net().StartSearchDevices(cb, &counter, nullptr);
        std::this_thread::sleep_for(Real(200));
        Net().StopSearchDevices(h);
        return counter.n;
    }
};

TEST_F(SdkFleetFileTest, AFileThatCannotBeUsedGivesOneLineNamingItsPlaceAndNoDevices)
{
    struct Case {
        std::string text;
        std::string place;
    };
    const Case cases[] = {
        {"{\n  \"devices\": [\n    {\"ip\": \"10.0.0.2\",, }\n  ]\n}\n", "line 3, column"},
        {"[1, 2]", "expected an object"},
        {"{\"devices\": " + std::string(1100, '['), "line 1, column"},
        {"{\"devices\": [{\"ip\": 12, \"mac\": \"00:11:22:33:44:02\"}]}", "devices[0].ip: expected a text"},
        {"{\"devices\": [{\"ip\": \"10.0.0.2\"}]}", "devices[0].mac: missing"},
        {"{\"devices\": [{\"ip\": \"10.0.0.2\", \"mac\": \"m\", \"faults\": {\"loginError\": 12}}]}",
         "devices[0].faults.loginError: out of range"},
        {"{\"devices\": [{\"ip\": \"10.0.0.2\", \"mac\": \"m\", \"blocks\": {\"Bogus\": {}}}]}",
         "devices[0].blocks.Bogus: unknown block"},
        {"{\"devices\": [{\"ip\": \"10.0.0.2\", \"mac\": \"m\", \"type\": \"" + std::string(40, 'T') + "\"}]}",
         "devices[0].type: longer than 31 bytes"},
    };
    for (const Case& c : cases) {
        const std::string err = StartWithText(c.text);
        EXPECT_NE(err.find(FleetPath()), std::string::npos) << err;
        EXPECT_NE(err.find(c.place), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(BroadcastCount(), 0u) << c.text;
        Net().Cleanup();
    }
}

TEST_F(SdkFleetFileTest, AMissingFileIsReportedAndLeavesNoDevices)
{
    setenv("KWSDK_FLEET", TempPath("absent.json").c_str(), 1);
    testing::internal::CaptureStderr();
    Net().Init(nullptr, nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("absent.json"), std::string::npos) << err;
    EXPECT_EQ(BroadcastCount(), 0u);
}

TEST_F(SdkFleetFileTest, ASpeedThatIsNotAPositiveNumberIsReportedAndLeavesTheNormalClock)
{
    for (const char* speed : {"fast", "-3", "0", "12x"}) {
        setenv("KWSDK_SPEED", speed, 1);
        unsetenv("KWSDK_FLEET");
        testing::internal::CaptureStderr();
        Net().Init(nullptr, nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("KWSDK_SPEED"), std::string::npos) << speed;
        EXPECT_NE(err.find(speed), std::string::npos) << speed;
        Net().Cleanup();
    }
}

TEST_F(SdkFleetFileTest, WithoutAFileTheBuiltInFleetAnswersForBothFamilies)
{
    unsetenv("KWSDK_FLEET");
    setenv("KWSDK_SPEED", "1000", 1);
    Net().Init(nullptr, nullptr);
    std::set<std::string> models;
    std::map<std::string, int> ips;
    struct Seen {
        CEventLog* events;
        std::set<std::string>* models;
        std::map<std::string, int>* ips;
        int v6 = 0, dhcp = 0;
    } seen{&m_events, &models, &ips};
    auto cb = [](DEVICE_NET_INFO_EX* r, void* user) {
        auto* s = static_cast<Seen*>(user);
        s->events->Add([&] {
            s->models->insert(std::string(r->szDeviceType) + "|" + r->szDetailType);
            ++(*s->ips)[r->szIP];
            s->v6 += r->nIPVersion == 6;
            s->dhcp += r->byDhcpEnable;
        });
    };
    const KW_HANDLE h = Net().StartSearchDevices(cb, &seen, nullptr);
    ASSERT_TRUE(m_events.Wait([&] { return models.size() >= 30; }));
    Net().StopSearchDevices(h);
    std::lock_guard<std::mutex> lock(m_events.Lock());
    auto any = [&](const char* word) {
        for (const std::string& m : models)
            if (m.find(word) != std::string::npos)
                return true;
        return false;
    };
    for (const char* word : {"ZEL-IPC", "ZEL-SD", "ZEL-DVR", "ZEL-NVR", "ZEL|", "ZUM", "ZIV", "ZOR", "VOQ", "QOM|",
                             "HX-"})
        EXPECT_TRUE(any(word)) << word;
    EXPECT_GE(seen.v6, 1);
    EXPECT_GE(seen.dhcp, 2);
    int conflicts = 0;
    for (const auto& ip : ips)
        conflicts += ip.second > 1;
    EXPECT_GE(conflicts, 1);
    int error = -1;
    EXPECT_GT(Net().Login("192.168.1.10", 37777, "admin", "admin", nullptr, &error), 0);
}

}  // namespace
}  // namespace kwtest
