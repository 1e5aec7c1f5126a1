// The device-list model on its own: what enters the list, what the views and the tool bar are
// told, and the list operations. Found devices are handed in as the search worker would post them.
#include "Main/CDeviceListUILogic.h"
#include "persist/UIConfig.h"
#include "Main/tests/search/FakeDeviceListHost.h"
#include "Main/tests/search/SearchTestSupport.h"

#include <gtest/gtest.h>

namespace {

class DeviceListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";  // "admin"
        host = std::make_shared<FakeDeviceListHost>();
        model = CDeviceListUILogic::CreateInstance(host);
    }

    std::vector<std::string> ListedMacs() const
    {
        std::vector<std::string> macs;
        for (const auto& d : *model->GetDeviceList())
            macs.push_back(FieldText(d->stSearchInfo.szMac));
        return macs;
    }

    static std::vector<std::string> Macs(const std::vector<RecordedRow>& rows)
    {
        std::vector<std::string> macs;
        for (const auto& r : rows)
            macs.push_back(r.mac);
        return macs;
    }

    std::shared_ptr<FakeDeviceListHost> host;
    std::shared_ptr<CDeviceListUILogic> model;
};

struct ValidationCase {
    const char* name;
    const char* mac;
    const char* ip;
    const char* type;
    bool stored;
};

TEST_F(DeviceListModelTest, InvalidRecordsAreDroppedSilently)
{
    const ValidationCase cases[] = {
        {"valid", "aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC", true},
        {"empty MAC", "", "192.168.1.10", "ZEL-IPC", false},
        {"empty IP", "aa:bb:cc:dd:ee:01", "", "ZEL-IPC", false},
        {"hyphens", "aa-bb-cc-dd-ee-01", "192.168.1.10", "ZEL-IPC", false},
        {"no separators", "aabbccddee01", "192.168.1.10", "ZEL-IPC", false},
        {"MAC too long", "aa:bb:cc:dd:ee:01:02", "192.168.1.10", "ZEL-IPC", false},
        {"type unknown", "aa:bb:cc:dd:ee:01", "192.168.1.10", "unknown", false},
        {"type Unknown differs in case", "aa:bb:cc:dd:ee:01", "192.168.1.10", "Unknown", true},
        {"address 0.0.0.0", "aa:bb:cc:dd:ee:01", "0.0.0.0", "ZEL-IPC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = std::make_shared<FakeDeviceListHost>();
        auto m = CDeviceListUILogic::CreateInstance(h);
        // "Unknown" is no family word; the model still keeps it, hidden.
        m->Task_InsertDevice(MakeDevice(c.mac, c.ip, c.type, "ZEL-IPC2230"));
        EXPECT_EQ(m->GetDeviceList()->size(), c.stored ? 1u : 0u);
        EXPECT_EQ(h->searchView->rows.size(), c.stored ? 1u : 0u);
        EXPECT_TRUE(h->messages.empty());
    }
}

TEST_F(DeviceListModelTest, TextsWithoutTerminatorAreReadWithTheirFieldWidth)
{
    auto dev = MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC");
    std::memset(dev->stSearchInfo.szMac, 'a', sizeof dev->stSearchInfo.szMac);
    model->Task_InsertDevice(dev);
    EXPECT_TRUE(model->GetDeviceList()->empty());
}

TEST_F(DeviceListModelTest, DuplicatesByMacAndIPVersion)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.99", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("AA:BB:CC:DD:EE:01", "192.168.1.98", "ZEL-IPC"));
    ASSERT_EQ(model->GetDeviceList()->size(), 1u);
    EXPECT_EQ(FieldText(model->GetDeviceList()->front()->stSearchInfo.szIP), "192.168.1.10");

    // The same device over IPv6: stored and shown, counted once.
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "fe80::1", "ZEL-IPC", "", 6));
    EXPECT_EQ(model->GetDeviceList()->size(), 2u);
    EXPECT_EQ(host->searchView->rows.size(), 2u);
    EXPECT_EQ(host->toolBar->LastFoundCount(), 1);
}

TEST_F(DeviceListModelTest, SameAddressOnTwoDevicesMarksBoth)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:03", "192.168.1.10", "ZEL-NVR"));

    const DEVICE_LIST& list = *model->GetDeviceList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->bIPConflict);
    EXPECT_FALSE(list[1]->bIPConflict);
    EXPECT_TRUE(list[2]->bIPConflict);
    EXPECT_EQ(host->searchView->markedIPs, std::vector<std::string>{"192.168.1.10"});
    ASSERT_EQ(host->searchView->rows.size(), 3u);
    EXPECT_FALSE(host->searchView->rows[0].highlight);  // recoloured through MarkRowOfIP
    EXPECT_TRUE(host->searchView->rows[2].highlight);
    EXPECT_TRUE(host->upgradeView->rows[2].highlight);
    EXPECT_TRUE(host->sysView->rows[2].highlight);
    EXPECT_EQ(host->toolBar->LastFoundCount(), 3);
}

