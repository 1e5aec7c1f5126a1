#include "SdkFixture.h"

#include <atomic>
#include <cstring>
#include <map>
#include <set>

namespace kwtest {
namespace {

std::string IPv4Text(uint32_t a)
{
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) +
           "." + std::to_string(a & 255);
}

// What one search saw: records by MAC, the threads of the callbacks, callbacks after the end.
struct SearchLog {
    CEventLog* events = nullptr;
    std::map<std::string, DEVICE_NET_INFO_EX> byMac;
    std::multiset<std::string> macs;
    std::set<std::thread::id> threads;
    std::atomic<bool> ended{false};
    std::atomic<int> afterEnd{0};

    static void Callback(DEVICE_NET_INFO_EX* record, void* user)
    {
        auto* log = static_cast<SearchLog*>(user);
        if (log->ended)
            ++log->afterEnd;
        log->events->Add([&] {
            log->byMac[record->szMac] = *record;
            log->macs.insert(record->szMac);
            log->threads.insert(std::this_thread::get_id());
        });
    }
};

class SdkSearchTest : public SdkFixture {};

TEST_F(SdkSearchTest, BroadcastReportsEveryAnsweringDeviceOnItsOwnThreadUntilStopped)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Json::Value dhcp = Device("10.0.0.3", "00:11:22:33:44:03");
    dhcp["dhcp"] = true;
    dhcp["model"] = "ZEL-NVR4216";
    dhcp["type"] = "NVR";
    dhcp["httpPort"] = 8080;
    dhcp["faults"]["answerDelayMs"] = 300;
    devices.append(dhcp);
    Json::Value v6 = Device("fe80::1", "00:11:22:33:44:06");
    v6["ipVersion"] = 6;
    devices.append(v6);
    Json::Value offline = Device("10.0.0.4", "00:11:22:33:44:04");
    offline["faults"]["offline"] = true;
    devices.append(offline);
    Json::Value late = Device("10.0.0.5", "00:11:22:33:44:05");
    late["faults"]["answerDelayMs"] = 20000;
    devices.append(late);
    Start(devices);

    SearchLog log;
    log.events = &m_events;
    const KW_HANDLE h = Net().StartSearchDevices(&SearchLog::Callback, &log, nullptr);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(m_events.Wait([&] { return log.macs.size() == 3; }));
    {
        std::lock_guard<std::mutex> lock(m_events.Lock());
        EXPECT_EQ(log.threads.count(std::this_thread::get_id()), 0u);
        const DEVICE_NET_INFO_EX& r = log.byMac.at("00:11:22:33:44:03");
        EXPECT_EQ(r.nIPVersion, 4);
        EXPECT_STREQ(r.szIP, "10.0.0.3");
        EXPECT_EQ(r.nPort, 37777);
        EXPECT_STREQ(r.szSubmask, "255.255.255.0");
        EXPECT_STREQ(r.szGateway, "10.0.0.1");
        EXPECT_STREQ(r.szDeviceType, "NVR");
        EXPECT_STREQ(r.szDetailType, "ZEL-NVR4216");
        EXPECT_EQ(r.byDhcpEnable, 1);
        EXPECT_EQ(r.wHttpPort, 8080);
        EXPECT_EQ(log.byMac.at("00:11:22:33:44:06").nIPVersion, 6);
        EXPECT_EQ(log.byMac.count("00:11:22:33:44:04"), 0u);
    }
    EXPECT_TRUE(Net().StopSearchDevices(h));
    log.ended = true;
    // The late device's answer time passes while the search is stopped.
    std::this_thread::sleep_for(Real(20000) * 3 / 2);
    EXPECT_EQ(log.afterEnd.load(), 0);
    EXPECT_EQ(log.macs.count("00:11:22:33:44:05"), 0u);
    EXPECT_FALSE(Net().StopSearchDevices(h));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_INVALID_HANDLE);
}

TEST_F(SdkSearchTest, ATakenBroadcastPortFailsUntilAFreeAlternatePortIsSet)
{
    struct Case {
        std::vector<int> busy;
        bool firstStarts;
        bool alternateStarts;
    };
    const Case cases[] = {
        {{}, true, true},
        {{5000}, false, true},
        {{5000, 5050}, false, false},
    };
    for (const Case& c : cases) {
        Json::Value extra(Json::objectValue);
        extra["busyBroadcastPorts"] = Json::Value(Json::arrayValue);
        for (int p : c.busy)
            extra["busyBroadcastPorts"].append(p);
        Start(Json::Value(Json::arrayValue), extra);
        auto cb = [](DEVICE_NET_INFO_EX*, void*) {};
        const KW_HANDLE first = Net().StartSearchDevices(cb, nullptr, nullptr);
        EXPECT_EQ(first > 0, c.firstStarts);
        if (!c.firstStarts) {
            EXPECT_EQ(Net().GetLastError(), KW_ERR_BROADCAST_PORT);
        }
        BROADCAST_SCAN_PARAM param{};
        param.dwSize = sizeof param;
        param.wAlternatePort = 5050;
        EXPECT_TRUE(Net().SetBroadcastParam(&param));
        const KW_HANDLE second = Net().StartSearchDevices(cb, nullptr, nullptr);
        EXPECT_EQ(second > 0, c.alternateStarts);
        if (!c.alternateStarts) {
            EXPECT_EQ(Net().GetLastError(), KW_ERR_BROADCAST_PORT);
        }
        Net().Cleanup();
    }
}

