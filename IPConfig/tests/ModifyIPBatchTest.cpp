// Batches of address changes on the real loops against the SDK stand-in: what each device
// ends up with, what its row shows, how many jobs run at once, and stopping.
#include "IPConfig/CModifyIPLogic.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/device/RecordText.h"
#include "sdk/include/KwSdkTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

const char kMask[] = "255.255.0.0";
const char kGateway[] = "10.40.0.1";

std::string FleetIp(const IPFleetDevice& d)
{
    std::string ip;
    EXPECT_TRUE(FleetAddressOf(d.mac, &ip));
    return ip;
}

std::string LowerMac(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TEST(ModifyIPBatch, OneDeviceGetsItsStaticAddressKeepsItAndIsFoundThere)
{
    BatchFixture f(FamilyDevices(1, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.3.7", "255.255.252.0", kGateway, 0, false);
    EXPECT_EQ(f.logic->IsModifying(), 1);
    EXPECT_EQ(f.view->list.headerSort, 0);
    ASSERT_TRUE(f.WaitDone());

    const CRecordingListCtrl::Row* row = f.RowOf(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->buttonImage, L"ok.png");
    EXPECT_EQ(row->buttonId, CModifyIPUILogic::kResultButtonId);
    EXPECT_EQ(row->itemData, 0u);
    EXPECT_EQ(f.view->list.columns, std::vector<int>{CModifyIPUILogic::kResultColumn});
    EXPECT_EQ(f.view->list.headerSort, 1);

    std::string ip, mask;
    bool dhcp = true;
    ASSERT_TRUE(FleetAddressOf(f.devices[0].mac, &ip, &dhcp, &mask));
    EXPECT_EQ(ip, "10.40.3.7");
    EXPECT_EQ(mask, "255.255.252.0");
    EXPECT_FALSE(dhcp);
    EXPECT_TRUE(SearchFinds("10.40.3.7", f.devices[0].mac));
    EXPECT_FALSE(SearchFinds("10.40.0.10", f.devices[0].mac));
    // The view learns the new address before the row gets its mark.
    EXPECT_EQ(f.view->addressChanges,
              std::vector<std::string>{f.devices[0].mac + " 10.40.0.10 -> 10.40.3.7 255.255.252.0 10.40.0.1"});
    // Logged in through the "Network" block, and out again.
    EXPECT_EQ(Recorder().logins, 1);
    EXPECT_EQ(Recorder().logouts, 1);
    EXPECT_TRUE(Recorder().modifyRecords.empty());
}

TEST(ModifyIPBatch, TwelveConsecutiveAddressesCarryPastTheLastOctet)
{
    BatchFixture f(FamilyDevices(12, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.1.250", kMask, kGateway, 0, false);
    ASSERT_TRUE(f.WaitDone());

    const char* expected[12] = {"10.40.1.250", "10.40.1.251", "10.40.1.252", "10.40.1.253",
                                "10.40.1.254", "10.40.1.255", "10.40.2.0",   "10.40.2.1",
                                "10.40.2.2",   "10.40.2.3",   "10.40.2.4",   "10.40.2.5"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FleetIp(f.devices[i]), expected[i]);
        ASSERT_NE(f.RowOf(i), nullptr);
        EXPECT_EQ(f.RowOf(i)->buttonImage, L"ok.png");
    }
    EXPECT_TRUE(SearchFinds("10.40.2.0", f.devices[6].mac));
}

TEST(ModifyIPBatch, SameAddressModeGivesEveryDeviceTheStartAddress)
{
    BatchFixture f(FamilyDevices(3, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.9.9", kMask, kGateway, 1, false);
    ASSERT_TRUE(f.WaitDone());
    for (const IPFleetDevice& d : f.devices)
        EXPECT_EQ(FleetIp(d), "10.40.9.9");
}

TEST(ModifyIPBatch, DhcpBatchSwitchesEveryDeviceAndNeverSendsAnEmptyAddress)
{
    // Device 6 conflicts with another listed device: it is changed without login, after the
    // first five jobs have ended.
    BatchFixture f(FamilyDevices(7, "10.40.0.10"), {6});
    ASSERT_TRUE(f.started);
    f.Start("", "", "", 0, true);
    ASSERT_TRUE(f.WaitDone());

    for (size_t i = 0; i < f.devices.size(); ++i) {
        SCOPED_TRACE(i);
        std::string ip;
        bool dhcp = false;
        ASSERT_TRUE(FleetAddressOf(f.devices[i].mac, &ip, &dhcp));
        EXPECT_TRUE(dhcp);
        EXPECT_EQ(ip, f.devices[i].ip);
        ASSERT_NE(f.RowOf(int(i)), nullptr);
        EXPECT_EQ(f.RowOf(int(i))->buttonImage, L"ok.png");
    }
    ASSERT_EQ(Recorder().modifyRecords.size(), 1u);
    const DEVICE_NET_INFO_EX& sent = Recorder().modifyRecords[0];
    EXPECT_EQ(FieldText(sent.szIP), f.devices[6].ip);
    EXPECT_EQ(sent.byDhcpEnable, 1);
    EXPECT_TRUE(f.view->addressChanges.empty()) << "the address a DHCP server gives is not known";
}

TEST(ModifyIPBatch, FailedLoginFallsBackToTheLoginFreeChange)
{
    struct Case {
        const char* name;
        bool refusesLoginFree;
        bool dhcp;
        bool changed;
        size_t loginFreeCalls;
    };
    const Case cases[] = {
        {"static, login-free change accepted", false, false, true, 1},
        {"static, device refuses both", true, false, false, 1},
        {"DHCP has no fallback", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IPFleetDevice> fleet = FamilyDevices(1, "10.40.0.10");
        fleet[0].loginError = 1;
        if (c.refusesLoginFree)
            fleet[0].refuse = {204};
        BatchFixture f(fleet);
        ASSERT_TRUE(f.started);
        f.Start("10.40.5.5", kMask, kGateway, 0, c.dhcp);
        ASSERT_TRUE(f.WaitDone());

        std::string ip;
        bool dhcp = false;
        ASSERT_TRUE(FleetAddressOf(fleet[0].mac, &ip, &dhcp));
        EXPECT_EQ(ip, c.changed ? "10.40.5.5" : "10.40.0.10");
        EXPECT_FALSE(dhcp);
        EXPECT_EQ(Recorder().modifyRecords.size(), c.loginFreeCalls);
        EXPECT_EQ(Recorder().logouts, 0);
        const CRecordingListCtrl::Row* row = f.RowOf(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->buttonImage, c.changed ? L"ok.png" : L"error.png");
        EXPECT_EQ(row->itemData == 0u, c.changed);
        EXPECT_EQ(f.view->addressChanges.size(), c.changed ? 1u : 0u);
        if (c.loginFreeCalls) {
            // The login-free change carries the new address, the mask, the gateway and the
            // device's credentials.
            const DEVICE_NET_INFO_EX& sent = Recorder().modifyRecords[0];
            EXPECT_EQ(FieldText(sent.szIP), "10.40.5.5");
            EXPECT_EQ(FieldText(sent.szSubmask), kMask);
            EXPECT_EQ(FieldText(sent.szGateway), kGateway);
            EXPECT_EQ(FieldText(sent.szUserName), "admin");
            EXPECT_EQ(FieldText(sent.szPassword), "admin");
            EXPECT_EQ(sent.byDhcpEnable, 0);
        }
    }
}

TEST(ModifyIPBatch, StopLetsTheJobsInFlightEndAndPostsNoOther)
{
    BatchFixture f(FamilyDevices(20, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.6.1", kMask, kGateway, 0, false);
    f.logic->Stop();
    ASSERT_TRUE(WaitFor([&] { return !f.view->stoppedJobs.empty(); }));
    EXPECT_EQ(f.view->stoppedJobs, std::vector<int>{3});
    EXPECT_EQ(f.logic->IsModifying(), 0);
    EXPECT_EQ(f.view->list.headerSort, 1);
    ASSERT_TRUE(DrainLoops());

    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const bool ran = i < CModifyIPUILogic::kMaxInFlight;
        EXPECT_EQ(f.RowOf(i) != nullptr, ran);
        EXPECT_EQ(FleetIp(f.devices[i]) != f.devices[i].ip, ran);
    }
}

TEST(ModifyIPBatch, AtMostFiveJobsAreInFlight)
{
    BatchFixture f(FamilyDevices(20, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.7.1", kMask, kGateway, 0, false);
    int most = 0;
    ASSERT_TRUE(WaitFor([&] {
        most = std::max(most, f.logic->InFlightCount());
        return !f.logic->IsModifying();
    }));
    EXPECT_EQ(most, CModifyIPUILogic::kMaxInFlight);
    EXPECT_EQ(f.logic->InFlightCount(), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(f.RowOf(i), nullptr) << i;
}

TEST(ModifyIPBatch, ResultsGoToTheRowThatShowsTheDeviceNow)
{
    // Device 0 refuses every change, so its result differs from the others'.
    std::vector<IPFleetDevice> fleet = FamilyDevices(12, "10.40.0.10");
    fleet[0].loginError = 1;
    fleet[0].refuse = {204};
    BatchFixture f(fleet);
    ASSERT_TRUE(f.started);
    f.Start("10.40.8.1", kMask, kGateway, 0, false);
    // The list is sorted the other way round and device 5 is filtered out while the batch runs.
    for (int i = 0; i < 12; ++i)
        f.view->rowOfMac[LowerMac(fleet[i].mac)] = 11 - i;
    f.view->rowOfMac.erase(LowerMac(fleet[5].mac));
    ASSERT_TRUE(f.WaitDone());

    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const CRecordingListCtrl::Row* row = f.RowOf(11 - i);
        if (i == 5) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->buttons, 1);
        EXPECT_EQ(row->buttonImage, i == 0 ? L"error.png" : L"ok.png");
    }
    EXPECT_EQ(FleetIp(fleet[5]), "10.40.8.6");
}

TEST(ModifyIPBatch, AnEmptyBatchEndsAtOnce)
{
    BatchFixture f(FamilyDevices(1, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.list.clear();
    f.Start("10.40.1.1", kMask, kGateway, 0, false);
    EXPECT_EQ(f.logic->IsModifying(), 0);
    EXPECT_EQ(f.view->list.headerSort, 1);
}