TEST_F(DeviceListModelTest, FamilyDevicesAreShownAndOthersHidden)
{
    struct Case {
        const char* name;
        const char* type;
        const char* detail;
        bool family;
    };
    const Case cases[] = {
        {"word in type", "ZEL-IPC", "", true},
        {"word only in model, lower case", "IPC", "zel-ipc2230", true},
        {"other maker", "IPC", "ACME-100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = std::make_shared<FakeDeviceListHost>();
        auto m = CDeviceListUILogic::CreateInstance(h);
        m->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", c.type, c.detail));
        EXPECT_EQ(m->GetDeviceList()->size(), 1u);
        const size_t shown = c.family ? 1u : 0u;
        EXPECT_EQ(h->searchView->rows.size(), shown);
        EXPECT_EQ(h->upgradeView->copies.size(), shown);
        EXPECT_EQ(h->upgradeView->rows.size(), shown);
        EXPECT_EQ(h->sysView->rows.size(), shown);
        EXPECT_EQ(h->toolBar->foundCounts, c.family ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(DeviceListModelTest, DevicesOutsideTheFamilyAreNotStoredWhenImportedOrAddedByHand)
{
    model->SetImporting(true);
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "IPC", "ACME"));
    model->SetImporting(false);
    auto manual = MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "IPC", "ACME");
    manual->bManualAdd = 1;
    model->Task_InsertDevice(manual);
    EXPECT_TRUE(model->GetDeviceList()->empty());
}

TEST_F(DeviceListModelTest, FiltersOfTheViewsDecideTheirRows)
{
    host->searchView->filter = [](const DEVICE_NET_INFO_EX& r) { return FieldText(r.szIP) != "192.168.1.11"; };
    host->upgradeView->filter = [](const DEVICE_NET_INFO_EX& r) { return FieldText(r.szIP) != "192.168.1.10"; };
    host->sysView->filter = [](const std::string&, int, const std::string&) { return false; };
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));

    EXPECT_EQ(Macs(host->searchView->rows), std::vector<std::string>{"aa:bb:cc:dd:ee:01"});
    EXPECT_EQ(Macs(host->upgradeView->rows), std::vector<std::string>{"aa:bb:cc:dd:ee:02"});
    EXPECT_EQ(host->upgradeView->copies.size(), 2u);
    // The system-configuration view gets every family device on insertion, with its list index.
    ASSERT_EQ(host->sysView->rows.size(), 2u);
    EXPECT_EQ(host->sysView->rows[1].index, 1);
}

TEST_F(DeviceListModelTest, SearchedDevicesTakeTheCredentialsOfTheSettings)
{
    struct Case {
        const wchar_t* user;
        const wchar_t* passwordHex;
        const char* expectedUser;
        const char* expectedPassword;
    };
    const Case cases[] = {
        {L"admin", L"31323334", "admin", "1234"},
        {L"installer_account_long", L"3132333435363738393031323334353637", "installer_accou", "123456789012345"},
        {L"", L"", "", ""},
        {L"u", L"414", "u", "A"},  // a last odd digit is ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedUser);
        g_UIConfig.User = c.user;
        g_UIConfig.Password = c.passwordHex;
        auto m = CDeviceListUILogic::CreateInstance(host);
        m->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
        ASSERT_EQ(m->GetDeviceList()->size(), 1u);
        const DEVICE_INFO& d = *m->GetDeviceList()->front();
        EXPECT_EQ(FieldText(d.szUserName), c.expectedUser);
        EXPECT_EQ(FieldText(d.szPassword), c.expectedPassword);
        EXPECT_EQ(d.szUserName[15], '\0');
        EXPECT_EQ(d.szPassword[15], '\0');
    }
}

