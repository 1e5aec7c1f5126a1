// Batches of every configuration type against the SDK stand-in on the real loops.
#include "SysConfig/CConfigLogic.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/IConfigResultView.h"
#include "variant/tests/ScopedFamily.h"
#include "SysConfig/tests/SysConfigTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace {

// Records what the UI logic shows, and how many devices were queued on the worker each time.
class RecordingResultView : public IConfigResultView {
public:
    void SetItemResult(int treeItem, int code) override
    {
        results[treeItem] = code;
        ++shown;
        if (logic) {
            int finished = 0;
            for (const auto& t : logic->GetTasks())
                finished += t->finished;
            maxInFlight = std::max(maxInFlight, logic->GetCurrentIndex() + 1 - finished);
        }
    }
    void OnConfigFinished() override { ++finishedBatches; }
    void OnPasswordChanged(const std::string& ip, const std::string&, const std::string& user,
                           const char* newPassword) override
    {
        changedPasswords.push_back(ip + " " + user + " " + newPassword);
    }

    CConfigUILogic* logic = nullptr;
    std::vector<std::string> changedPasswords;
    std::map<int, int> results;
    int shown = 0;
    int finishedBatches = 0;
    int maxInFlight = 0;
};

struct Target {
    std::string ip;
    int port = 37777;
    std::string user = "admin";
    std::string password = "admin";
    std::string type = "ZEL-IPC";
};

class ConfigBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_shared<RecordingResultView>();
        logic = CConfigUILogic::Create(view);
        view->logic = logic.get();
    }

    // Runs one batch over the targets; tree item i is target i. The code of each device.
    std::vector<int> Run(int type, const std::vector<Target>& targets,
                         const std::function<int(CConfigUILogic&)>& setValues = nullptr)
    {
        logic->ClearTasks();
        view->results.clear();
        for (size_t i = 0; i < targets.size(); ++i) {
            const Target& t = targets[i];
            char mac[18];
            std::snprintf(mac, sizeof mac, "02:99:00:00:00:%02x", static_cast<int>(i));
            EXPECT_TRUE(logic->AddConfigTask(t.port, t.ip.c_str(), t.user, t.password, mac, t.type,
                                             static_cast<int>(i)));
        }
        logic->SetConfigType(type);
        const int timeValid = setValues ? setValues(*logic) : 1;
        const int before = view->finishedBatches;
        EXPECT_TRUE(logic->StartConfig(timeValid));
        EXPECT_TRUE(WaitFor([&] { return view->finishedBatches > before; }));
        EXPECT_FALSE(logic->IsConfiguring());
        std::vector<int> codes;
        for (size_t i = 0; i < targets.size(); ++i) {
            codes.push_back(view->results.count(static_cast<int>(i)) ? view->results[static_cast<int>(i)] : -1);
            EXPECT_EQ(logic->GetItemResult(static_cast<int>(i)), codes.back()) << targets[i].ip;
        }
        return codes;
    }

    int RunOne(int type, const Target& target, const std::function<int(CConfigUILogic&)>& setValues = nullptr)
    {
        return Run(type, {target}, setValues).front();
    }

    std::shared_ptr<RecordingResultView> view;
    std::shared_ptr<CConfigUILogic> logic;
};

int SetGoodValues(int type, CConfigUILogic& l)
{
    switch (type) {
    case 1: return l.SetTime(2024, 2, 29, 13, 14, 15);
    case 2: l.SetAutoMaintain(1, 3, 4, 30); return 1;
    case 5: {
        KW_LOCALES_CFG r{};
        r.dwSize = 96;
        r.bDSTEnable = 1;
        r.stuDSTStart = KW_DST_TIME{28, 0, 3, -1, 0, 2, 0};
        r.stuDSTEnd = KW_DST_TIME{28, 0, 10, -1, 0, 3, 0};
        l.SetLocales(r);
        return 1;
    }
    case 6: {
        KW_NTP_CFG r{};
        r.bEnable = 1;
        std::strcpy(r.szAddress, "time.test");
        r.nPort = 123;
        r.nUpdatePeriod = 10;
        r.nTimeZone = 13;
        l.SetNTPConfig(&r);
        return 1;
    }
    case 7: l.SetPassword("admin", "admin"); return 1;
    default: return 1;
    }
}

}  // namespace

