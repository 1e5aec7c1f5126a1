#include "SdkFixture.h"

#include <fstream>
#include <map>

namespace kwtest {
namespace {

struct Report {
    int total;
    int sent;
};

// Progress of every upgrade by its handle, and the threads it came on.
struct UpgradeLog {
    CEventLog* events = nullptr;
    std::map<KW_HANDLE, std::vector<Report>> reports;
    std::map<KW_HANDLE, KW_HANDLE> loginOf;
    std::set<std::thread::id> threads;

    static void Callback(KW_HANDLE login, KW_HANDLE upgrade, int total, int sent, void* user)
    {
        auto* log = static_cast<UpgradeLog*>(user);
        log->events->Add([&] {
            log->reports[upgrade].push_back({total, sent});
            log->loginOf[upgrade] = login;
            log->threads.insert(std::this_thread::get_id());
        });
    }

    bool Ended(KW_HANDLE h) const
    {
        auto it = reports.find(h);
        return it != reports.end() && !it->second.empty() && it->second.back().total == 0;
    }
};

class SdkUpgradeTest : public SdkFixture {
protected:
    std::string Firmware(const std::string& name, size_t bytes)
    {
        const std::string path = TempPath(name);
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'K');
        return path;
    }

    UpgradeLog m_log;
};

TEST_F(SdkUpgradeTest, ThreeConcurrentUpgradesReportTransferThenDevicePhaseThenTheirEnd)
{
    Json::Value devices(Json::arrayValue);
    for (int i = 2; i <= 4; ++i)
        devices.append(Device("10.0.0." + std::to_string(i), "00:11:22:33:44:0" + std::to_string(i)));
    Json::Value failing = Device("10.0.0.5", "00:11:22:33:44:05");
    failing["faults"]["upgradeFailAt"] = 60;
    devices.append(failing);
    Start(devices);
    m_log.events = &m_events;
    const size_t size = 1024 * 1024;
    const std::string path = Firmware("ZEL_IPC_V2.800.bin", size);

    std::vector<KW_HANDLE> upgrades;
    for (int i = 2; i <= 5; ++i) {
        const KW_HANDLE login = Login("10.0.0." + std::to_string(i));
        ASSERT_GT(login, 0);
        const KW_HANDLE h = Net().StartUpgrade(login, 1, path.c_str(), &UpgradeLog::Callback, &m_log);
        ASSERT_GT(h, 0);
        upgrades.push_back(h);
    }
    for (KW_HANDLE h : upgrades)
        ASSERT_TRUE(Net().SendUpgrade(h));
    ASSERT_TRUE(m_events.Wait([&] {
        for (KW_HANDLE h : upgrades)
            if (!m_log.Ended(h))
                return false;
        return true;
    }));

    std::unique_lock<std::mutex> lock(m_events.Lock());
    EXPECT_EQ(m_log.threads.count(std::this_thread::get_id()), 0u);
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const std::vector<Report>& r = m_log.reports[upgrades[i]];
        const bool fails = i == 3;
        // Transfer: sent grows up to the file size; then the device phase; then one end.
        size_t k = 0;
        int lastSent = 0;
        while (k < r.size() && r[k].total > 0) {
            EXPECT_EQ(r[k].total, static_cast<int>(size));
            EXPECT_GT(r[k].sent, lastSent);
            lastSent = r[k].sent;
            ++k;
        }
        EXPECT_EQ(lastSent, static_cast<int>(size)) << "upgrade " << i;
        int lastPercent = -1;
        while (k < r.size() && r[k].total == KW_UPGRADE_DEVICE_PHASE) {
            EXPECT_GT(r[k].sent, lastPercent);
            lastPercent = r[k].sent;
            ++k;
        }
        EXPECT_EQ(lastPercent, fails ? 55 : 100) << "upgrade " << i;
        ASSERT_EQ(k + 1, r.size()) << "upgrade " << i;
        EXPECT_EQ(r[k].total, 0);
        EXPECT_EQ(r[k].sent, fails ? KW_UPGRADE_END_FAILED : KW_UPGRADE_END_OK);
    }
    lock.unlock();  // a stop waits for a running report, which takes this lock
    EXPECT_TRUE(Net().StopUpgrade(upgrades[0]));
    EXPECT_FALSE(Net().StopUpgrade(upgrades[0]));
    const Json::Value file =
        ReadFleetFileWhen([](const Json::Value& f) { return f["devices"][0]["version"].asString() == "ZEL_IPC_V2.800"; });
    EXPECT_EQ(file["devices"][0]["version"].asString(), "ZEL_IPC_V2.800");
    EXPECT_EQ(file["devices"][3]["version"].asString(), "2.420.0000.0.R");
}

