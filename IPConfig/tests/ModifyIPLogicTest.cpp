// The worker's exchange of the "Network" block with one device: which interface it changes,
// what it reports when the block does not fit, the login port, and the family's step after it.
#include "IPConfig/CModifyIPLogic.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/ModifyIPFamilySteps.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/device/RecordText.h"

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

namespace {
struct ControlCall {
    KW_HANDLE handle = 0;
    int type = -1;
    void* param = reinterpret_cast<void*>(1);
    int wait = 0;
    int count = 0;
} g_control;

BOOL RecordControl(KW_HANDLE handle, int type, void* param, int wait)
{
    g_control = {handle, type, param, wait, g_control.count + 1};
    return TRUE;
}
} // namespace

TEST(ModifyIPFamilySteps, OnlyTheQOMRulesRebootAfterTheNetworkBlock)
{
    struct Case {
        const char* name;
        const CFamilyRecord& record;
        int calls;
        const wchar_t* pressed;
    } const cases[] = {
        {"ZEL", ZELFamily(), 0, L"ok.png"},
        {"QOM", QOMFamily(), 1, L"ok_press.png"},
    };
    for (const Case& c : cases) {
        g_control = ControlCall();
        KWNETSDK_API net;
        net.ControlDevice = &RecordControl;
        ModifyIPAfterNetworkSet(net, 42, c.record.modifyIP);
        EXPECT_EQ(g_control.count, c.calls) << c.name;
        if (c.calls) {
            EXPECT_EQ(g_control.handle, 42);
            EXPECT_EQ(g_control.type, 0) << "0 is the reboot";
            EXPECT_EQ(g_control.param, nullptr);
            EXPECT_EQ(g_control.wait, 3000);
        }
        EXPECT_EQ(ModifyIPSuccessSkin(c.record.modifyIP).strPressed, c.pressed) << c.name;
        EXPECT_EQ(ModifyIPSuccessSkin(c.record.modifyIP).strHover, L"ok_hover.png") << c.name;
    }
    EXPECT_TRUE(ZELFamily().modifyIP.bOffersDHCP);
    EXPECT_FALSE(QOMFamily().modifyIP.bOffersDHCP);
}