TEST_F(ConfigBatch, EveryTypeSucceedsOnADeviceThatAccepts)
{
    const struct {
        int type;
        const char* ip;
    } cases[] = {{0, "10.1.0.1"}, {1, "10.1.0.2"}, {2, "10.1.0.3"}, {3, "10.1.6.1"},
                 {4, "10.1.6.2"}, {5, "10.1.0.5"}, {6, "10.1.0.6"}, {7, "10.1.5.2"}};
    for (const auto& c : cases) {
        Target t;
        t.ip = c.ip;
        EXPECT_EQ(RunOne(c.type, t, [&c](CConfigUILogic& l) { return SetGoodValues(c.type, l); }), 1)
            << "type " << c.type;
    }
}

TEST_F(ConfigBatch, EveryTypeReportsTheFailureCodeOfItsType)
{
    const int failCode[8] = {3, 3, 5, 4, 6, 7, 8, 9};
    Target refusing;
    refusing.ip = "10.1.2.1";
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(RunOne(type, refusing, [type](CConfigUILogic& l) { return SetGoodValues(type, l); }),
                  failCode[type])
            << "type " << type;
}

TEST_F(ConfigBatch, FailedLoginsEndTheDeviceWithTheirCode)
{
    const struct {
        const char* ip;
        const char* password;
        int code;
    } cases[] = {{"10.1.1.1", "admin", 10}, {"10.1.1.2", "admin", 12}, {"10.1.1.3", "admin", 17},
                 {"10.1.1.4", "admin", 17}, {"10.1.1.5", "admin", 16}, {"10.1.0.7", "wrong", 10}};
    for (const auto& c : cases) {
        Target t;
        t.ip = c.ip;
        t.password = c.password;
        EXPECT_EQ(RunOne(0, t), c.code) << c.ip;
    }
}

TEST_F(ConfigBatch, TwelveDevicesRunFiveAtATimeWithAResultEach)
{
    std::vector<Target> targets;
    for (int i = 1; i <= 10; ++i) {
        Target t;
        t.ip = "10.1.0." + std::to_string(i);
        targets.push_back(t);
    }
    Target locked;
    locked.ip = "10.1.1.1";
    targets.push_back(locked);
    Target refusing;
    refusing.ip = "10.1.2.1";
    targets.push_back(refusing);

    logic->ClearTasks();
    for (size_t i = 0; i < targets.size(); ++i) {
        char mac[18];
        std::snprintf(mac, sizeof mac, "02:98:00:00:00:%02x", static_cast<int>(i));
        ASSERT_TRUE(logic->AddConfigTask(37777, targets[i].ip.c_str(), "admin", "admin", mac, "ZEL-IPC",
                                         static_cast<int>(i)));
    }
    logic->SetConfigType(0);
    ASSERT_TRUE(logic->StartConfig(1));
    EXPECT_EQ(logic->GetCurrentIndex(), 4) << "five devices are queued at the start";
    EXPECT_FALSE(logic->StartConfig(1)) << "a second start is refused while the batch runs";
    ASSERT_TRUE(WaitFor([&] { return view->finishedBatches == 1; }));

    EXPECT_LE(view->maxInFlight, CConfigUILogic::kMaxInFlight);
    ASSERT_EQ(view->results.size(), targets.size());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(view->results[i], 1) << targets[i].ip;
    EXPECT_EQ(view->results[10], 10);
    EXPECT_EQ(view->results[11], 3);
    for (const auto& t : logic->GetTasks())
        EXPECT_EQ(t->finished, 1) << t->ip;
}

