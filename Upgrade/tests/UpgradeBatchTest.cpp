// Batches against the SDK stand-in on the real loops: scheduling, each device's end, the
// silent device, the device that drops off and comes back, and the user's stop.
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/UIConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using upgradetest::Page;
using upgradetest::SimDev;
using upgradetest::WaitFor;

SimDev Dev(int n)
{
    SimDev d;
    d.ip = "10.9.0." + std::to_string(n);
    char mac[18];
    std::snprintf(mac, sizeof mac, "02:00:00:09:00:%02x", n);
    d.mac = mac;
    return d;
}

class UpgradeBatch : public ::testing::Test {
protected:
    void Start(const std::vector<SimDev>& devices, size_t fileSize = 512 * 1024)
    {
        ASSERT_TRUE(upgradetest::StartFleet(devices));
        m_path = upgradetest::MakeFile("fw_2.500.0.bin", "KW", fileSize);
        upgradetest::LinkRules::SetPage(&m_page);
        m_page.AddTasks(devices, m_path);
        m_page.logic->StartUpgrade(0, false);
    }
    void TearDown() override
    {
        if (m_page.logic->IsUpgrading()) {
            m_page.logic->Stop();
            WaitFor([this] { return !m_page.logic->IsUpgrading(); });
        }
        upgradetest::DrainLoops();
        upgradetest::LinkRules::SetPage(nullptr);
    }
    bool WaitBatchEnd(int timeoutMs = 60000)
    {
        return WaitFor([this] { return !m_page.logic->IsUpgrading(); }, timeoutMs);
    }

    Page m_page;
    std::string m_path;
};

TEST_F(UpgradeBatch, FiveDevicesRunThreeAtATimeAndAllSucceed)
{
    std::vector<SimDev> devices;
    for (int n = 1; n <= 5; ++n)
        devices.push_back(Dev(n));
    Start(devices);
    EXPECT_EQ(m_page.logic->InFlight(), 3);
    ASSERT_TRUE(WaitBatchEnd());

    EXPECT_LE(m_page.view->maxInFlight, 3);
    EXPECT_LE(m_page.view->maxRunning, 3);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(m_page.view->Result(row), UPGRADE_RESULT_SUCCESS) << row;
        EXPECT_EQ(m_page.view->list.resultSkin[row], L"ok.png") << row;
        const std::vector<int>& shown = m_page.view->progress[row];
        ASSERT_FALSE(shown.empty()) << row;
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << row;
        EXPECT_EQ(shown.back(), 100) << row;
        EXPECT_NE(std::find(shown.begin(), shown.end(), 50), shown.end()) << row;
        EXPECT_TRUE(m_page.view->buttons[row]) << row;
        EXPECT_EQ(m_page.Task(row).nState, UPGRADE_FINISHED);
    }
    for (const SimDev& d : devices)
        EXPECT_NE(std::find(m_page.view->marked.begin(), m_page.view->marked.end(), d.ip), m_page.view->marked.end());
    EXPECT_GE(m_page.view->batchCaptionResets, 1);
    EXPECT_TRUE(m_page.view->headerSort);
    EXPECT_EQ(m_page.logic->InFlight(), 0);
}

TEST_F(UpgradeBatch, EachFaultEndsItsDeviceWithItsCode)
{
    struct Case {
        const char* name;
        std::function<void(SimDev&)> fault;
        int code;
    };
    const Case cases[] = {
        {"healthy", [](SimDev&) {}, UPGRADE_RESULT_SUCCESS},
        {"fails at 60 %", [](SimDev& d) { d.upgradeFailAt = 60; }, UPGRADE_RESULT_FAILED},
        {"wrong password", [](SimDev& d) { d.password = "other"; }, UPGRADE_RESULT_LOGIN_FAILED + 1},
        {"locked account", [](SimDev& d) { d.loginError = 5; }, UPGRADE_RESULT_LOGIN_FAILED + 5},
        {"offline", [](SimDev& d) { d.offline = true; }, UPGRADE_RESULT_LOGIN_FAILED + 9},
        {"refuses the start", [](SimDev& d) { d.refuse = {121}; }, UPGRADE_RESULT_START_REFUSED},
        {"refuses the file", [](SimDev& d) { d.refuse = {49}; }, UPGRADE_RESULT_FILE_REFUSED},
    };
    std::vector<SimDev> devices;
    for (const Case& c : cases) {
        devices.push_back(Dev(static_cast<int>(devices.size()) + 20));
        c.fault(devices.back());
    }
    Start(devices);
    ASSERT_TRUE(WaitBatchEnd());
    EXPECT_LE(m_page.view->maxInFlight, 3);
    for (size_t row = 0; row < devices.size(); ++row) {
        const Case& c = cases[row];
        EXPECT_EQ(m_page.view->Result(static_cast<int>(row)), c.code) << c.name;
        EXPECT_EQ(m_page.view->list.resultSkin[static_cast<int>(row)],
                  c.code == UPGRADE_RESULT_SUCCESS ? L"ok.png" : L"error.png")
            << c.name;
        EXPECT_TRUE(m_page.view->buttons[static_cast<int>(row)]) << c.name;
    }
    // The failing device got through its transfer and part of its own phase, not to 60 %.
    const std::vector<int>& failing = m_page.view->progress[1];
    ASSERT_FALSE(failing.empty());
    EXPECT_GE(failing.back(), 50);
    EXPECT_LT(failing.back(), 80);
    // Only the upgraded device is marked in the device list.
    EXPECT_EQ(m_page.view->marked, std::vector<std::string>(m_page.view->marked.size(), devices[0].ip));
}

