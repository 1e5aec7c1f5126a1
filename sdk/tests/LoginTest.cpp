#include "SdkFixture.h"

#include <cstring>

namespace kwtest {
namespace {

class SdkLoginTest : public SdkFixture {};

TEST_F(SdkLoginTest, CredentialsAndFaultsGiveTheirErrorAndLastError)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Json::Value other = Device("10.0.0.3", "00:11:22:33:44:03");
    other["accounts"][0]["password"] = "s3cret";
    devices.append(other);
    const int faults[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int f : faults) {
        Json::Value d = Device("10.0.1." + std::to_string(f), "00:11:22:33:45:0" + std::to_string(f));
        d["faults"]["loginError"] = f;
        devices.append(d);
    }
    Json::Value offline = Device("10.0.0.4", "00:11:22:33:44:04");
    offline["faults"]["offline"] = true;
    devices.append(offline);
    Start(devices);

    struct Case {
        std::string ip, user, password;
        int error;
        DWORD lastError;
    };
    const Case cases[] = {
        {"10.0.0.2", "admin", "admin", KW_LOGIN_OK, KW_NOERROR},
        {"10.0.0.2", "admin", "wrong", KW_LOGIN_PASSWORD, KW_ERR_PASSWORD},
        {"10.0.0.2", "nobody", "admin", KW_LOGIN_NO_USER, KW_ERR_USER_NOT_EXIST},
        {"10.0.0.3", "admin", "admin", KW_LOGIN_PASSWORD, KW_ERR_PASSWORD},
        {"10.0.0.3", "admin", "s3cret", KW_LOGIN_OK, KW_NOERROR},
        {"10.0.1.1", "admin", "admin", KW_LOGIN_PASSWORD, KW_ERR_PASSWORD},
        {"10.0.1.2", "admin", "admin", KW_LOGIN_NO_USER, KW_ERR_USER_NOT_EXIST},
        {"10.0.1.3", "admin", "admin", KW_LOGIN_TIMEOUT, KW_ERR_LOGIN_TIMEOUT},
        {"10.0.1.4", "admin", "admin", KW_LOGIN_LOGGED, KW_ERR_LOGGED},
        {"10.0.1.5", "admin", "admin", KW_LOGIN_LOCKED, KW_ERR_LOCKED},
        {"10.0.1.6", "admin", "admin", KW_LOGIN_BLACKLISTED, KW_ERR_BLACKLISTED},
        {"10.0.1.7", "admin", "admin", KW_LOGIN_BUSY, KW_ERR_BUSY},
        {"10.0.1.8", "admin", "admin", KW_LOGIN_MAX_CONNECTIONS, KW_ERR_MAX_CONNECTIONS},
        {"10.0.1.9", "admin", "admin", KW_LOGIN_NETWORK, KW_ERR_TIMEOUT},
        {"10.0.0.4", "admin", "admin", KW_LOGIN_NETWORK, KW_ERR_TIMEOUT},
        {"10.0.0.99", "admin", "admin", KW_LOGIN_NETWORK, KW_ERR_TIMEOUT},
    };
    for (const Case& c : cases) {
        int error = -1;
        const KW_HANDLE h = Login(c.ip, c.user, c.password, &error);
        const DWORD last = Net().GetLastError();
        EXPECT_EQ(h > 0, c.error == KW_LOGIN_OK) << c.ip << " " << c.user << "/" << c.password;
        EXPECT_EQ(error, c.error) << c.ip << " " << c.user << "/" << c.password;
        EXPECT_EQ(last, c.lastError) << c.ip << " " << c.user << "/" << c.password;
    }
}

TEST_F(SdkLoginTest, HandlesArePositiveAndDistinctAndLogoutClosesThem)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    const KW_HANDLE a = Login("10.0.0.2");
    const KW_HANDLE b = Login("10.0.0.2");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Net().Logout(a));
    EXPECT_FALSE(Net().Logout(a));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_INVALID_HANDLE);
    EXPECT_TRUE(Net().Logout(b));
}

TEST_F(SdkLoginTest, PortZeroMeansTheDefaultPortAndAnotherPortFindsNobody)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    int error = -1;
    EXPECT_GT(Net().Login("10.0.0.2", 0, "admin", "admin", nullptr, &error), 0);
    EXPECT_EQ(Net().Login("10.0.0.2", 8000, "admin", "admin", nullptr, &error), 0);
    EXPECT_EQ(error, KW_LOGIN_NETWORK);
}

TEST_F(SdkLoginTest, FillsTheDeviceInformationRecord)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["channels"] = 8;
    devices.append(d);
    Start(devices);
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    int error = -1;
    ASSERT_GT(Net().Login("10.0.0.2", 37777, "admin", "admin", &info, &error), 0);
    EXPECT_STREQ(info.szSerialNumber, "SN-10.0.0.2");
    EXPECT_EQ(info.nChannelCount, 8);
}

TEST_F(SdkLoginTest, AnUnansweredLoginTakesTheGlobalWait)
{
    Start(Json::Value(Json::arrayValue));
    KWDEV_NET_PARAM param{};
    param.nWaittime = 20000;
    param.nGetDevInfoTime = 7000;
    Net().SetNetworkParam(&param);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Login("10.0.0.50"), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, Real(20000));
}

TEST_F(SdkLoginTest, OperationsBeforeInitialisationFail)
{
    Net().Cleanup();
    int error = -1;
    EXPECT_EQ(Net().Login("10.0.0.2", 37777, "admin", "admin", nullptr, &error), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NOT_INIT);
    EXPECT_EQ(Net().StartSearchDevices([](DEVICE_NET_INFO_EX*, void*) {}, nullptr, nullptr), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_NOT_INIT);
}

TEST_F(SdkLoginTest, OverlongOrMissingTextsAreRefused)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    const std::string longText(100, 'a');
    int error = -1;
    EXPECT_EQ(Net().Login(longText.c_str(), 37777, "admin", "admin", nullptr, &error), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
    EXPECT_EQ(Net().Login("10.0.0.2", 37777, nullptr, "admin", nullptr, &error), 0);
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
}

}  // namespace
}  // namespace kwtest