TEST_F(DeviceListModelTest, DeviceAddedByHandComesFirstWithItsOwnCredentials)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));

    auto manual = MakeDevice("AA:BB:CC:DD:EE:02", "192.168.1.11", "ZEL");
    manual->bManualAdd = 1;
    SetFieldText(manual->szUserName, std::string("operator"));
    SetFieldText(manual->szPassword, std::string("op-pass"));
    model->SortAddDevice(manual);

    EXPECT_EQ(ListedMacs(), (std::vector<std::string>{"AA:BB:CC:DD:EE:02", "aa:bb:cc:dd:ee:01"}));
    EXPECT_EQ(model->GetDeviceList()->front(), manual);
    EXPECT_EQ(FieldText(manual->szUserName), "operator");
    EXPECT_EQ(FieldText(manual->szPassword), "op-pass");
    EXPECT_EQ(Macs(host->searchView->rows), (std::vector<std::string>{"AA:BB:CC:DD:EE:02", "aa:bb:cc:dd:ee:01"}));
    EXPECT_EQ(host->searchView->resets, 1);
    EXPECT_EQ(host->upgradeView->resets, 1);
    EXPECT_EQ(host->sysView->resets, 1);
    EXPECT_EQ(host->toolBar->LastFoundCount(), 2);
    EXPECT_TRUE(host->toolBar->searching.empty());
}

TEST_F(DeviceListModelTest, AFoundDeviceTakesThePlaceOfItsHandAddedRecordAtAnotherAddress)
{
    struct Case {
        const char* name;
        const char* foundIP;
        bool importing;
        const char* listedIP;
    };
    const Case cases[] = {
        {"found at another address", "192.168.1.50", false, "192.168.1.50"},
        {"found where it was added", "192.168.1.11", false, "192.168.1.11"},
        {"imported at another address", "192.168.1.50", true, "192.168.1.11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = std::make_shared<FakeDeviceListHost>();
        auto m = CDeviceListUILogic::CreateInstance(h);
        m->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
        auto manual = MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL");
        manual->bManualAdd = 1;
        SetFieldText(manual->szUserName, std::string("operator"));
        SetFieldText(manual->szPassword, std::string("op-pass"));
        m->SortAddDevice(manual);

        m->SetImporting(c.importing);
        auto found = MakeDevice("AA:BB:CC:DD:EE:02", c.foundIP, "ZEL", "ZEL-IPC2230");
        SetFieldText(found->stSearchInfo.szSoftwareVersion, std::string("2.600"));
        m->Task_InsertDevice(found);
        m->SetImporting(false);

        ASSERT_EQ(m->GetDeviceList()->size(), 2u);
        const DEVICE_INFO& listed = *m->GetDeviceList()->front();
        EXPECT_EQ(FieldText(listed.stSearchInfo.szIP), c.listedIP);
        EXPECT_EQ(listed.bManualAdd, 1);
        EXPECT_EQ(FieldText(listed.szUserName), "operator");
        EXPECT_EQ(FieldText(listed.szPassword), "op-pass");
        EXPECT_EQ(h->toolBar->LastFoundCount(), 2);
        ASSERT_EQ(h->searchView->rows.size(), 2u);
        EXPECT_EQ(h->searchView->rows[0].ip, c.listedIP);
        ASSERT_EQ(h->upgradeView->copies.size(), 2u);
        EXPECT_EQ(FieldText(h->upgradeView->copies[0].stSearchInfo.szIP), c.listedIP);
        // The manual add of the new address finds the device listed; the old one does not.
        m->Task_StartSearch_ManulAdd_Ret(c.listedIP);
        EXPECT_TRUE(h->messages.empty());
    }
}

TEST_F(DeviceListModelTest, AHandAddedDeviceIsNotReplacedByTheListsOwnOlderRecord)
{
    // The device moved and is added by hand at its new address: the record of the last search
    // at the old address is the one dropped.
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    auto manual = MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.50", "ZEL");
    manual->bManualAdd = 1;
    model->SortAddDevice(manual);
    model->RebuildDeviceList();
    ASSERT_EQ(model->GetDeviceList()->size(), 1u);
    EXPECT_EQ(model->GetDeviceList()->front(), manual);
    EXPECT_EQ(FieldText(manual->stSearchInfo.szIP), "192.168.1.50");
}

TEST_F(DeviceListModelTest, AnAddressChangeMovesTheDevicesIPv4RecordOnly)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "fe80::1", "ZEL-IPC", "", 6));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    model->GetDeviceList()->front()->stSearchInfo.byDhcpEnable = 1;

    // The MAC in another letter case, as the job may carry it.
    model->SetDeviceAddress("AA:BB:CC:DD:EE:01", "192.168.1.10", "10.0.0.5", "255.0.0.0", "10.0.0.1");
    // A change for an address the device no longer has touches nothing.
    model->SetDeviceAddress("aa:bb:cc:dd:ee:02", "192.168.1.99", "10.0.0.6", "255.0.0.0", "10.0.0.1");

    const DEVICE_LIST& list = *model->GetDeviceList();
    const DEVICE_NET_INFO_EX& moved = list[0]->stSearchInfo;
    EXPECT_EQ(FieldText(moved.szIP), "10.0.0.5");
    EXPECT_EQ(FieldText(moved.szSubmask), "255.0.0.0");
    EXPECT_EQ(FieldText(moved.szGateway), "10.0.0.1");
    EXPECT_EQ(moved.byDhcpEnable, 0);
    EXPECT_EQ(FieldText(list[1]->stSearchInfo.szIP), "fe80::1");
    EXPECT_EQ(FieldText(list[2]->stSearchInfo.szIP), "192.168.1.11");
    std::vector<std::string> rowIPs;
    for (const RecordedRow& row : host->searchView->rows)
        rowIPs.push_back(row.ip);
    EXPECT_EQ(rowIPs, (std::vector<std::string>{"10.0.0.5", "fe80::1", "192.168.1.11"}));
    EXPECT_EQ(FieldText(host->upgradeView->copies[0].stSearchInfo.szIP), "10.0.0.5");
    // The lookup by address follows: a manual add of the new address finds it, of the old not.
    model->Task_StartSearch_ManulAdd_Ret("10.0.0.5");
    EXPECT_TRUE(host->messages.empty());
    model->Task_StartSearch_ManulAdd_Ret("192.168.1.10");
    EXPECT_EQ(host->messages.size(), 1u);
    // A device found later at the old address is not in conflict with the moved one.
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:03", "192.168.1.10", "ZEL-IPC"));
    EXPECT_FALSE(list.back()->bIPConflict);
}

