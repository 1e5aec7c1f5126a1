// The UI logic's reading of results and progress reports, fed directly on loop 1.
#include "Upgrade/UpgradeFamilyRules.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "variant/tests/ScopedFamily.h"
#include "Main/device/DeviceSdk.h"
#include "persist/UIConfig.h"

#include <gtest/gtest.h>

namespace {

using upgradetest::Page;
using upgradetest::SimDev;

SimDev Named(const char* ip, const char* mac)
{
    SimDev d;
    d.ip = ip;
    d.mac = mac;
    return d;
}

const std::vector<SimDev> kTwo = {Named("10.1.0.1", "02:00:00:00:01:01"), Named("10.1.0.2", "02:00:00:00:01:02")};

constexpr int kNoLoop = 99;

// A started batch whose worker tasks go nowhere: the test feeds the results.
struct FedPage : Page {
    FedPage()
    {
        logic->SetWorkerLoop(kNoLoop);
        AddTasks(kTwo, "/tmp/fw.bin");
        logic->StartUpgrade(0, false);
    }
};

// A page whose first task is logged in with handle 77 and sending.
struct LoggedInPage : FedPage {
    LoggedInPage()
    {
        logic->Task_Login_Ret(kTwo[0].ip, kTwo[0].mac, 77, 0, 0);
        logic->Task_StartUpgrade_Ret(kTwo[0].ip, kTwo[0].mac, 501, 0);
        logic->Task_SendFile_Ret(kTwo[0].ip, kTwo[0].mac, 1, 0);
    }
};

TEST(UpgradeUILogic, ProgressOfTheTransferAndOfTheDevice)
{
    struct Report {
        int total;
        int sent;
    };
    struct Case {
        const char* name;
        std::vector<Report> reports;
        std::vector<int> shown;
        bool transferComplete;
    };
    const Case cases[] = {
        {"transfer", {{1000, 0}, {1000, 500}, {1000, 1000}}, {25, 50}, true},
        {"transfer, repeated percent", {{1000, 10}, {1000, 11}, {1000, 500}}, {0, 25}, false},
        {"device phase", {{1000, 1000}, {-1, 0}, {-1, 50}, {-1, 50}, {-1, 100}}, {50, 50, 75, 100}, true},
        {"end codes with a total are progress", {{1000, 1000}, {5, -1}, {5, -2}}, {50}, true},
        {"a transfer report without a total shows nothing", {{0, 7}, {0, 0}}, {}, false},
    };
    for (const Case& c : cases) {
        LoggedInPage page;
        for (const Report& r : c.reports)
            page.logic->Task_UpgradeCallBack_Ret(77, 501, r.total, r.sent);
        EXPECT_EQ(page.view->progress[0], c.shown) << c.name;
        EXPECT_EQ(page.Task(0).bDevicePhase == 1, c.transferComplete) << c.name;
        EXPECT_FALSE(page.view->HasResult(0)) << c.name;
        EXPECT_EQ(page.Task(0).nState, UPGRADE_RUNNING) << c.name;
    }
}

TEST(UpgradeUILogic, ResultCodesOfEachEnd)
{
    struct Case {
        const char* name;
        std::function<void(CUpgradeUILogic&)> feed;
        int code;
        const wchar_t* skin;
        bool succeeded;
    };
    const Case cases[] = {
        {"success report", [](CUpgradeUILogic& l) { l.Task_UpgradeCallBack_Ret(77, 501, 0, -1); }, 0, L"ok.png",
         true},
        {"failure report", [](CUpgradeUILogic& l) { l.Task_UpgradeCallBack_Ret(77, 501, 0, -2); }, 3,
         L"error.png", false},
        {"offline", [](CUpgradeUILogic& l) { l.DisConnect(0); }, 5, L"error.png", false},
    };
    for (const Case& c : cases) {
        LoggedInPage page;
        c.feed(*page.logic);
        EXPECT_EQ(page.view->Result(0), c.code) << c.name;
        EXPECT_EQ(page.view->list.resultSkin[0], c.skin) << c.name;
        EXPECT_EQ(page.Task(0).nState, UPGRADE_FINISHED) << c.name;
        EXPECT_EQ(page.Task(0).bSucceeded == 1, c.succeeded) << c.name;
        EXPECT_TRUE(page.view->buttons[0]) << c.name;
        // The report of a finished device is not taken again.
        page.logic->Task_UpgradeCallBack_Ret(77, 501, 1000, 100);
        EXPECT_TRUE(page.view->progress[0].empty()) << c.name;
    }
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, FailuresBeforeTheTransfer)
{
    struct Case {
        const char* name;
        std::function<void(CUpgradeUILogic&)> feed;
        int code;
    };
    const Case cases[] = {
        {"login error 0", [](CUpgradeUILogic& l) { l.Task_Login_Ret("10.1.0.1", "", 0, 0, 0); }, 7},
        {"login error 1", [](CUpgradeUILogic& l) { l.Task_Login_Ret("10.1.0.1", "", 0, 0, 1); }, 8},
        {"login error 9", [](CUpgradeUILogic& l) { l.Task_Login_Ret("10.1.0.1", "", 0, 0, 9); }, 16},
        {"start refused",
         [](CUpgradeUILogic& l) {
             l.Task_Login_Ret("10.1.0.1", "", 5, 0, 0);
             l.Task_StartUpgrade_Ret("10.1.0.1", "", 0, 0);
         },
         1},
        {"file refused",
         [](CUpgradeUILogic& l) {
             l.Task_Login_Ret("10.1.0.1", "", 5, 0, 0);
             l.Task_StartUpgrade_Ret("10.1.0.1", "", 9, 0);
             l.Task_SendFile_Ret("10.1.0.1", "", 0, 0);
         },
         2},
    };
    for (const Case& c : cases) {
        FedPage page;
        c.feed(*page.logic);
        EXPECT_EQ(page.view->Result(0), c.code) << c.name;
        EXPECT_EQ(page.Task(0).nState, UPGRADE_FINISHED) << c.name;
        EXPECT_FALSE(page.view->HasResult(1)) << c.name;
    }
    // The refused file keeps its login until the list is cleared with logout.
    FedPage page;
    page.logic->Task_Login_Ret("10.1.0.1", "", 5, 0, 0);
    page.logic->Task_StartUpgrade_Ret("10.1.0.1", "", 9, 0);
    page.logic->Task_SendFile_Ret("10.1.0.1", "", 0, 0);
    EXPECT_EQ(page.Task(0).lLoginID, 5);
    page.logic->ClearVecTaskWithLogout();
    EXPECT_EQ(page.logic->TaskCount(), 0);
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, ResultsOutsideTheListAndReportsWhileStoppingChangeNothing)
{
    LoggedInPage page;
    page.logic->Task_Login_Ret("10.1.0.1", "", 0, 2, 1);
    page.logic->Task_Login_Ret("10.1.0.1", "", 0, -1, 1);
    page.logic->Task_StartUpgrade_Ret("10.1.0.1", "", 0, 5);
    page.logic->Task_SendFile_Ret("10.1.0.1", "", 0, 9);
    page.logic->DisConnect(7);
    page.logic->Task_UpgradeCallBack_Ret(999, 1, 0, -1);  // a login handle no task holds
    EXPECT_TRUE(page.view->list.itemData.empty());

    page.logic->Stop();
    page.logic->Task_UpgradeCallBack_Ret(77, 501, 1000, 500);
    page.logic->Task_UpgradeCallBack_Ret(77, 501, 0, -1);
    EXPECT_TRUE(page.view->progress[0].empty());
    EXPECT_FALSE(page.view->HasResult(0));
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, Lookups)
{
    LoggedInPage page;
    EXPECT_EQ(page.logic->FindTask("", "", 77), 0);
    EXPECT_EQ(page.logic->FindTask("10.1.0.2", "02:00:00:00:01:02", 0), 1);
    EXPECT_EQ(page.logic->FindTask("10.1.0.2", "02:00:00:00:01:0", 0), -1);
    EXPECT_EQ(page.logic->FindTask("", "", 78), -1);
    EXPECT_EQ(page.logic->FindTaskByUpgradeHandle(501), 0);
    page.logic->DisConnect(0);
    // Finished tasks are not found by handle.
    EXPECT_EQ(page.logic->FindTask("", "", 77), -1);
    EXPECT_EQ(page.logic->FindTaskByUpgradeHandle(501), -1);
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, TransferringDependsOnTheFamily)
{
    FedPage page;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool zel;
        bool qom;
    };
    const Step steps[] = {
        {"queued", [] {}, false, true},
        {"sending",
         [&] {
             page.logic->Task_Login_Ret("10.1.0.1", "", 77, 0, 0);
             page.logic->Task_StartUpgrade_Ret("10.1.0.1", "", 501, 0);
             page.logic->Task_SendFile_Ret("10.1.0.1", "", 1, 0);
         },
         true, true},
        {"first sent, second queued", [&] { page.logic->Task_UpgradeCallBack_Ret(77, 501, 10, 10); }, false, true},
        {"second refused", [&] { page.logic->Task_Login_Ret("10.1.0.2", "", 0, 1, 1); }, false, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(page.logic->IsTransferring(), s.zel) << s.name;
        CFamilyRecord qomUpgrade = Family();
        qomUpgrade.upgrade = QOMFamily().upgrade;
        CScopedFamily family(qomUpgrade);
        EXPECT_EQ(page.logic->IsTransferring(), s.qom) << s.name;
    }
}

// A device that ended while sending is no longer sending: closing the program need not ask.
TEST(UpgradeUILogic, AnEndedDeviceIsNoLongerTransferring)
{
    LoggedInPage page;
    page.logic->Task_UpgradeCallBack_Ret(77, 501, 1000, 300);
    ASSERT_TRUE(page.logic->IsTransferring());
    for (int minute = 0; minute < g_UIConfig.nUpdateTimeout_Minute; ++minute)
        page.logic->SetTime();
    ASSERT_EQ(page.view->Result(0), UPGRADE_RESULT_TIMEOUT);
    EXPECT_FALSE(page.logic->IsTransferring());
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, ABatchWithNothingToRunEndsAtOnce)
{
    // Empty, or every task already ended (a second start of a finished list).
    for (bool bEnded : {false, true}) {
        Page page;
        page.logic->SetWorkerLoop(kNoLoop);
        if (bEnded) {
            page.AddTasks(kTwo, "/tmp/fw.bin");
            page.logic->StartUpgrade(0, false);
            page.logic->Task_Login_Ret("", "", 0, 0, 1);
            page.logic->Task_Login_Ret("", "", 0, 1, 1);
            ASSERT_FALSE(page.logic->IsUpgrading());
            page.view->headerSort = false;
        }
        page.logic->StartUpgrade(0, false);
        EXPECT_FALSE(page.logic->IsUpgrading()) << bEnded;
        EXPECT_EQ(page.logic->InFlight(), 0) << bEnded;
        EXPECT_TRUE(page.view->headerSort) << bEnded;
        EXPECT_GE(page.view->batchCaptionResets, 1) << bEnded;
    }
}

TEST(UpgradeUILogic, TheMinuteTickEndsASilentDeviceAtTheTimeOut)
{
    const int saved = g_UIConfig.nUpdateTimeout_Minute;
    g_UIConfig.nUpdateTimeout_Minute = 5;
    LoggedInPage page;
    page.logic->Task_UpgradeCallBack_Ret(77, 501, 1000, 400);
    // The tick's callback posts one minute to loop 1.
    CUpgradeUILogic::OnTimer(1, reinterpret_cast<intptr_t>(page.logic.get()));
    ASSERT_TRUE(upgradetest::WaitFor([&] { return page.Task(0).nMinutes == 1; }));
    for (int minute = 2; minute < 5; ++minute)
        page.logic->SetTime();
    EXPECT_FALSE(page.view->HasResult(0));
    EXPECT_EQ(page.Task(1).nMinutes, 0);  // waiting tasks do not count
    page.logic->SetTime();
    EXPECT_EQ(page.view->Result(0), UPGRADE_RESULT_TIMEOUT);
    EXPECT_EQ(page.view->Status(0), L"Upgrade timed out");
    EXPECT_EQ(page.Task(0).nState, UPGRADE_FINISHED);
    EXPECT_TRUE(page.view->buttons[0]);

    // A time-out lowered below the minutes already counted still ends the device.
    LoggedInPage later;
    g_UIConfig.nUpdateTimeout_Minute = 30;
    for (int minute = 0; minute < 10; ++minute)
        later.logic->SetTime();
    g_UIConfig.nUpdateTimeout_Minute = 5;
    later.logic->SetTime();
    EXPECT_EQ(later.view->Result(0), UPGRADE_RESULT_TIMEOUT);
    g_UIConfig.nUpdateTimeout_Minute = saved;
    upgradetest::DrainLoops();
}

} // namespace

