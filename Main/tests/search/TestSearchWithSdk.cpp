// Searches end to end: the model on loop 1, the worker on loop 3, the SDK stand-in with the
// small test fleet (see SearchFleet.cpp).
#include "Main/CDeviceListUILogic.h"
#include "Main/CSearchDevLogic.h"
#include "persist/UIConfig.h"
#include "Main/tests/search/FakeDeviceListHost.h"
#include "Main/tests/search/SearchFleet.h"
#include "Main/tests/search/SearchTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool IsFamilyFleetDevice(const FleetDevice& d)
{
    return d.type.find("ZEL") != std::string::npos || d.model.find("ZEL") != std::string::npos;
}

class SearchWithSdkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";
        g_UIConfig.BroadcastPort = 5050;
        host = std::make_shared<FakeDeviceListHost>();
        model = CDeviceListUILogic::CreateInstance(host);
        for (const auto& d : TestFleet().devices)
            if (d.ip.rfind("10.20.", 0) == 0 && d.ip != "10.20.0.0" && d.ip != "10.20.1.45")
                rangeFamilyIPs.insert(d.ip);
    }

    void TearDown() override
    {
        // Leave no broadcast search open for the next test.
        model->StopSearch(0);
        ASSERT_TRUE(DrainLoops());
    }

    bool SearchEnded() { return WaitFor([&] { return !model->IsSearching(); }); }

    std::set<std::string> ListedIPs(bool onlyShown = false) const
    {
        std::set<std::string> ips;
        if (onlyShown) {
            for (const auto& r : host->searchView->rows)
                ips.insert(r.ip);
        } else {
            for (const auto& d : *model->GetDeviceList())
                ips.insert(FieldText(d->stSearchInfo.szIP));
        }
        return ips;
    }

    DEVICE_INFO_PTR Listed(const std::string& mac) const
    {
        for (const auto& d : *model->GetDeviceList())
            if (FieldText(d->stSearchInfo.szMac) == mac)
                return d;
        return nullptr;
    }

    std::shared_ptr<FakeDeviceListHost> host;
    std::shared_ptr<CDeviceListUILogic> model;
    std::set<std::string> rangeFamilyIPs;
};

TEST_F(SearchWithSdkTest, BroadcastSearchListsTheFamilyAndHidesTheOthers)
{
    const Fleet fleet = TestFleet();
    size_t familyCount = 0;
    for (const auto& d : fleet.devices)
        familyCount += IsFamilyFleetDevice(d) ? 1 : 0;

    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    // The start is pending on loop 3: a second one is refused and the list is left alone.
    EXPECT_TRUE(model->IsSearching());
    EXPECT_FALSE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    EXPECT_EQ(host->searchView->resets, 1);
    EXPECT_EQ(host->toolBar->searching, std::vector<bool>{true});

    ASSERT_TRUE(SearchEnded());
    ASSERT_TRUE(WaitFor([&] { return host->searchView->rows.size() == familyCount; }));
    EXPECT_EQ(host->toolBar->searching, (std::vector<bool>{true, false}));

    // Every fleet device is listed; the other maker's device is hidden and not counted.
    ASSERT_TRUE(WaitFor([&] { return model->GetDeviceList()->size() == fleet.devices.size(); }));
    DEVICE_INFO_PTR hidden = Listed("02:00:00:00:07:12");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(ListedIPs(true).count("192.168.7.12"), 0u);
    EXPECT_EQ(host->toolBar->LastFoundCount(), static_cast<int>(familyCount));
    EXPECT_EQ(hidden->bBroadcast, 1);

    // The two devices on one address both carry the conflict.
    EXPECT_TRUE(Listed("02:00:00:00:07:13")->bIPConflict);
    EXPECT_TRUE(Listed("02:00:00:00:07:14")->bIPConflict);
    EXPECT_FALSE(Listed("02:00:00:00:07:10")->bIPConflict);
    EXPECT_EQ(host->searchView->markedIPs, std::vector<std::string>{"192.168.7.13"});

    // A second broadcast search finds the same devices again, once each.
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    ASSERT_TRUE(SearchEnded());
    ASSERT_TRUE(WaitFor([&] { return model->GetDeviceList()->size() == fleet.devices.size(); }));
    EXPECT_EQ(host->searchView->resets, 2);
}

