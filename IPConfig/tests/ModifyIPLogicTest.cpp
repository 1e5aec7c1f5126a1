// The worker's exchange of the "Network" block with one device: which interface it changes,
// what it reports when the block does not fit, and the login port.
#include "IPConfig/CModifyIPLogic.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/RecordText.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ModifyIPLogic, BlockWithoutTheDeviceAddressFailsAndLogsOut)
{
    struct Case {
        const char* name;
        int reportedInterfaces;
        bool hideAddresses;
    };
    const Case cases[] = {
        {"no entry carries the address", SdkRecorder::kAsDecoded, true},
        {"the block reports no entry", 0, false},
        {"a count beyond the record's room", 1000, true},
        {"a negative count", -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchFixture f(FamilyDevices(1, "10.40.0.10"));
        ASSERT_TRUE(f.started);
        {
            std::lock_guard<std::mutex> lock(Recorder().lock);
            Recorder().reportedInterfaces = c.reportedInterfaces;
            Recorder().hideAddresses = c.hideAddresses;
        }
        f.Start("10.40.4.4", "255.255.0.0", "10.40.0.1", 0, false);
        ASSERT_TRUE(f.WaitDone());
        const CRecordingListCtrl::Row* row = f.RowOf(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->buttonImage, L"error.png");
        EXPECT_EQ(Recorder().logins, 1);
        EXPECT_EQ(Recorder().logouts, 1);
        std::string ip;
        ASSERT_TRUE(FleetAddressOf(f.devices[0].mac, &ip));
        EXPECT_EQ(ip, "10.40.0.10");
    }
    Recorder().Reset();
}

TEST(ModifyIPLogic, FindsOnlyEntriesTheRecordHolds)
{
    auto record = std::make_unique<KW_NETWORK_CFG>();
    for (KW_NETWORK_INTERFACE& entry : record->stuInterfaces)
        SetFieldText(entry.szIP, "10.1.1.1");
    SetFieldText(record->stuInterfaces[3].szIP, "10.1.1.2");
    SetFieldText(record->stuInterfaces[7].szIP, "10.1.1.2");
    SetFieldText(record->stuInterfaces[KW_NETWORK_INTERFACES - 1].szIP, "10.1.1.3");

    struct Case {
        int count;
        const char* ip;
        int index;
    };
    const Case cases[] = {
        {32, "10.1.1.2", 3},      // the first of two matching entries
        {3, "10.1.1.2", -1},      // beyond the reported count
        {32, "10.1.1.3", 31},     // the last entry
        {100000, "10.1.1.3", 31}, // a count beyond the record's room reads no further
        {100000, "10.1.1.9", -1},
        {-1, "10.1.1.1", -1},
        {32, "10.1.1.", -1},      // exact text only
    };
    for (const Case& c : cases) {
        record->nInterfaceNum = c.count;
        EXPECT_EQ(CModifyIPLogic::FindInterfaceIndex(*record, c.ip), c.index) << c.count << " " << c.ip;
    }
}

TEST(ModifyIPLogic, PortZeroLogsInOnTheDefaultPort)
{
    BatchFixture f(FamilyDevices(1, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.list[0]->stSearchInfo.nPort = 0;
    f.Start("10.40.4.5", "255.255.0.0", "10.40.0.1", 0, false);
    ASSERT_TRUE(f.WaitDone());
    ASSERT_NE(f.RowOf(0), nullptr);
    EXPECT_EQ(f.RowOf(0)->buttonImage, L"ok.png");
    EXPECT_EQ(Recorder().logins, 1);
}

TEST(ModifyIPLogic, ResultsAreDroppedOnceTheUILogicIsGone)
{
    BatchFixture f(FamilyDevices(1, "10.40.0.10"));
    ASSERT_TRUE(f.started);
    f.Start("10.40.4.6", "255.255.0.0", "10.40.0.1", 0, false);
    std::weak_ptr<CModifyIPUILogic> weak = f.logic;
    f.logic.reset();
    ASSERT_TRUE(DrainLoops());
    ASSERT_TRUE(DrainLoops());
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(f.RowOf(0), nullptr);
}
