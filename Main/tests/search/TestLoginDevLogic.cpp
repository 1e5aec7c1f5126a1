// The manual-add login worker against the SDK stand-in, with a recording dialog that posts the
// reads and the logout after a good login, as the manual-add dialog does.
#include "Main/CLoginDevLogic.h"
#include "Main/device/DeviceSdk.h"
#include "Main/device/RecordText.h"
#include "Main/tests/search/SearchTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RecordingLoginDialog : public ILoginDevResultSink, public std::enable_shared_from_this<RecordingLoginDialog> {
public:
    void Task_LoginDev_Ret(int loginId, int error) override
    {
        this->loginId = loginId;
        this->error = error;
        ++logins;
        if (loginId <= 0)
            return;
        if (auto l = logic.lock())
            l->PostReadsAndLogout(loginId);
    }
    void Task_QueryNetInfo_Ret(std::shared_ptr<KWDEV_NET_CFG_EX> record, int result, int index) override
    {
        net = record;
        netResult = result;
        interfaceIndex = index;
    }
    void Task_QueryVesInfo_Ret(std::shared_ptr<KWDEV_VERSION_INFO> record, int result) override
    {
        version = record;
        versionResult = result;
    }
    void Task_QuerySysInfo_Ret(std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> record, int result) override
    {
        sys = record;
        sysResult = result;
    }

    std::weak_ptr<CLoginDevLogic> logic;
    int logins = 0;
    int loginId = -1;
    int error = -1;
    std::shared_ptr<KWDEV_NET_CFG_EX> net;
    std::shared_ptr<KWDEV_VERSION_INFO> version;
    std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> sys;
    int netResult = -1, versionResult = -1, sysResult = -1, interfaceIndex = -2;
};

struct Attempt {
    std::shared_ptr<RecordingLoginDialog> dialog = std::make_shared<RecordingLoginDialog>();
    std::shared_ptr<CLoginDevLogic> logic = std::make_shared<CLoginDevLogic>(dialog);
    Attempt() { dialog->logic = logic; }
};

TEST(LoginDevLogicTest, LoginReadsTheRecordsOfTheTypedAddressAndLogsOut)
{
    struct Case {
        const char* name;
        const char* ip;
        const char* user;
        const char* password;
        bool loggedIn;
    };
    const Case cases[] = {
        {"right credentials", "192.168.7.16", "operator", "Op3rator", true},
        {"wrong password", "192.168.7.16", "operator", "admin", false},
        {"unknown user", "192.168.7.10", "nobody", "admin", false},
        {"no device at the address", "192.168.7.99", "admin", "admin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attempt a;
        ASSERT_TRUE(a.logic->StartLoginDev(c.ip, 37777, c.user, c.password));
        ASSERT_TRUE(WaitFor([&] { return !a.logic->IsLoggingIn(); }));
        EXPECT_EQ(a.dialog->logins, 1);
        if (!c.loggedIn) {
            EXPECT_LE(a.dialog->loginId, 0);
            EXPECT_EQ(a.dialog->net, nullptr);
            continue;
        }
        ASSERT_GT(a.dialog->loginId, 0);
        EXPECT_EQ(a.dialog->error, 0);
        ASSERT_NE(a.dialog->net, nullptr);
        ASSERT_NE(a.dialog->version, nullptr);
        ASSERT_NE(a.dialog->sys, nullptr);
        EXPECT_EQ(a.dialog->netResult, 1);
        ASSERT_GE(a.dialog->interfaceIndex, 0);
        const KWDEV_ETHERNET_EX& eth = a.dialog->net->stEtherNet[a.dialog->interfaceIndex];
        EXPECT_EQ(FieldText(eth.sDevIPAddr), c.ip);
        EXPECT_EQ(FieldText(eth.byMACAddr), "02:00:00:00:07:16");
        EXPECT_EQ(a.dialog->versionResult, 1);
        EXPECT_EQ(FieldText(a.dialog->version->szSoftWareVersion), "2.1.0");
        EXPECT_EQ(a.dialog->sysResult, 1);
        // The attempt's login is closed: a second logout of it is refused.
        EXPECT_FALSE(CDeviceSdk::Net().Logout(a.dialog->loginId));
    }
}

TEST(LoginDevLogicTest, SecondAttemptIsRefusedUntilTheFirstHasEnded)
{
    Attempt a;
    ASSERT_TRUE(a.logic->StartLoginDev("192.168.7.16", 37777, "operator", "Op3rator"));
    EXPECT_TRUE(a.logic->IsLoggingIn());
    EXPECT_FALSE(a.logic->StartLoginDev("192.168.7.10", 37777, "admin", "admin"));
    ASSERT_TRUE(WaitFor([&] { return !a.logic->IsLoggingIn(); }));
    EXPECT_EQ(a.dialog->logins, 1);
    EXPECT_EQ(FieldText(a.dialog->net->stEtherNet[a.dialog->interfaceIndex].sDevIPAddr), "192.168.7.16");

    // The next attempt reads with its own address.
    ASSERT_TRUE(a.logic->StartLoginDev("192.168.7.10", 37777, "admin", "admin"));
    ASSERT_TRUE(WaitFor([&] { return !a.logic->IsLoggingIn(); }));
    EXPECT_EQ(a.dialog->logins, 2);
    ASSERT_GE(a.dialog->interfaceIndex, 0);
    EXPECT_EQ(FieldText(a.dialog->net->stEtherNet[a.dialog->interfaceIndex].sDevIPAddr), "192.168.7.10");
}

TEST(LoginDevLogicTest, LoginOfAGoneDialogIsClosedAtOnce)
{
    auto logic = std::make_shared<CLoginDevLogic>(std::weak_ptr<ILoginDevResultSink>());
    ASSERT_TRUE(logic->StartLoginDev("192.168.7.16", 37777, "operator", "Op3rator"));
    ASSERT_TRUE(WaitFor([&] { return !logic->IsLoggingIn(); }));
}

TEST(LoginDevLogicTest, InterfaceLookupStaysInsideTheRecord)
{
    auto record = std::make_unique<KWDEV_NET_CFG_EX>();
    std::memset(record.get(), 0, sizeof(KWDEV_NET_CFG_EX));
    for (int k = 0; k < KW_NET_CFG_EX_ETHERNETS; ++k)
        std::snprintf(record->stEtherNet[k].sDevIPAddr, 16, "10.0.0.%d", k);
    // An address field filled to its width without terminator matches nothing longer.
    std::memset(record->stEtherNet[3].sDevIPAddr, '1', 16);

    struct Case {
        int count;
        const char* address;
        int index;
    };
    const Case cases[] = {
        {2, "10.0.0.1", 1},
        {2, "10.0.0.2", -1},                             // beyond the reported count
        {0, "10.0.0.0", -1},
        {-4, "10.0.0.0", -1},
        {1000, "10.0.0.23", 23},                         // the count is bounded by the record's room
        {1000, "10.0.0.24", -1},
        {24, "1111111111111111", 3},
        {24, "11111111111111111", -1},
    };
    for (const auto& c : cases) {
        record->nEtherNetNum = c.count;
        EXPECT_EQ(CLoginDevLogic::FindInterfaceIndex(*record, c.address), c.index) << c.count << " " << c.address;
    }
}

}  // namespace
