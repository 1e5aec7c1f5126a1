#include "SdkFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace kwtest {
namespace {

DEVICE_NET_INFO_EX ChangeRecord(const std::string& mac, const std::string& newIp, const std::string& user,
                                const std::string& password)
{
    DEVICE_NET_INFO_EX r;
    std::memset(&r, 0, sizeof r);
    r.nIPVersion = 4;
    std::strcpy(r.szMac, mac.c_str());
    std::strcpy(r.szIP, newIp.c_str());
    std::strcpy(r.szSubmask, "255.255.0.0");
    std::strcpy(r.szGateway, "10.0.0.254");
    std::strncpy(r.szUserName, user.c_str(), sizeof r.szUserName - 1);
    std::strncpy(r.szPassword, password.c_str(), sizeof r.szPassword - 1);
    return r;
}

class SdkAddressChangeTest : public SdkFixture {};

TEST_F(SdkAddressChangeTest, LoginFreeChangeFindsTheDeviceByMacAndChecksTheCredentials)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:AA"));
    Json::Value refusing = Device("10.0.0.3", "00:11:22:33:44:03");
    refusing["faults"]["refuse"].append(204);
    devices.append(refusing);
    Start(devices);

    struct Case {
        std::string mac, newIp, user, password;
        bool changed;
        DWORD error;
    };
    const Case cases[] = {
        {"00:11:22:33:44:aa", "10.0.0.20", "admin", "wrong", false, KW_ERR_PASSWORD},
        {"00:11:22:33:44:aa", "10.0.0.20", "guest", "admin", false, KW_ERR_USER_NOT_EXIST},
        {"00:11:22:33:44:aa", "10.0.0.300", "admin", "admin", false, KW_ERR_SET_NETCFG},
        {"00:11:22:33:44:03", "10.0.0.30", "admin", "admin", false, KW_ERR_NOT_AUTHORIZED},
        {"00:11:22:33:44:99", "10.0.0.40", "admin", "admin", false, KW_ERR_TIMEOUT},
        {"00:11:22:33:44:aa", "10.0.0.20", "admin", "admin", true, KW_NOERROR},
    };
    for (const Case& c : cases) {
        DEVICE_NET_INFO_EX r = ChangeRecord(c.mac, c.newIp, c.user, c.password);
        int error = -1;
        EXPECT_EQ(Net().ModifyDevice(&r, 10000, &error, nullptr, nullptr) != 0, c.changed) << c.mac << " " << c.user;
        EXPECT_EQ(Net().GetLastError(), c.error) << c.mac << " " << c.user;
    }
    EXPECT_GT(Login("10.0.0.20"), 0);
    EXPECT_EQ(Login("10.0.0.2"), 0);
    EXPECT_GT(Login("10.0.0.3"), 0);
}

TEST_F(SdkAddressChangeTest, TextsWithoutTerminatorAreReadWithinTheirFields)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    DEVICE_NET_INFO_EX r = ChangeRecord("00:11:22:33:44:02", "10.0.0.20", "admin", "admin");
    std::memset(r.szPassword, 'p', sizeof r.szPassword);
    EXPECT_FALSE(Net().ModifyDevice(&r, 10000, nullptr, nullptr, nullptr));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_PASSWORD);
    EXPECT_FALSE(Net().ModifyDevice(nullptr, 10000, nullptr, nullptr, nullptr));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
}