TEST_F(DeviceListModelTest, RemovingAListOfMacsRemovesEachListedDeviceInAnyCase)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "fe80::2", "ZEL-IPC", "", 6));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:03", "192.168.1.12", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:04", "192.168.1.13", "ZEL-IPC"));

    model->RemoveDevicesByMac(std::vector<std::wstring>{L"AA:BB:CC:DD:EE:02", L"aa:bb:cc:dd:ee:04",
                                                        L"00:00:00:00:00:00", L""});
    EXPECT_EQ(ListedMacs(), (std::vector<std::string>{"aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:03"}));
    std::vector<int> found;
    model->FindDevicesByMac(L"aa:bb:cc:dd:ee:03", found);
    EXPECT_EQ(found, std::vector<int>{1});
    // The index follows: the removed address can be listed again.
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:04", "192.168.1.13", "ZEL-IPC"));
    EXPECT_EQ(ListedMacs().size(), 3u);
    EXPECT_FALSE(model->GetDeviceList()->back()->bIPConflict);
}

TEST_F(DeviceListModelTest, RemoveByMacThenRebuild)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "fe80::2", "ZEL-IPC", "", 6));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:03", "192.168.1.10", "ZEL-IPC"));

    std::vector<int> found;
    model->FindDevicesByMac(L"AA:BB:CC:DD:EE:02", found);
    EXPECT_EQ(found, (std::vector<int>{1, 2}));

    model->RemoveDevicesByMac(L"AA:BB:CC:DD:EE:02");
    model->RemoveDevicesByMac(L"aa:bb:cc:dd:ee:03");
    model->RemoveDevicesByMac(L"00:00:00:00:00:00");  // not listed: nothing happens
    EXPECT_EQ(ListedMacs(), std::vector<std::string>{"aa:bb:cc:dd:ee:01"});

    model->FindDevicesByMac(L"aa:bb:cc:dd:ee:02", found);
    EXPECT_TRUE(found.empty());

    model->RebuildDeviceList();
    EXPECT_EQ(Macs(host->searchView->rows), std::vector<std::string>{"aa:bb:cc:dd:ee:01"});
    EXPECT_EQ(host->toolBar->LastFoundCount(), 1);
    // The conflict partner is gone: the rebuilt device carries no conflict any more.
    EXPECT_FALSE(model->GetDeviceList()->front()->bIPConflict);

    // A device removed earlier can be found again by a later search.
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC"));
    EXPECT_EQ(model->GetDeviceList()->size(), 2u);
}

TEST_F(DeviceListModelTest, LookupByIndexFindsOnlyListedDevices)
{
    EXPECT_EQ(model->GetDeviceAt(0), nullptr);
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    EXPECT_NE(model->GetDeviceAt(0), nullptr);
    EXPECT_EQ(model->GetDeviceAt(1), nullptr);
    EXPECT_EQ(model->GetDeviceAt(-1), nullptr);
}