TEST_F(SdkSearchTest, AThousandAddressesInFourConcurrentCallsFindEachAnsweringDeviceOnce)
{
    const uint32_t start = (10u << 24) | 1;  // 10.0.0.1
    Json::Value devices(Json::arrayValue);
    std::set<std::string> expected;
    const int found[] = {4, 254, 255, 600, 999};
    for (int offset : found) {
        const std::string mac = "00:11:22:00:" + std::to_string(10 + offset / 100) + ":" + std::to_string(10 + offset % 90);
        devices.append(Device(IPv4Text(start + static_cast<uint32_t>(offset)), mac));
        expected.insert(mac);
    }
    // An address conflict: both devices answer.
    devices.append(Device(IPv4Text(start + 700), "00:11:22:00:70:01"));
    devices.append(Device(IPv4Text(start + 700), "00:11:22:00:70:02"));
    expected.insert("00:11:22:00:70:01");
    expected.insert("00:11:22:00:70:02");
    Json::Value slow = Device(IPv4Text(start + 20), "00:11:22:00:20:00");
    slow["faults"]["answerDelayMs"] = 6000;
    devices.append(slow);
    Json::Value outside = Device(IPv4Text(start + 1000), "00:11:22:00:99:99");
    devices.append(outside);
    Start(devices);

    const int count = 1000;
    const int chunks = (count + 254) / 255;
    std::vector<std::unique_ptr<SearchLog>> logs;
    std::vector<std::thread> threads;
    std::vector<std::chrono::steady_clock::duration> took(static_cast<size_t>(chunks));
    std::vector<BOOL> results(static_cast<size_t>(chunks), FALSE);
    for (int i = 0; i < chunks; ++i) {
        logs.push_back(std::make_unique<SearchLog>());
        logs.back()->events = &m_events;
    }
    for (int i = 0; i < chunks; ++i) {
        threads.emplace_back([&, i] {
            auto req = std::make_unique<IPLIST_SCAN_REQ>();
            std::memset(req.get(), 0, sizeof *req);
            req->dwSize = sizeof *req;
            const int n = i == chunks - 1 ? count - 255 * i : 255;
            req->nIpNum = n;
            for (int k = 0; k <= n; ++k)
                std::strcpy(req->szIPs[k], IPv4Text(start + static_cast<uint32_t>(255 * i + k)).c_str());
            const auto t0 = std::chrono::steady_clock::now();
            results[static_cast<size_t>(i)] =
                Net().SearchDevicesByIPs(req.get(), &SearchLog::Callback, logs[static_cast<size_t>(i)].get(),
                                         nullptr, 5000);
            took[static_cast<size_t>(i)] = std::chrono::steady_clock::now() - t0;
            logs[static_cast<size_t>(i)]->ended = true;
        });
    }
    for (std::thread& t : threads)
        t.join();

    std::multiset<std::string> all;
    for (int i = 0; i < chunks; ++i) {
        const SearchLog& log = *logs[static_cast<size_t>(i)];
        EXPECT_TRUE(results[static_cast<size_t>(i)]);
        EXPECT_EQ(log.afterEnd.load(), 0) << "chunk " << i;
        EXPECT_GE(took[static_cast<size_t>(i)], Real(5000)) << "chunk " << i;
        EXPECT_LT(took[static_cast<size_t>(i)], Real(5000) + std::chrono::seconds(5)) << "chunk " << i;
        all.insert(log.macs.begin(), log.macs.end());
    }
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), expected);
    EXPECT_EQ(all.size(), expected.size());  // each device once, none twice
}

TEST_F(SdkSearchTest, AddressListRequestsThatDoNotFitAreRefused)
{
    Start(Json::Value(Json::arrayValue));
    fKwSearchDevicesCB cb = [](DEVICE_NET_INFO_EX*, void*) {};
    struct Case {
        DWORD size;
        int count;
        bool withCallback;
    };
    const Case cases[] = {
        {sizeof(IPLIST_SCAN_REQ), 0, true},
        {sizeof(IPLIST_SCAN_REQ), 256, true},
        {sizeof(IPLIST_SCAN_REQ), -1, true},
        {100, 1, true},
        {sizeof(IPLIST_SCAN_REQ), 1, false},
    };
    for (const Case& c : cases) {
        auto req = std::make_unique<IPLIST_SCAN_REQ>();
        std::memset(req.get(), 0, sizeof *req);
        req->dwSize = c.size;
        req->nIpNum = c.count;
        std::strcpy(req->szIPs[0], "10.0.0.1");
        EXPECT_FALSE(Net().SearchDevicesByIPs(req.get(), c.withCallback ? cb : nullptr, nullptr, nullptr, 5000));
        EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
    }
    EXPECT_FALSE(Net().SearchDevicesByIPs(nullptr, cb, nullptr, nullptr, 5000));
}

TEST_F(SdkSearchTest, SlotTextsWithoutTerminatorAreReadWithinTheirWidth)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    auto req = std::make_unique<IPLIST_SCAN_REQ>();
    std::memset(req.get(), '7', sizeof *req);
    req->dwSize = sizeof *req;
    req->nIpNum = 2;
    std::memset(req->szIPs[0], 0, 64);
    std::strcpy(req->szIPs[0], "10.0.0.2");
    SearchLog log;
    log.events = &m_events;
    EXPECT_TRUE(Net().SearchDevicesByIPs(req.get(), &SearchLog::Callback, &log, nullptr, 1000));
    EXPECT_EQ(log.macs.size(), 1u);
}

}  // namespace
}  // namespace kwtest