TEST_F(ConfigBatch, ManualTimeOutOfRangeFailsOnEveryDevice)
{
    for (int year : {1999, 2100}) {
        std::vector<Target> targets(2);
        targets[0].ip = "10.1.0.8";
        targets[1].ip = "10.1.0.9";
        const std::vector<int> codes =
            Run(1, targets, [year](CConfigUILogic& l) { return l.SetTime(year, 1, 1, 0, 0, 0); });
        EXPECT_EQ(codes, std::vector<int>({3, 3})) << year;
    }
}

TEST_F(ConfigBatch, PortZeroLogsInOnTheDefaultPort)
{
    Target t;
    t.ip = "10.1.0.10";
    t.port = 0;
    EXPECT_EQ(RunOne(0, t), 1);
}

TEST_F(ConfigBatch, AnEmptyListIsRefused)
{
    logic->ClearTasks();
    EXPECT_FALSE(logic->StartConfig(1));
    EXPECT_FALSE(logic->IsConfiguring());
}

TEST_F(ConfigBatch, ADeviceListedTwiceIsConfiguredOnceAndBothItemsShowItsResult)
{
    // Tree items 1 and 3 name the same device; item 2 another one.
    logic->ClearTasks();
    ASSERT_TRUE(logic->AddConfigTask(37777, "10.1.0.11", "admin", "admin", "02:97:00:00:00:01", "ZEL-IPC", 1));
    ASSERT_TRUE(logic->AddConfigTask(37777, "10.1.1.1", "admin", "admin", "02:97:00:00:00:02", "ZEL-IPC", 2));
    ASSERT_TRUE(logic->AddConfigTask(37777, "10.1.0.11", "admin", "admin", "02:97:00:00:00:01", "ZEL-IPC", 3));
    EXPECT_EQ(logic->GetTasks().size(), 2u);
    EXPECT_EQ(logic->GetItemResult(3), 0) << "no result before the device finished";
    logic->SetConfigType(0);
    view->results.clear();
    ASSERT_TRUE(logic->StartConfig(1));
    ASSERT_TRUE(WaitFor([&] { return view->finishedBatches == 1; }));
    EXPECT_EQ(view->results, (std::map<int, int>{{1, 1}, {2, 10}, {3, 1}}));
    for (int item : {1, 3})
        EXPECT_EQ(logic->GetItemResult(item), 1) << item;
}

TEST_F(ConfigBatch, RebootAndRestoreTakeTheDeviceAwayAndBringItBack)
{
    const struct {
        int type;
        const char* ip;
    } cases[] = {{3, "10.1.3.1"}, {4, "10.1.3.2"}};
    for (const auto& c : cases) {
        Target t;
        t.ip = c.ip;
        ASSERT_EQ(RunOne(c.type, t), 1) << c.ip;
        EXPECT_TRUE(WaitFor([&] { return !CanLogin(c.ip); })) << c.ip << " never went away";
        EXPECT_TRUE(WaitFor([&] { return CanLogin(c.ip); })) << c.ip << " never came back";
    }
    // The restore brought the named blocks back to the device's defaults.
    KW_NTP_CFG ntp;
    ASSERT_TRUE(ReadBlock("10.1.3.2", "NTP", &ntp));
    EXPECT_STREQ(ntp.szAddress, "pool.ntp.org");
    EXPECT_EQ(ntp.nPort, 123);
    KW_AUTOMAINTAIN_CFG maintain;
    ASSERT_TRUE(ReadBlock("10.1.3.2", "AutoMaintain", &maintain));
    EXPECT_NE(maintain.nAutoRebootDay, 5);
}