TEST_F(SearchWithSdkTest, AddressRangeSearchFindsTheDevicesInsideIt)
{
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_IPLIST, 300, "10.20.0.1"));
    ASSERT_TRUE(SearchEnded());
    EXPECT_EQ(ListedIPs(), rangeFamilyIPs);
    EXPECT_EQ(ListedIPs(true), rangeFamilyIPs);
    for (const auto& d : *model->GetDeviceList())
        EXPECT_EQ(d->bBroadcast, 0);
    EXPECT_EQ(host->toolBar->LastFoundCount(), static_cast<int>(rangeFamilyIPs.size()));
    // Only a broadcast search stays open; the stop answers at once.
    model->StopSearch(0);
    ASSERT_TRUE(WaitFor([&] { return host->stoppedJobs.size() == 1; }));
}

TEST_F(SearchWithSdkTest, RangeLargerThanTheDialogAllowsIsRefused)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    for (int type : {SEARCH_TYPE_IPLIST, SEARCH_TYPE_BOTH}) {
        SCOPED_TRACE(type);
        host->messages.clear();
        EXPECT_FALSE(model->StartSearch(type, kMaxSearchRangeCount + 1, "10.20.0.1"));
        EXPECT_FALSE(model->IsSearching());
        ASSERT_EQ(host->messages.size(), 1u);
        EXPECT_EQ(host->messages[0].text, L"IP Range is too large!");
        EXPECT_EQ(host->messages[0].title, L"Error");
        EXPECT_EQ(model->GetDeviceList()->size(), 1u);
        EXPECT_EQ(host->searchView->resets, 0);
    }
    // The dialog's largest range is searched.
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_IPLIST, kMaxSearchRangeCount, "10.20.0.1"));
    ASSERT_TRUE(SearchEnded());
    EXPECT_EQ(ListedIPs().count("10.20.1.45"), 1u);
}

TEST_F(SearchWithSdkTest, DevicesAddedByHandSurviveANewSearchWithTheirVersionRefreshed)
{
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        bool refreshed;
    };
    const Case cases[] = {
        {"right credentials", "operator", "Op3rator", true},
        {"wrong credentials", "operator", "wrong", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto manual = MakeDevice("02:00:00:00:07:16", "192.168.7.16", "ZEL-SD", "SD6C");
        manual->bManualAdd = 1;
        manual->bVersionStale = true;
        SetFieldText(manual->stSearchInfo.szSoftwareVersion, std::string("1.0.0"));
        SetFieldText(manual->szUserName, std::string(c.user));
        SetFieldText(manual->szPassword, std::string(c.password));
        model->SortAddDevice(manual);

        ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_IPLIST, 10, "10.20.0.1"));
        ASSERT_TRUE(SearchEnded());
        ASSERT_FALSE(model->GetDeviceList()->empty());
        EXPECT_EQ(model->GetDeviceList()->front(), manual);
        EXPECT_EQ(host->searchView->rows.front().mac, "02:00:00:00:07:16");
        EXPECT_EQ(FieldText(manual->stSearchInfo.szSoftwareVersion), c.refreshed ? "2.1.0" : "1.0.0");
        EXPECT_EQ(manual->bVersionStale, !c.refreshed);
        EXPECT_EQ(FieldText(manual->szUserName), c.user);
        EXPECT_EQ(ListedIPs().count("10.20.0.4"), 1u);
        model->RemoveDevicesByMac(L"02:00:00:00:07:16");
    }
}