TEST_F(SdkUpgradeTest, StartAndSendAreRefusedWhenTheyCannotRun)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Json::Value refusing = Device("10.0.0.3", "00:11:22:33:44:03");
    refusing["faults"]["refuse"].append(49);
    devices.append(refusing);
    Start(devices);
    const std::string path = Firmware("fw.bin", 1000);
    const std::string empty = Firmware("empty.bin", 0);
    const KW_HANDLE login = Login("10.0.0.2");
    ASSERT_GT(login, 0);
    EXPECT_EQ(Net().StartUpgrade(login, 1, TempPath("missing.bin").c_str(), &UpgradeLog::Callback, &m_log), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NO_FILE);
    EXPECT_EQ(Net().StartUpgrade(login, 1, empty.c_str(), &UpgradeLog::Callback, &m_log), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NO_FILE);
    EXPECT_EQ(Net().StartUpgrade(login + 1000, 1, path.c_str(), &UpgradeLog::Callback, &m_log), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_INVALID_HANDLE);

    const KW_HANDLE other = Login("10.0.0.3");
    const KW_HANDLE h = Net().StartUpgrade(other, 1, path.c_str(), &UpgradeLog::Callback, &m_log);
    ASSERT_GT(h, 0);
    EXPECT_FALSE(Net().SendUpgrade(h));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NOT_AUTHORIZED);
    EXPECT_TRUE(Net().StopUpgrade(h));
}

TEST_F(SdkUpgradeTest, AStoppedUpgradeReportsNothingMore)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["transferKBps"] = 64;
    devices.append(d);
    Start(devices);
    m_log.events = &m_events;
    const std::string path = Firmware("fw.bin", 4 * 1024 * 1024);
    const KW_HANDLE login = Login("10.0.0.2");
    const KW_HANDLE h = Net().StartUpgrade(login, 1, path.c_str(), &UpgradeLog::Callback, &m_log);
    ASSERT_TRUE(Net().SendUpgrade(h));
    ASSERT_TRUE(m_events.Wait([&] { return m_log.reports[h].size() >= 1; }));
    ASSERT_TRUE(Net().StopUpgrade(h));
    size_t seen;
    {
        std::lock_guard<std::mutex> lock(m_events.Lock());
        seen = m_log.reports[h].size();
    }
    std::this_thread::sleep_for(Real(2000));
    std::lock_guard<std::mutex> lock(m_events.Lock());
    EXPECT_EQ(m_log.reports[h].size(), seen);
}