TEST_F(ConfigBatch, QomRestoreSendsOneMaskControl)
{
    {
        CFamilyRecord qomRestore = Family();
        qomRestore.restore = QOMFamily().restore;
        CScopedFamily family(qomRestore);
        Target t;
        t.ip = "10.1.3.3";
        t.type = "QOM-NVR";
        EXPECT_EQ(RunOne(4, t), 1);
        Target refusing;
        refusing.ip = "10.1.2.1";
        EXPECT_EQ(RunOne(4, refusing), 6);
    }
    EXPECT_TRUE(WaitFor([] { return CanLogin("10.1.3.3"); }));
}

TEST_F(ConfigBatch, DaylightSavingKeepsTheDevicesOwnFields)
{
    Target t;
    t.ip = "10.1.4.1";
    KW_LOCALES_CFG wanted{};
    wanted.dwSize = 96;
    wanted.bDSTEnable = 1;
    wanted.stuDSTStart = KW_DST_TIME{28, 0, 4, -1, 0, 1, 30};
    wanted.stuDSTEnd = KW_DST_TIME{28, 0, 11, 0, 21, 4, 15};
    ASSERT_EQ(RunOne(5, t, [&](CConfigUILogic& l) {
                  l.SetLocales(wanted);
                  return 1;
              }),
              1);
    KW_LOCALES_CFG r;
    ASSERT_TRUE(ReadBlock(t.ip, "Locales", &r));
    EXPECT_EQ(r.nTimeFormat, 1);
    EXPECT_EQ(r.nDateFormat, 2);
    EXPECT_EQ(r.nLanguage, 3);
    EXPECT_EQ(r.nDSTOffsetMinutes, 30);
    EXPECT_EQ(r.bDSTEnable, 1);
    EXPECT_EQ(r.stuDSTStart.nYear, 2011) << "the device's own field of the start";
    EXPECT_EQ(r.stuDSTEnd.nYear, 2012) << "the device's own field of the end";
    EXPECT_EQ(r.stuDSTStart.nMonth, 4);
    EXPECT_EQ(r.stuDSTStart.nWeek, -1);
    EXPECT_EQ(r.stuDSTStart.nDay, 0);
    EXPECT_EQ(r.stuDSTStart.nHour, 1);
    EXPECT_EQ(r.stuDSTStart.nMinute, 30);
    EXPECT_EQ(r.stuDSTEnd.nMonth, 11);
    EXPECT_EQ(r.stuDSTEnd.nWeek, 0);
    EXPECT_EQ(r.stuDSTEnd.nDay, 21);
    EXPECT_EQ(r.stuDSTEnd.nHour, 4);
    EXPECT_EQ(r.stuDSTEnd.nMinute, 15);
}

TEST_F(ConfigBatch, NtpReplacesTheWholeBlock)
{
    Target t;
    t.ip = "10.1.4.2";
    KW_NTP_CFG wanted{};
    wanted.bEnable = 1;
    std::strcpy(wanted.szAddress, "ntp.example-1.test");
    wanted.nPort = 4123;
    wanted.nUpdatePeriod = 25;
    wanted.nTimeZone = 20;
    ASSERT_EQ(RunOne(6, t, [&](CConfigUILogic& l) {
                  l.SetNTPConfig(&wanted);
                  return 1;
              }),
              1);
    KW_NTP_CFG r;
    ASSERT_TRUE(ReadBlock(t.ip, "NTP", &r));
    EXPECT_EQ(r.bEnable, 1);
    EXPECT_STREQ(r.szAddress, "ntp.example-1.test");
    EXPECT_EQ(r.nPort, 4123);
    EXPECT_EQ(r.nUpdatePeriod, 25);
    EXPECT_EQ(r.nTimeZone, 20);
}