TEST_F(DeviceListModelTest, ManualAddResultReportsOnlyAnAddressThatDidNotAnswer)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    ASSERT_TRUE(model->StartSearch_ManulAdd(SEARCH_TYPE_IPLIST, 1, "192.168.1.10"));
    EXPECT_EQ(model->IsManualAdding(), 1);
    EXPECT_FALSE(model->StartSearch_ManulAdd(SEARCH_TYPE_IPLIST, 1, "192.168.1.20"));
    ASSERT_TRUE(WaitFor([&] { return model->IsManualAdding() == 0; }));
    EXPECT_TRUE(host->messages.empty());

    model->Task_StartSearch_ManulAdd_Ret("192.168.1.77");
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0].kind, 1);
    EXPECT_EQ(host->messages[0].text, L"Failed to add device:192.168.1.77");
    EXPECT_EQ(host->messages[0].title, L"Attention");
}

TEST_F(DeviceListModelTest, RefillOfEachView)
{
    host->sysView->filter = [](const std::string&, int, const std::string& ip) { return ip != "192.168.1.12"; };
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "IPC", "ACME"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:03", "192.168.1.12", "ZEL-IPC"));
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:04", "192.168.1.13", "ZEL-IPC"));
    host->searchView->rows.clear();
    host->sysView->rows.clear();

    model->Task_FilterFunc(DEVLIST_VIEW_SEARCH);
    EXPECT_EQ(Macs(host->searchView->rows),
              (std::vector<std::string>{"aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:03", "aa:bb:cc:dd:ee:04"}));
    EXPECT_TRUE(host->sysView->rows.empty());

    model->Task_FilterFunc(DEVLIST_VIEW_SYSCONFIG);
    ASSERT_EQ(host->sysView->rows.size(), 2u);
    EXPECT_EQ(host->sysView->rows[0].index, 0);
    EXPECT_EQ(host->sysView->rows[1].index, 3);  // the hidden device keeps its place in the list
    EXPECT_GE(host->sysView->expands, 1);

    model->Task_FilterFunc(DEVLIST_VIEW_UPGRADE);
    EXPECT_EQ(host->upgradeView->refills, 1);
    model->Task_FilterFunc(1);
    EXPECT_EQ(host->searchView->rows.size(), 3u);
}

TEST_F(DeviceListModelTest, FilterDevListRefillsThroughTheLoopOnlyWhenNoSearchRuns)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    host->searchView->rows.clear();
    ASSERT_TRUE(model->FilterDevList(DEVLIST_VIEW_SEARCH));
    ASSERT_TRUE(WaitFor([&] { return host->searchView->rows.size() == 1; }));
}

TEST_F(DeviceListModelTest, StopResultEndsTheJobOrRefills)
{
    model->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    host->searchView->rows.clear();
    model->Task_StopSearch_Ret(0, 0);
    EXPECT_EQ(host->stoppedJobs, std::vector<int>{0});
    EXPECT_TRUE(host->searchView->rows.empty());

    model->Task_StopSearch_Ret(1, DEVLIST_VIEW_SEARCH);
    EXPECT_EQ(host->stoppedJobs.size(), 1u);
    EXPECT_EQ(host->searchView->rows.size(), 1u);
}

TEST_F(DeviceListModelTest, WithoutTheMainFrameTheListStillWorks)
{
    std::weak_ptr<IDeviceListHost> gone;
    auto m = CDeviceListUILogic::CreateInstance(gone);
    m->Task_InsertDevice(MakeDevice("aa:bb:cc:dd:ee:01", "192.168.1.10", "ZEL-IPC"));
    auto manual = MakeDevice("aa:bb:cc:dd:ee:02", "192.168.1.11", "ZEL-IPC");
    manual->bManualAdd = 1;
    m->SortAddDevice(manual);
    m->Task_StartSearch_Ret(true);
    m->Task_StopSearch_Ret(0, 0);
    m->Task_FilterFunc(0);
    EXPECT_EQ(m->GetDeviceList()->size(), 2u);
}

TEST_F(DeviceListModelTest, BroadcastFailureIsReported)
{
    model->Task_StartSearch_Ret(false);
    EXPECT_TRUE(host->messages.empty());
    model->Task_StartSearch_Ret(true);
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0].text, L"Broadcast searching failed, please modify broadcast alternate port.");
    EXPECT_EQ(host->messages[0].title, L"Attention");
    EXPECT_EQ(host->toolBar->searching, (std::vector<bool>{false, false}));
}

TEST_F(DeviceListModelTest, SearchTypeOutsideTheKnownOnesSearchesNothing)
{
    struct Case {
        int type;
        int normal;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, SEARCH_TYPE_NONE}, {-1, SEARCH_TYPE_NONE},
                          {4, SEARCH_TYPE_NONE}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeSearchType(c.type), c.normal) << c.type;
}

}  // namespace