TEST_F(SdkAddressChangeTest, KeptChangesAreWrittenBackAndReadByTheNextStandIn)
{
    Json::Value devices(Json::arrayValue);
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["comment"] = "not ours, kept";
    devices.append(d);
    devices.append(Device("10.0.0.5", "00:11:22:33:44:05"));
    Start(devices);

    DEVICE_NET_INFO_EX r = ChangeRecord("00:11:22:33:44:02", "10.0.0.20", "admin", "admin");
    ASSERT_TRUE(Net().ModifyDevice(&r, 10000, nullptr, nullptr, nullptr));
    const KW_HANDLE h = Login("10.0.0.5");
    ASSERT_GT(h, 0);
    auto list = std::make_unique<KWDEV_USER_INFO_LIST>();
    ASSERT_TRUE(Net().QueryUserInfo(h, list.get(), 1000));
    KWDEV_USER_ENTRY newEntry = list->userList[0], oldEntry = list->userList[0];
    std::strcpy(newEntry.passWord, "changed1");
    std::strcpy(oldEntry.passWord, "admin");
    ASSERT_TRUE(Net().OperateUserInfo(h, KW_USER_MODIFY_PASSWORD, &newEntry, &oldEntry, 1000));

    const Json::Value file =
        ReadFleetFileWhen([](const Json::Value& f) { return f["devices"][0]["ip"].asString() == "10.0.0.20"; });
    EXPECT_EQ(file["devices"][0]["ip"].asString(), "10.0.0.20");
    EXPECT_EQ(file["devices"][0]["mask"].asString(), "255.255.0.0");
    EXPECT_EQ(file["devices"][0]["comment"].asString(), "not ours, kept");
    const std::string text = file.toStyledString();
    EXPECT_EQ(text.find("changed1"), std::string::npos) << "a password is stored in clear";
    for (const auto& entry : std::filesystem::directory_iterator(FleetPath().substr(0, FleetPath().rfind('/'))))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    Restart();
    EXPECT_GT(Login("10.0.0.20"), 0);
    EXPECT_EQ(Login("10.0.0.2"), 0);
    EXPECT_GT(Login("10.0.0.5", "admin", "changed1"), 0);
    EXPECT_EQ(Login("10.0.0.5"), 0);
}

TEST_F(SdkAddressChangeTest, WriteBackFollowsALinkKeepsTheModeAndLeavesAReadOnlyFile)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    Start(devices);
    Net().Cleanup();
    const std::string real = TempPath("real-fleet.json");
    ASSERT_EQ(std::rename(FleetPath().c_str(), real.c_str()), 0);
    ASSERT_EQ(symlink("real-fleet.json", FleetPath().c_str()), 0);
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    Restart();

    DEVICE_NET_INFO_EX r = ChangeRecord("00:11:22:33:44:02", "10.0.0.20", "admin", "admin");
    ASSERT_TRUE(Net().ModifyDevice(&r, 10000, nullptr, nullptr, nullptr));
    struct stat st {};
    ASSERT_EQ(lstat(FleetPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFleetFileWhen([](const Json::Value& f) { return f["devices"][0]["ip"].asString() == "10.0.0.20"; })
                  ["devices"][0]["ip"].asString(),
              "10.0.0.20");

    ASSERT_EQ(chmod(real.c_str(), 0444), 0);
    r = ChangeRecord("00:11:22:33:44:02", "10.0.0.21", "admin", "admin");
    testing::internal::CaptureStderr();
    Net().ModifyDevice(&r, 10000, nullptr, nullptr, nullptr);
    Net().Cleanup(); // writes what is still waiting
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("read-only"), std::string::npos) << err;
    EXPECT_EQ(ReadFleetFile()["devices"][0]["ip"].asString(), "10.0.0.20");
    chmod(real.c_str(), 0644);
    Restart();
}

// Changes are written back a while after they are made, at most once per interval, and a change
// still waiting when the stand-in is cleaned up is written then.
TEST_F(SdkAddressChangeTest, ChangesReachTheFileSoonAndAtCleanUp)
{
    Json::Value devices(Json::arrayValue);
    devices.append(Device("10.0.0.2", "00:11:22:33:44:02"));
    devices.append(Device("10.0.0.5", "00:11:22:33:44:05"));
    Start(devices);
    DEVICE_NET_INFO_EX first = ChangeRecord("00:11:22:33:44:02", "10.0.0.20", "admin", "admin");
    ASSERT_TRUE(Net().ModifyDevice(&first, 10000, nullptr, nullptr, nullptr));
    const Json::Value soon =
        ReadFleetFileWhen([](const Json::Value& f) { return f["devices"][0]["ip"].asString() == "10.0.0.20"; });
    EXPECT_EQ(soon["devices"][0]["ip"].asString(), "10.0.0.20");

    // Right after a write, the next change waits for the interval; clean-up writes it at once.
    DEVICE_NET_INFO_EX second = ChangeRecord("00:11:22:33:44:05", "10.0.0.50", "admin", "admin");
    ASSERT_TRUE(Net().ModifyDevice(&second, 10000, nullptr, nullptr, nullptr));
    Net().Cleanup();
    const Json::Value after = ReadFleetFile();
    EXPECT_EQ(after["devices"][0]["ip"].asString(), "10.0.0.20");
    EXPECT_EQ(after["devices"][1]["ip"].asString(), "10.0.0.50");
    Restart();
}

}  // namespace
}  // namespace kwtest