namespace {

// Three devices logged in (handles 77, 78, 79), all counted in flight.
struct ThreeRunning : Page {
    ThreeRunning()
    {
        logic->SetWorkerLoop(kNoLoop);
        AddTasks({Named("10.1.0.1", "m1"), Named("10.1.0.2", "m2"), Named("10.1.0.3", "m3")}, "/tmp/fw.bin");
        logic->StartUpgrade(0, false);
        for (int i = 0; i < 3; ++i)
            logic->Task_Login_Ret("", "", 77 + i, i, 0);
    }
};

TEST(UpgradeUILogic, AResumeKeepsItsSlotWhenThreeAreInFlight)
{
    ThreeRunning page;
    ASSERT_EQ(page.logic->InFlight(), 3);
    page.logic->StartUpgrade(78, true);
    upgradetest::DrainLoops();
    // Logged out and started again from the login, still counted once.
    EXPECT_EQ(page.Task(1).lLoginID, 0);
    EXPECT_EQ(page.view->resultResets, std::vector<int>{1});
    EXPECT_EQ(page.logic->InFlight(), 3);
    EXPECT_EQ(page.Task(1).nState, UPGRADE_RUNNING);
    // A second report of the same return finds the handle gone.
    page.logic->StartUpgrade(78, true);
    upgradetest::DrainLoops();
    EXPECT_EQ(page.view->resultResets, std::vector<int>{1});
    EXPECT_EQ(page.logic->InFlight(), 3);
}

TEST(UpgradeUILogic, AnEndedDeviceIsNeverStartedAgain)
{
    struct Case {
        const char* name;
        std::function<void(CUpgradeUILogic&)> end;  // ends the task with login 78 (index 1)
        int code;
    };
    const Case cases[] = {
        {"time-out",
         [](CUpgradeUILogic& l) {
             for (int minute = 0; minute < g_UIConfig.nUpdateTimeout_Minute; ++minute)
                 l.SetTime();
         },
         UPGRADE_RESULT_TIMEOUT},
        {"offline", [](CUpgradeUILogic& l) { l.DisConnect(1); }, UPGRADE_RESULT_OFFLINE},
        {"success", [](CUpgradeUILogic& l) { l.Task_UpgradeCallBack_Ret(78, 0, 0, -1); }, UPGRADE_RESULT_SUCCESS},
        {"failure", [](CUpgradeUILogic& l) { l.Task_UpgradeCallBack_Ret(78, 0, 0, -2); }, UPGRADE_RESULT_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeRunning page;
        page.logic->InsertTaskInfo(37777, "10.1.0.4", "admin", "admin", "m4", 3, "/tmp/fw.bin");
        // The others keep running, so the batch goes on.
        c.end(*page.logic);
        if (std::string(c.name) == "time-out") {
            // The tick ended all three; the fourth took a slot.
            ASSERT_EQ(page.Task(3).bInFlight, 1);
        }
        const int inFlight = page.logic->InFlight();
        const CUpgradeTaskInfo ended = page.Task(1);
        ASSERT_EQ(page.view->Result(1), c.code);
        // Its return, a stale offline report and a late start result change nothing.
        page.logic->StartUpgrade(78, true);
        page.logic->DisConnect(1);
        page.logic->Task_Login_Ret("", "", 90, 1, 0);
        page.logic->Task_StartUpgrade_Ret("", "", 91, 1);
        page.logic->Task_SendFile_Ret("", "", 1, 1);
        upgradetest::DrainLoops();
        EXPECT_TRUE(page.view->resultResets.empty());
        EXPECT_EQ(page.view->Result(1), c.code);
        EXPECT_EQ(page.Task(1).nState, UPGRADE_FINISHED);
        EXPECT_EQ(page.Task(1).lLoginID, ended.lLoginID);
        EXPECT_EQ(page.logic->InFlight(), inFlight);
    }
}

TEST(UpgradeUILogic, ARowStartedAfterAStopRunsAloneNotTheCancelledOnes)
{
    ThreeRunning page;
    page.logic->InsertTaskInfo(37777, "10.1.0.4", "admin", "admin", "m4", 3, "/tmp/fw.bin");
    page.logic->InsertTaskInfo(37777, "10.1.0.5", "admin", "admin", "m5", 4, "/tmp/fw.bin");
    page.logic->Stop();
    page.logic->Task_Stop_Ret();  // none has an upgrade handle: the batch ends at once
    ASSERT_FALSE(page.logic->IsUpgrading());
    ASSERT_EQ(page.view->Status(4), L"Cancel Operation");
    // The page's row Upgrade: one more task, then a start.
    page.logic->InsertTaskInfo(37777, "10.1.0.9", "admin", "admin", "m9", 7, "/tmp/fw.bin");
    page.logic->StartUpgrade(0, false);
    EXPECT_EQ(page.logic->InFlight(), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page.Task(i).bInFlight, 0) << i;
        EXPECT_EQ(page.Task(i).nState, UPGRADE_FINISHED) << i;
        EXPECT_EQ(page.view->Result(i), UPGRADE_RESULT_CANCELLED) << i;
    }
    EXPECT_EQ(page.Task(5).bInFlight, 1);
}

// The logouts of a cleared list and of a resume are the worker's: the GUI thread makes no SDK
// call, so a login stays open until loop 3 has run them.
TEST(UpgradeUILogic, LogoutsRunOnTheWorkerLoop)
{
    SimDev dev = Named("10.1.7.1", "02:00:00:00:07:01");
    ASSERT_TRUE(upgradetest::StartFleet({dev}));
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    struct Case {
        const char* name;
        std::function<void(CUpgradeUILogic&, LONG)> act;
    };
    const Case cases[] = {
        {"list cleared", [](CUpgradeUILogic& l, LONG) { l.ClearVecTaskWithLogout(); }},
        {"resume", [](CUpgradeUILogic& l, LONG login) { l.StartUpgrade(login, true); }},
    };
    for (const Case& c : cases) {
        for (int loop : {kNoLoop, 3}) {
            SCOPED_TRACE(std::string(c.name) + (loop == 3 ? ", loop 3" : ", no worker"));
            Page page;
            page.logic->SetWorkerLoop(kNoLoop);
            page.AddTasks({dev}, "/nonexistent/fw.bin");
            page.logic->StartUpgrade(0, false);
            int error = 0;
            const LONG login = sdk.Login(dev.ip.c_str(), 37777, "admin", "admin", nullptr, &error);
            ASSERT_NE(login, 0);
            page.logic->Task_Login_Ret(dev.ip, dev.mac, login, 0, 0);
            page.logic->SetWorkerLoop(loop);
            c.act(*page.logic, login);
            upgradetest::DrainLoops();
            // Still open without a worker; ended by it.
            EXPECT_EQ(sdk.Logout(login) != 0, loop == kNoLoop);
        }
    }
}

TEST(UpgradeUILogic, AnEmptyMacStaysEmptyWhenTheDeviceStarts)
{
    Page page;
    page.logic->SetWorkerLoop(kNoLoop);
    page.AddTasks({Named("10.1.0.1", "m1"), Named("10.1.0.2", "m2"), Named("10.1.0.3", "m3"),
                   Named("10.1.0.4", "")},
                  "/tmp/fw.bin");
    page.logic->StartUpgrade(0, false);
    for (int i = 0; i < 3; ++i)
        page.logic->Task_Login_Ret("", "", 0, i, 1);
    // The fourth started through UpgradeNext; its success marks it by IP with its empty MAC.
    page.logic->Task_Login_Ret("", "", 44, 3, 0);
    EXPECT_STREQ(page.Task(3).szMac, "");
    EXPECT_EQ(page.logic->FindTask("10.1.0.4", "", 0), 3);
    page.logic->Task_UpgradeCallBack_Ret(44, 5, 0, -1);
    EXPECT_EQ(page.view->marked, std::vector<std::string>{"10.1.0.4"});
    EXPECT_EQ(page.view->markedMacs, std::vector<std::string>{""});
    upgradetest::DrainLoops();
}

TEST(UpgradeUILogic, AStopWithoutUpgradeHandlesEndsTheBatchAtOnce)
{
    FedPage page;
    page.logic->Stop();
    page.logic->Task_Stop_Ret();
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(page.view->Result(row), UPGRADE_RESULT_CANCELLED) << row;
        EXPECT_EQ(page.view->Status(row), L"Cancel Operation") << row;
        EXPECT_TRUE(page.view->buttons[row]) << row;
    }
    EXPECT_FALSE(page.logic->IsUpgrading());
    EXPECT_EQ(page.view->batchEnabled, (std::vector<bool>{false, true}));
    // No waiting device starts after the stop.
    page.logic->UpgradeNext();
    EXPECT_EQ(page.logic->InFlight(), 0);
    EXPECT_EQ(page.Task(0).bInFlight + page.Task(1).bInFlight, 0);
}

TEST(UpgradeUILogic, ATickAfterTheLogicWentDoesNothing)
{
    auto page = std::make_unique<Page>();
    const intptr_t user = reinterpret_cast<intptr_t>(page->logic.get());
    EXPECT_EQ(CUpgradeUILogic::OnTimer(1, user), 1);
    upgradetest::DrainLoops();
    page.reset();
    EXPECT_EQ(CUpgradeUILogic::OnTimer(1, user), 0);
}

} // namespace