TEST_F(SearchWithSdkTest, RefilterDuringAnOpenBroadcastStopsItFirst)
{
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    EXPECT_FALSE(model->FilterDevList(DEVLIST_VIEW_SEARCH));  // refused while the search runs
    ASSERT_TRUE(SearchEnded());
    ASSERT_TRUE(WaitFor([&] { return model->GetDeviceList()->size() == TestFleet().devices.size(); }));
    const size_t shown = host->searchView->rows.size();

    host->searchView->rows.clear();
    ASSERT_TRUE(model->FilterDevList(DEVLIST_VIEW_SEARCH));
    ASSERT_TRUE(WaitFor([&] { return host->searchView->rows.size() == shown; }));
    EXPECT_TRUE(host->stoppedJobs.empty());  // a refill is no end of the search job

    // The broadcast search is closed now: the next refill runs on loop 1 alone.
    host->searchView->rows.clear();
    ASSERT_TRUE(model->FilterDevList(DEVLIST_VIEW_SEARCH));
    ASSERT_TRUE(WaitFor([&] { return host->searchView->rows.size() == shown; }));
}

TEST_F(SearchWithSdkTest, DeleteOfDevicesAfterAStop)
{
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BOTH, 10, "10.20.0.1"));
    ASSERT_TRUE(SearchEnded());
    ASSERT_TRUE(WaitFor([&] { return model->GetDeviceList()->size() == TestFleet().devices.size(); }));
    const int found = host->toolBar->LastFoundCount();

    // The search view's delete: stop, remove the checked devices by MAC, rebuild.
    model->StopSearch(0);
    ASSERT_TRUE(WaitFor([&] { return host->stoppedJobs.size() == 1; }));
    model->RemoveDevicesByMac(L"02:00:00:00:07:10");
    model->RemoveDevicesByMac(L"02:00:00:00:07:13");
    model->RebuildDeviceList();

    EXPECT_EQ(Listed("02:00:00:00:07:10"), nullptr);
    EXPECT_EQ(Listed("02:00:00:00:07:13"), nullptr);
    EXPECT_EQ(host->toolBar->LastFoundCount(), found - 2);
    EXPECT_EQ(ListedIPs(true).count("192.168.7.10"), 0u);
    EXPECT_FALSE(Listed("02:00:00:00:07:14")->bIPConflict);
    // The stopped search delivers nothing more.
    ASSERT_TRUE(DrainLoops());
    EXPECT_EQ(Listed("02:00:00:00:07:10"), nullptr);
}

TEST_F(SearchWithSdkTest, WorkerGoneStopsItsBroadcastAndDeliversNothingMore)
{
    // A device that answers the broadcast late, after the worker may be gone.
    Fleet fleet;
    fleet.devices = {TestFleet().devices[0], TestFleet().devices[1]};
    fleet.devices[1].answerDelayMs = 4000;
    const std::string lateMac = fleet.devices[1].mac;
    ASSERT_TRUE(StartSdkWithFleet(fleet));

    for (bool destroyWorker : {false, true}) {
        SCOPED_TRACE(destroyWorker ? "worker destroyed" : "worker kept");
        auto otherHost = std::make_shared<FakeDeviceListHost>();
        auto otherModel = CDeviceListUILogic::CreateInstance(otherHost);
        auto worker = std::make_shared<CSearchDevLogic>(otherModel);
        worker->Task_StartSearch(SEARCH_TYPE_BROADCAST, 0, std::string());
        ASSERT_TRUE(WaitFor([&] { return !otherHost->searchView->rows.empty(); }));
        if (destroyWorker)
            worker.reset();
        const bool lateArrived = WaitFor(
            [&] {
                for (const auto& r : otherHost->searchView->rows)
                    if (r.mac == lateMac)
                        return true;
                return false;
            },
            destroyWorker ? 1000 : 20000);
        EXPECT_EQ(lateArrived, !destroyWorker);
        if (worker)
            worker->Task_StopSearch(1, 0);
        ASSERT_TRUE(DrainLoops());
    }
    ASSERT_TRUE(StartSdkWithFleet(TestFleet()));
}

TEST_F(SearchWithSdkTest, StopThatTheSdkRefusesStillEndsTheJob)
{
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    ASSERT_TRUE(SearchEnded());
    // A new start of the SDK forgets the open search, so its stop is refused.
    ASSERT_TRUE(StartSdkWithFleet(TestFleet()));
    model->StopSearch(0);
    ASSERT_TRUE(WaitFor([&] { return host->stoppedJobs.size() == 1; }));
    // The next search opens a new broadcast search and finds the fleet again.
    ASSERT_TRUE(model->StartSearch(SEARCH_TYPE_BROADCAST));
    ASSERT_TRUE(SearchEnded());
    ASSERT_TRUE(WaitFor([&] { return model->GetDeviceList()->size() == TestFleet().devices.size(); }));
}