TEST_F(ConfigBatch, AutoRebootWritesTheScheduleAndKeepsTheOtherFields)
{
    const struct {
        int enabled, day, hour, minute;
        int wantDay;
    } cases[] = {{1, 7, 2, 45, 7}, {0, 3, 5, 10, -1}};
    for (const auto& c : cases) {
        Target t;
        t.ip = "10.1.4.3";
        ASSERT_EQ(RunOne(2, t, [&c](CConfigUILogic& l) {
                      l.SetAutoMaintain(c.enabled, c.day, c.hour, c.minute);
                      return 1;
                  }),
                  1);
        KW_AUTOMAINTAIN_CFG r;
        ASSERT_TRUE(ReadBlock(t.ip, "AutoMaintain", &r));
        EXPECT_EQ(r.bAutoRebootEnable, c.enabled);
        EXPECT_EQ(r.nAutoRebootDay, c.wantDay);
        EXPECT_EQ(r.nAutoRebootHour, c.hour);
        EXPECT_EQ(r.nAutoRebootMinute, c.minute);
        EXPECT_EQ(r.nAutoShutdownDay, 4);
        EXPECT_EQ(r.nAutoShutdownHour, 1);
        EXPECT_EQ(r.nAutoStartupMinute, 9);
    }
}

TEST_F(ConfigBatch, PasswordChangeLogsInWithTheOldPassword)
{
    Target t;
    t.ip = "10.1.5.1";
    t.password = "stale";  // the device's stored password is not used for this type
    EXPECT_EQ(RunOne(7, t, [](CConfigUILogic& l) {
                  l.SetPassword("admin", "Secret99");
                  return 1;
              }),
              1);
    EXPECT_TRUE(CanLogin(t.ip, "Secret99"));
    EXPECT_FALSE(CanLogin(t.ip, "admin"));
    EXPECT_EQ(view->changedPasswords, std::vector<std::string>({"10.1.5.1 admin Secret99"}));
    view->changedPasswords.clear();
    EXPECT_EQ(RunOne(7, t, [](CConfigUILogic& l) {
                  l.SetPassword("admin", "Other11");
                  return 1;
              }),
              10)
        << "a wrong old password fails the login";
    EXPECT_TRUE(view->changedPasswords.empty());
}

TEST_F(ConfigBatch, PasswordChangeSucceedsWhenItTookEffectAndFailsWhenItTookEffectNowhere)
{
    const struct {
        const char* ip;
        const char* newPassword;
        int code;
        bool changed;
        const char* why;
    } cases[] = {
        // The user is listed twice: the first change takes effect, the second is refused
        // because the old password no longer holds.
        {"10.1.5.3", "Twice22", 1, true, "listed twice"},
        // The login user is beyond the 200 entries the account list holds: no change is sent.
        {"10.1.5.5", "Nowhere33", 9, false, "not in the account list"},
        // All fifteen characters are sent.
        {"10.1.5.6", "abcdefghijklmn5", 1, true, "fifteen characters"},
    };
    for (const auto& c : cases) {
        view->changedPasswords.clear();
        Target t;
        t.ip = c.ip;
        EXPECT_EQ(RunOne(7, t, [&c](CConfigUILogic& l) {
                      l.SetPassword("admin", c.newPassword);
                      return 1;
                  }),
                  c.code)
            << c.why;
        EXPECT_EQ(CanLogin(t.ip, c.newPassword), c.changed) << c.why;
        EXPECT_EQ(CanLogin(t.ip, "admin"), !c.changed) << c.why;
        EXPECT_EQ(view->changedPasswords.size(), c.changed ? 1u : 0u) << c.why;
    }
    EXPECT_FALSE(CanLogin("10.1.5.6", "abcdefghijklmn")) << "not cut to fourteen";
}

TEST_F(ConfigBatch, PasswordsAreGoneFromTheWorkerOnceTheBatchHasEnded)
{
    Target t;
    t.ip = "10.1.5.7";
    ASSERT_EQ(RunOne(7, t, [](CConfigUILogic& l) {
                  l.SetPassword("admin", "admin");
                  return 1;
              }),
              1);
    // A further batch without new passwords has no old password to log in with.
    EXPECT_EQ(RunOne(7, t), 10);
    EXPECT_TRUE(CanLogin(t.ip, "admin"));
}