TEST_F(SdkUpgradeTest, RebootTakesTheDeviceAwayAndBringsItBackUnderTheSameHandle)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    devices.append(Device("10.0.0.3", "00:11:22:33:44:03"));
    Start(devices);
    const KW_HANDLE login = Login("10.0.0.2");
    const KW_HANDLE bystander = Login("10.0.0.3");
    ASSERT_GT(login, 0);
    ASSERT_GT(bystander, 0);
    struct Seen {
        CEventLog* events;
        int reports = 0;
    } seen{&m_events};
    auto cb = [](DEVICE_NET_INFO_EX* r, void* user) {
        auto* s = static_cast<Seen*>(user);
        if (std::string(r->szIP) == "10.0.0.2")
            s->events->Add([&] { ++s->reports; });
    };
    const KW_HANDLE search = Net().StartSearchDevices(cb, &seen, nullptr);
    ASSERT_TRUE(m_events.Wait([&] { return seen.reports == 1; }));
    ASSERT_TRUE(Net().ControlDevice(login, KW_CTRL_REBOOT, nullptr, 3000));
    ASSERT_TRUE(m_events.Wait([&] { return !m_disconnects.empty(); }));
    {
        std::lock_guard<std::mutex> lock(m_events.Lock());
        ASSERT_EQ(m_disconnects.size(), 1u);
        EXPECT_EQ(m_disconnects[0].login, login);
        EXPECT_EQ(m_disconnects[0].ip, "10.0.0.2");
        EXPECT_EQ(m_disconnects[0].port, 37777);
        EXPECT_TRUE(m_reconnects.empty());
    }
    EXPECT_EQ(Login("10.0.0.2"), 0);  // away while it reboots
    ASSERT_TRUE(m_events.Wait([&] { return !m_reconnects.empty(); }));
    {
        std::lock_guard<std::mutex> lock(m_events.Lock());
        ASSERT_EQ(m_reconnects.size(), 1u);
        EXPECT_EQ(m_reconnects[0].login, login);
    }
    auto v = std::make_unique<KWDEV_VERSION_INFO>();
    int length = 0;
    EXPECT_TRUE(Net().QueryDevState(login, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(v.get()), 1004, &length,
                                    1000));
    // Back on the network, the device announces itself to the open search again.
    EXPECT_TRUE(m_events.Wait([&] { return seen.reports == 2; }));
    EXPECT_TRUE(Net().StopSearchDevices(search));
}

TEST_F(SdkUpgradeTest, CleanUpEndsSearchesUpgradesAndRebootsWithoutFurtherCallbacks)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["transferKBps"] = 64;
    devices.append(d);
    Json::Value late = Device("10.0.0.3", "00:11:22:33:44:03");
    late["faults"]["answerDelayMs"] = 1000;
    devices.append(late);
    Start(devices);
    m_log.events = &m_events;
    struct Seen {
        CEventLog* events;
        int reports = 0;
    } seen{&m_events};
    auto cb = [](DEVICE_NET_INFO_EX*, void* user) {
        auto* s = static_cast<Seen*>(user);
        s->events->Add([&] { ++s->reports; });
    };
    ASSERT_GT(Net().StartSearchDevices(cb, &seen, nullptr), 0);
    const KW_HANDLE login = Login("10.0.0.2");
    const KW_HANDLE h = Net().StartUpgrade(login, 1, Firmware("fw.bin", 1024 * 1024).c_str(),
                                           &UpgradeLog::Callback, &m_log);
    ASSERT_TRUE(Net().SendUpgrade(h));
    ASSERT_TRUE(Net().ControlDevice(Login("10.0.0.3"), KW_CTRL_REBOOT, nullptr, 3000));
    ASSERT_TRUE(m_events.Wait([&] { return !m_log.reports[h].empty(); }));
    Net().Cleanup();
    std::unique_lock<std::mutex> lock(m_events.Lock());
    const size_t upgradeReports = m_log.reports[h].size();
    const int searchReports = seen.reports;
    const size_t disconnects = m_disconnects.size();
    const size_t reconnects = m_reconnects.size();
    lock.unlock();
    std::this_thread::sleep_for(Real(2000) * 2);
    lock.lock();
    EXPECT_EQ(m_log.reports[h].size(), upgradeReports);
    EXPECT_EQ(seen.reports, searchReports);
    EXPECT_EQ(m_disconnects.size(), disconnects);
    EXPECT_EQ(m_reconnects.size(), reconnects);
    lock.unlock();
    EXPECT_EQ(Login("10.0.0.2"), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NOT_INIT);
}