TEST_F(UpgradeBatch, ASilentDeviceEndsByTimeOutOrAsOffline)
{
    struct Case {
        const char* name;
        std::function<void(CUpgradeUILogic&, int index)> end;
        int code;
        const wchar_t* status;
    };
    const Case cases[] = {
        {"time-out",
         [](CUpgradeUILogic& logic, int) {
             for (int minute = 0; minute < g_UIConfig.nUpdateTimeout_Minute; ++minute)
                 logic.SetTime();
         },
         UPGRADE_RESULT_TIMEOUT, L"Upgrade timeout"},
        {"offline after its transfer", [](CUpgradeUILogic& logic, int index) { logic.DisConnect(index); },
         UPGRADE_RESULT_OFFLINE, L"Device is offline"},
    };
    std::vector<SimDev> devices;
    for (size_t i = 0; i < std::size(cases); ++i) {
        devices.push_back(Dev(40 + static_cast<int>(i)));
        devices.back().silent = true;
    }
    Start(devices);
    ASSERT_TRUE(WaitFor([this, n = devices.size()] {
        for (size_t i = 0; i < n; ++i)
            if (!m_page.Task(static_cast<int>(i)).bDevicePhase)
                return false;
        return true;
    }));
    // Silent: nothing more comes.
    upgradetest::DrainLoops();
    for (size_t i = 0; i < devices.size(); ++i) {
        EXPECT_FALSE(m_page.view->HasResult(static_cast<int>(i)));
        EXPECT_EQ(m_page.view->progress[static_cast<int>(i)].back(), 50);
    }
    for (size_t i = 0; i < devices.size(); ++i) {
        const Case& c = cases[i];
        const int index = static_cast<int>(i);
        c.end(*m_page.logic, index);
        EXPECT_EQ(m_page.view->Result(index), c.code) << c.name;
        EXPECT_EQ(m_page.view->Status(index), c.status) << c.name;
        EXPECT_EQ(m_page.Task(index).nState, UPGRADE_FINISHED) << c.name;
    }
    EXPECT_FALSE(m_page.logic->IsUpgrading());
    EXPECT_EQ(m_page.logic->InFlight(), 0);
}

TEST_F(UpgradeBatch, ADeviceThatDropsOffDuringItsTransferResumesWhenItIsBack)
{
    SimDev dropping = Dev(60);
    dropping.dropAtPercent = 40;
    std::vector<SimDev> devices = {dropping, Dev(61)};
    Start(devices, 2 * 1024 * 1024);
    ASSERT_TRUE(WaitBatchEnd());

    EXPECT_EQ(m_page.view->Result(0), UPGRADE_RESULT_SUCCESS);
    EXPECT_EQ(m_page.view->Result(1), UPGRADE_RESULT_SUCCESS);
    const std::vector<std::wstring> messages = upgradetest::LinkRules::Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), L"Device is offline:" + std::wstring(L"10.9.0.60")),
              messages.end());
    // The resume removed the row's result button and started again from the login.
    EXPECT_EQ(m_page.view->resultResets, std::vector<int>{0});
    const std::vector<int>& shown = m_page.view->progress[0];
    EXPECT_FALSE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(UpgradeBatch, StopCancelsTheWaitingDevicesAndStopsTheRunningOnes)
{
    SimDev sending = Dev(70);
    sending.transferKBps = 8;  // still sending when the stop comes
    std::vector<SimDev> devices = {Dev(71), sending, Dev(72), Dev(73), Dev(74)};
    for (SimDev& d : devices)
        d.upgradeMs = 400000;  // the device phase outlasts the test
    Start(devices);
    ASSERT_TRUE(WaitFor([this] {
        return m_page.Task(0).bDevicePhase && m_page.Task(2).bDevicePhase &&
               m_page.Task(1).nTransferState == TRANSFER_SENDING;
    }));
    const size_t shownBefore = m_page.view->progress[0].size();
    m_page.logic->Stop();
    EXPECT_TRUE(m_page.logic->IsStopping());
    ASSERT_TRUE(WaitBatchEnd());

    struct Expect {
        int row;
        const wchar_t* status;
    };
    const Expect expected[] = {
        {0, L"Can't stop upgrading"}, {1, L"Stop upgrading"},   {2, L"Can't stop upgrading"},
        {3, L"Cancel Operation"},     {4, L"Cancel Operation"},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(m_page.view->Result(e.row), UPGRADE_RESULT_CANCELLED) << e.row;
        EXPECT_EQ(m_page.view->Status(e.row), e.status) << e.row;
        EXPECT_TRUE(m_page.view->buttons[e.row]) << e.row;
        EXPECT_EQ(m_page.Task(e.row).nTransferState, TRANSFER_NONE) << e.row;
    }
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(m_page.Task(row).nState, UPGRADE_FINISHED) << row;
    EXPECT_EQ(m_page.view->batchEnabled, (std::vector<bool>{false, true}));
    // Reports after the stop change nothing, and no waiting device was started.
    upgradetest::DrainLoops();
    EXPECT_EQ(m_page.view->progress[0].size(), shownBefore);
    EXPECT_EQ(m_page.Task(3).lLoginID, 0);
    EXPECT_EQ(m_page.Task(4).lLoginID, 0);
}

} // namespace