TEST_F(SearchWithSdkTest, BroadcastStartRetriesOnTheAlternatePort)
{
    struct Case {
        const char* name;
        std::vector<int> busyPorts;
        int portSetting;
        bool failed;
    };
    const Case cases[] = {
        {"default port taken", {5000}, 5050, false},
        {"alternate port from the setting", {5000, 5050}, 6000, false},
        {"both ports taken", {5000, 5050}, 5050, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fleet fleet = TestFleet();
        fleet.busyBroadcastPorts = c.busyPorts;
        ASSERT_TRUE(StartSdkWithFleet(fleet));
        g_UIConfig.BroadcastPort = c.portSetting;
        auto h = std::make_shared<FakeDeviceListHost>();
        auto m = CDeviceListUILogic::CreateInstance(h);

        ASSERT_TRUE(m->StartSearch(SEARCH_TYPE_BOTH, 10, "10.20.0.1"));
        ASSERT_TRUE(WaitFor([&] { return !m->IsSearching(); }));
        // The address-range part runs whatever the broadcast part did.
        ASSERT_TRUE(WaitFor([&] { return h->searchView->rows.size() >= 4; }));
        if (c.failed) {
            ASSERT_EQ(h->messages.size(), 1u);
            EXPECT_EQ(h->messages[0].text, L"Broadcast searching failed, please modify broadcast alternate port.");
        } else {
            EXPECT_TRUE(h->messages.empty());
            ASSERT_TRUE(WaitFor([&] { return m->GetDeviceList()->size() == fleet.devices.size(); }));
        }
        m->StopSearch(0);
        ASSERT_TRUE(WaitFor([&] { return h->stoppedJobs.size() == 1; }));
    }
    ASSERT_TRUE(StartSdkWithFleet(TestFleet()));
}

TEST_F(SearchWithSdkTest, VersionQueryLogsInReadsAndLogsOut)
{
    struct Case {
        const char* name;
        const char* ip;
        const char* user;
        const char* password;
        bool ok;
    };
    const Case cases[] = {
        {"right credentials", "192.168.7.16", "operator", "Op3rator", true},
        {"wrong password", "192.168.7.16", "operator", "admin", false},
        {"no device there", "192.168.7.99", "admin", "admin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dev = MakeDevice("02:00:00:00:07:16", c.ip, "ZEL-SD");
        SetFieldText(dev->szUserName, std::string(c.user));
        SetFieldText(dev->szPassword, std::string(c.password));
        std::string version = "unchanged";
        int buildDate = -1;
        EXPECT_EQ(CSearchDevLogic::QueryDeviceVersion(*dev, version, buildDate), c.ok);
        EXPECT_EQ(version, c.ok ? "2.1.0" : "unchanged");
        EXPECT_EQ(buildDate, c.ok ? (2024 << 16 | 5 << 8 | 17) : -1);
    }
}

TEST_F(SearchWithSdkTest, ManualAddSearchFindsTheTypedAddressOnly)
{
    ASSERT_TRUE(model->StartSearch_ManulAdd(SEARCH_TYPE_IPLIST, 1, "10.20.0.7"));
    ASSERT_TRUE(WaitFor([&] { return model->IsManualAdding() == 0; }));
    EXPECT_EQ(ListedIPs(), std::set<std::string>{"10.20.0.7"});
    EXPECT_TRUE(host->messages.empty());

    ASSERT_TRUE(model->StartSearch_ManulAdd(SEARCH_TYPE_IPLIST, 1, "10.20.0.8"));  // no device there
    ASSERT_TRUE(WaitFor([&] { return model->IsManualAdding() == 0; }));
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0].text, L"Failed to add device:10.20.0.8");
}

}  // namespace