TEST_F(SdkUpgradeTest, RestoreResetsTheNamedBlocksAndReboots)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["blocks"]["NTP"]["Address"] = "ntp.example.org";
    devices.append(d);
    Start(devices);
    const KW_HANDLE login = Login("10.0.0.2");
    const char names[] = "AutoMaintain&&NTP&&Locales";
    KWDEV_RESTORE_BY_NAME byName{static_cast<int>(sizeof names - 1), names};
    ASSERT_TRUE(Net().ControlDevice(login, KW_CTRL_RESTORE_BY_NAME, &byName, 15000));
    KWDEV_RESTORE_BY_MASK byMask{};
    byMask.dwMask = 296;
    EXPECT_TRUE(Net().ControlDevice(login, KW_CTRL_RESTORE_BY_MASK, &byMask, 15000));
    byMask.dwMask = 0;
    EXPECT_FALSE(Net().ControlDevice(login, KW_CTRL_RESTORE_BY_MASK, &byMask, 15000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
    EXPECT_FALSE(Net().ControlDevice(login, 55, nullptr, 3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_UNSUPPORTED);
    const Json::Value file =
        ReadFleetFileWhen([](const Json::Value& f) { return !f["devices"][0]["blocks"].isMember("NTP"); });
    EXPECT_FALSE(file["devices"][0]["blocks"].isMember("NTP"));
    EXPECT_EQ(file["devices"][0]["ip"].asString(), "10.0.0.2");
    ASSERT_TRUE(m_events.Wait([&] { return !m_reconnects.empty(); }));
    EXPECT_EQ(m_disconnects.size(), 1u);
}

TEST_F(SdkUpgradeTest, ADeviceThatDropsOffDuringTheTransferComesBackForItsLogin)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["faults"]["dropDuringTransfer"]["atPercent"] = 40;
    d["faults"]["dropDuringTransfer"]["offlineMs"] = 3000;
    devices.append(d);
    Start(devices);
    m_log.events = &m_events;
    const std::string path = Firmware("fw.bin", 2 * 1024 * 1024);
    const KW_HANDLE login = Login("10.0.0.2");
    const KW_HANDLE h = Net().StartUpgrade(login, 1, path.c_str(), &UpgradeLog::Callback, &m_log);
    ASSERT_TRUE(Net().SendUpgrade(h));
    ASSERT_TRUE(m_events.Wait([&] { return !m_disconnects.empty(); }));
    ASSERT_TRUE(m_events.Wait([&] { return !m_reconnects.empty(); }));
    std::lock_guard<std::mutex> lock(m_events.Lock());
    EXPECT_EQ(m_disconnects[0].login, login);
    EXPECT_EQ(m_reconnects[0].login, login);
    for (const Report& r : m_log.reports[h])
        EXPECT_LT(static_cast<int64_t>(r.sent) * 100, static_cast<int64_t>(r.total) * 40 + 100);
    EXPECT_FALSE(m_log.Ended(h));
}

TEST_F(SdkUpgradeTest, ASilentDeviceReportsItsTransferOnly)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["faults"]["silentDuringUpgrade"] = true;
    devices.append(d);
    Start(devices);
    m_log.events = &m_events;
    const size_t size = 256 * 1024;
    const std::string path = Firmware("fw.bin", size);
    const KW_HANDLE login = Login("10.0.0.2");
    const KW_HANDLE h = Net().StartUpgrade(login, 1, path.c_str(), &UpgradeLog::Callback, &m_log);
    ASSERT_TRUE(Net().SendUpgrade(h));
    ASSERT_TRUE(m_events.Wait([&] {
        return !m_log.reports[h].empty() && m_log.reports[h].back().sent == static_cast<int>(size);
    }));
    std::this_thread::sleep_for(Real(3000));
    std::lock_guard<std::mutex> lock(m_events.Lock());
    for (const Report& r : m_log.reports[h])
        EXPECT_EQ(r.total, static_cast<int>(size));
}

}  // namespace
}  // namespace kwtest
