#include "SdkFixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace kwtest {
namespace {

class SdkConfigTest : public SdkFixture {
protected:
    void StartOne(const Json::Value& device)
    {
        Json::Value devices(Json::arrayValue);
        devices.append(device);
        Start(devices);
        m_login = Login(device["ip"].asString());
        ASSERT_GT(m_login, 0);
    }

    std::string GetBlock(const char* name)
    {
        std::vector<char> text(32768, '\0');
        int error = -1;
        EXPECT_TRUE(Net().GetNewDevConfig(m_login, name, 0, text.data(), 32768, &error, 3000)) << name;
        EXPECT_EQ(error, 0);
        return text.data();
    }

    bool SetBlock(const char* name, const std::string& text)
    {
        std::vector<char> buf(10240, '\0');
        std::memcpy(buf.data(), text.c_str(), std::min(text.size() + 1, buf.size()));
        int error = -1, restart = -1;
        return Net().SetNewDevConfig(m_login, name, 0, buf.data(), 10240, &error, &restart, 3000);
    }

    template <typename T>
    std::unique_ptr<T> Decode(const char* name, const std::string& text)
    {
        auto record = std::make_unique<T>();
        std::memset(record.get(), 0, sizeof(T));
        std::vector<char> buf(text.begin(), text.end());
        buf.resize(32768, '\0');
        int length = 0;
        EXPECT_TRUE(Config().ParseData(name, buf.data(), record.get(), sizeof(T), &length)) << name;
        EXPECT_EQ(length, static_cast<int>(sizeof(T)));
        return record;
    }

    template <typename T>
    std::string Encode(const char* name, T* record)
    {
        std::vector<char> buf(10240, '\0');
        EXPECT_TRUE(Config().PacketData(name, record, sizeof(T), buf.data(), 10240)) << name;
        return buf.data();
    }

    KW_HANDLE m_login = 0;
};

TEST_F(SdkConfigTest, StateQueryGivesTheVersionRecord)
{
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["serial"] = "5J01234567";
    d["model"] = "zel-IPC2230";
    d["version"] = "2.600.0001.0.R";
    d["buildDate"] = "2017-01-12";
    StartOne(d);
    auto v = std::make_unique<KWDEV_VERSION_INFO>();
    std::memset(v.get(), 0, sizeof *v);
    int length = 0;
    ASSERT_TRUE(Net().QueryDevState(m_login, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(v.get()), 1004, &length,
                                    1000));
    EXPECT_EQ(length, 1004);
    EXPECT_STREQ(v->szSerialNo, "5J01234567");
    EXPECT_STREQ(v->szDevType, "zel-IPC2230");
    EXPECT_STREQ(v->szSoftWareVersion, "2.600.0001.0.R");
    EXPECT_EQ(v->dwBuildDate, 0x07E1010Cu);

    EXPECT_FALSE(Net().QueryDevState(m_login, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(v.get()), 1000,
                                     &length, 1000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BUFFER_SMALL);
    EXPECT_FALSE(Net().QueryDevState(m_login, 3, reinterpret_cast<char*>(v.get()), 1004, &length, 1000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_UNSUPPORTED);
}

TEST_F(SdkConfigTest, FixedRecordsCarryTheNetworkAndSystemValues)
{
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["dhcp"] = true;
    d["httpPort"] = 8080;
    d["type"] = "NVR";
    d["model"] = "ZEL-NVR4216";
    d["channels"] = 16;
    d["name"] = "front-door";
    StartOne(d);

    auto net = std::make_unique<KWDEV_NET_CFG_EX>();
    std::memset(net.get(), 0, sizeof *net);
    net->dwSize = sizeof *net;
    int length = 0;
    ASSERT_TRUE(Net().GetDevConfig(m_login, KW_CFG_NET_EX, 0, net.get(), sizeof *net, &length, 500));
    EXPECT_EQ(length, 3040);
    EXPECT_EQ(net->wTcpPort, 37777);
    EXPECT_EQ(net->wHttpPort, 8080);
    EXPECT_STREQ(net->sDevName, "front-door");
    ASSERT_EQ(net->nEtherNetNum, 1);
    EXPECT_STREQ(net->stEtherNet[0].sDevIPAddr, "10.0.0.2");
    EXPECT_STREQ(net->stEtherNet[0].sDevIPMask, "255.255.255.0");
    EXPECT_STREQ(net->stEtherNet[0].byMACAddr, "00:11:22:33:44:02");
    EXPECT_TRUE(net->stEtherNet[0].byFlags & KW_ETH_FLAG_DHCP);

    KWDEV_SYSTEM_ATTR_CFG sys{};
    sys.dwSize = sizeof sys;
    ASSERT_TRUE(Net().GetDevConfig(m_login, KW_CFG_SYSTEM_ATTR, 0, &sys, sizeof sys, &length, 500));
    EXPECT_EQ(length, 212);
    EXPECT_EQ(sys.byDevClass, 8);
    EXPECT_EQ(sys.byVideoInChannels, 16);

    struct Refusal {
        DWORD command;
        DWORD sizeField;
        DWORD size;
        DWORD error;
    };
    const Refusal refusals[] = {
        {KW_CFG_NET_EX, 17, sizeof(KWDEV_NET_CFG_EX), KW_ERR_BAD_PARAM},
        {KW_CFG_NET_EX, sizeof(KWDEV_NET_CFG_EX), 3000, KW_ERR_BAD_PARAM},
        {KW_CFG_SYSTEM_ATTR, sizeof(KWDEV_SYSTEM_ATTR_CFG), 200, KW_ERR_BAD_PARAM},
        {77, 0, sizeof(KWDEV_NET_CFG_EX), KW_ERR_UNSUPPORTED},
    };
    for (const Refusal& r : refusals) {
        std::memset(net.get(), 0, sizeof *net);
        net->dwSize = r.sizeField;
        EXPECT_FALSE(Net().GetDevConfig(m_login, r.command, 0, net.get(), r.size, &length, 500)) << r.command;
        EXPECT_EQ(Net().GetLastError(), r.error) << r.command;
    }
}

TEST_F(SdkConfigTest, FixedNtpAndDateSettingsReachTheNamedBlocks)
{
    StartOne(Device("10.0.0.2", "00:11:22:33:44:02"));
    KWDEV_NTP_CFG ntp{};
    int length = 0;
    ASSERT_TRUE(Net().GetDevConfig(m_login, KW_CFG_NTP, 0, &ntp, sizeof ntp, &length, 5000));
    EXPECT_EQ(length, 308);
    ntp.bEnable = 1;
    std::strcpy(ntp.szDomainName, "time.example.org");
    ntp.nTimeZone = 13;
    ASSERT_TRUE(Net().SetDevConfig(m_login, KW_CFG_NTP, -1, &ntp, sizeof ntp, 500));
    auto block = Decode<KW_NTP_CFG>(KW_BLOCK_NTP, GetBlock(KW_BLOCK_NTP));
    EXPECT_EQ(block->bEnable, 1);
    EXPECT_STREQ(block->szAddress, "time.example.org");
    EXPECT_EQ(block->nTimeZone, 13);

    KWDEV_SYSTEM_ATTR_CFG sys{};
    sys.dwSize = sizeof sys;
    ASSERT_TRUE(Net().GetDevConfig(m_login, KW_CFG_SYSTEM_ATTR, 0, &sys, sizeof sys, &length, 5000));
    sys.byDSTEnable = 1;
    sys.byDateFormat = 2;
    ASSERT_TRUE(Net().SetDevConfig(m_login, KW_CFG_SYSTEM_ATTR, -1, &sys, sizeof sys, 500));
    auto locales = Decode<KW_LOCALES_CFG>(KW_BLOCK_LOCALES, GetBlock(KW_BLOCK_LOCALES));
    EXPECT_EQ(locales->bDSTEnable, 1);
    EXPECT_EQ(locales->nDateFormat, 2);
}

// Decode, encode and decode again give the same bytes, and a set of the encoded text gives
// the same block back: nothing of a record is lost on the way.
TEST_F(SdkConfigTest, EveryBlockSurvivesARoundTripUnchanged)
{
    StartOne(Device("10.0.0.2", "00:11:22:33:44:02"));
    struct Case {
        const char* name;
        size_t size;
    };
    const Case cases[] = {
        {KW_BLOCK_NETWORK, sizeof(KW_NETWORK_CFG)},     {KW_BLOCK_AUTOMAINTAIN, sizeof(KW_AUTOMAINTAIN_CFG)},
        {KW_BLOCK_LOCALES, sizeof(KW_LOCALES_CFG)},     {KW_BLOCK_NTP, sizeof(KW_NTP_CFG)},
        {KW_BLOCK_ENCODE, sizeof(KW_ENCODE_CFG)},       {KW_BLOCK_VIDEOCOLOR, sizeof(KW_VIDEOCOLOR_CFG)},
        {KW_BLOCK_VIDEOIN_OPTIONS, sizeof(KW_VIDEOIN_OPTIONS_CFG)},
    };
    for (const Case& c : cases) {
        const std::string text = GetBlock(c.name);
        std::vector<char> in(text.begin(), text.end());
        in.resize(32768, '\0');
        std::vector<uint8_t> first(c.size, 0xEE), second(c.size, 0x11);
        ASSERT_TRUE(Config().ParseData(c.name, in.data(), first.data(), static_cast<DWORD>(c.size), nullptr))
            << c.name;
        std::vector<char> out(10240, '\0');
        ASSERT_TRUE(Config().PacketData(c.name, first.data(), static_cast<DWORD>(c.size), out.data(), 10240))
            << c.name;
        out.resize(32768, '\0');
        ASSERT_TRUE(Config().ParseData(c.name, out.data(), second.data(), static_cast<DWORD>(c.size), nullptr))
            << c.name;
        EXPECT_EQ(first, second) << c.name;
        ASSERT_TRUE(SetBlock(c.name, out.data())) << c.name;
        EXPECT_EQ(GetBlock(c.name), text) << c.name;
    }
}

TEST_F(SdkConfigTest, ChangingTheNetworkBlockMovesTheDeviceAndKeepsTheRest)
{
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    Json::Value& network = d["blocks"]["Network"];
    network["HostName"] = "cam-7";
    network["Interfaces"] = Json::Value(Json::arrayValue);
    Json::Value eth0(Json::objectValue);
    eth0["Name"] = "eth0";
    eth0["MTU"] = 1400;
    network["Interfaces"].append(eth0);
    Json::Value eth1(Json::objectValue);
    eth1["Name"] = "eth1";
    eth1["IP"] = "172.16.0.9";
    network["Interfaces"].append(eth1);
    StartOne(d);

    auto record = Decode<KW_NETWORK_CFG>(KW_BLOCK_NETWORK, GetBlock(KW_BLOCK_NETWORK));
    ASSERT_EQ(record->nInterfaceNum, 2);
    KW_NETWORK_INTERFACE& e = record->stuInterfaces[0];
    EXPECT_STREQ(e.szIP, "10.0.0.2");
    std::strcpy(e.szIP, "10.0.0.77");
    std::strcpy(e.szSubnetMask, "255.255.0.0");
    std::strcpy(e.szDefGateway, "10.0.0.254");
    e.bDhcpEnable = 0;
    ASSERT_TRUE(SetBlock(KW_BLOCK_NETWORK, Encode(KW_BLOCK_NETWORK, record.get())));

    auto after = Decode<KW_NETWORK_CFG>(KW_BLOCK_NETWORK, GetBlock(KW_BLOCK_NETWORK));
    EXPECT_STREQ(after->szHostName, "cam-7");
    ASSERT_EQ(after->nInterfaceNum, 2);
    EXPECT_STREQ(after->stuInterfaces[0].szIP, "10.0.0.77");
    EXPECT_STREQ(after->stuInterfaces[0].szSubnetMask, "255.255.0.0");
    EXPECT_EQ(after->stuInterfaces[0].nMTU, 1400);
    EXPECT_STREQ(after->stuInterfaces[1].szName, "eth1");
    EXPECT_STREQ(after->stuInterfaces[1].szIP, "172.16.0.9");
    EXPECT_GT(Login("10.0.0.77"), 0);
    EXPECT_EQ(Login("10.0.0.2"), 0);
}

TEST_F(SdkConfigTest, ABlockWriteKeepsTheDeviceFieldsItDoesNotChange)
{
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    d["blocks"]["AutoMaintain"]["AutoShutdownHour"] = 5;
    d["blocks"]["AutoMaintain"]["VendorField"] = "kept";
    d["blocks"]["Locales"]["DSTStart"]["Year"] = 1999;
    StartOne(d);

    auto maintain = Decode<KW_AUTOMAINTAIN_CFG>(KW_BLOCK_AUTOMAINTAIN, GetBlock(KW_BLOCK_AUTOMAINTAIN));
    EXPECT_EQ(maintain->dwSize, 44);
    EXPECT_EQ(maintain->nAutoShutdownHour, 5);
    maintain->nAutoRebootDay = 4;
    maintain->bAutoRebootEnable = 1;
    ASSERT_TRUE(SetBlock(KW_BLOCK_AUTOMAINTAIN, Encode(KW_BLOCK_AUTOMAINTAIN, maintain.get())));
    const std::string text = GetBlock(KW_BLOCK_AUTOMAINTAIN);
    auto again = Decode<KW_AUTOMAINTAIN_CFG>(KW_BLOCK_AUTOMAINTAIN, text);
    EXPECT_EQ(again->nAutoRebootDay, 4);
    EXPECT_EQ(again->nAutoShutdownHour, 5);
    EXPECT_NE(text.find("\"VendorField\":\"kept\""), std::string::npos);

    auto locales = Decode<KW_LOCALES_CFG>(KW_BLOCK_LOCALES, GetBlock(KW_BLOCK_LOCALES));
    EXPECT_EQ(locales->stuDSTStart.dwSize, 28);
    EXPECT_EQ(locales->stuDSTStart.nYear, 1999);
    locales->bDSTEnable = 1;
    locales->stuDSTStart.nMonth = 4;
    ASSERT_TRUE(SetBlock(KW_BLOCK_LOCALES, Encode(KW_BLOCK_LOCALES, locales.get())));
    auto localesAgain = Decode<KW_LOCALES_CFG>(KW_BLOCK_LOCALES, GetBlock(KW_BLOCK_LOCALES));
    EXPECT_EQ(localesAgain->stuDSTStart.nYear, 1999);
    EXPECT_EQ(localesAgain->stuDSTStart.nMonth, 4);
    EXPECT_EQ(localesAgain->bDSTEnable, 1);
}

TEST_F(SdkConfigTest, BlockOperationsRefuseWhatDoesNotFit)
{
    StartOne(Device("10.0.0.2", "00:11:22:33:44:02"));
    std::vector<char> small(64, '\0');
    int error = 0;
    EXPECT_FALSE(Net().GetNewDevConfig(m_login, KW_BLOCK_NETWORK, 0, small.data(), 64, &error, 3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BUFFER_SMALL);
    EXPECT_NE(error, 0);
    std::vector<char> big(32768, '\0');
    EXPECT_FALSE(Net().GetNewDevConfig(m_login, "NoSuchBlock", 0, big.data(), 32768, &error, 3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_UNSUPPORTED);
    EXPECT_FALSE(Net().GetNewDevConfig(m_login, KW_BLOCK_NTP, 5, big.data(), 32768, &error, 3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);

    struct SetCase {
        const char* name;
        std::string text;
        DWORD error;
    };
    const SetCase sets[] = {
        {KW_BLOCK_NTP, "{not json", KW_ERR_RETURN_DATA},
        {KW_BLOCK_NTP, "[1,2]", KW_ERR_RETURN_DATA},
        {KW_BLOCK_NTP, "{\"Enable\":" + std::string(1100, '['), KW_ERR_RETURN_DATA},
        {KW_BLOCK_NETWORK, "{\"Interfaces\":[{\"IP\":\"10.0.0.300\",\"SubnetMask\":\"255.0.0.0\","
                           "\"DefGateway\":\"10.0.0.1\",\"DhcpEnable\":0}]}",
         KW_ERR_SET_NETCFG},
        {KW_BLOCK_NETWORK, "{\"Interfaces\":[]}", KW_ERR_SET_NETCFG},
    };
    for (const SetCase& c : sets) {
        EXPECT_FALSE(SetBlock(c.name, c.text)) << c.text;
        EXPECT_EQ(Net().GetLastError(), c.error) << c.text;
    }
    EXPECT_GT(Login("10.0.0.2"), 0);

    // A text that fills the whole buffer without a terminator is not read past its end.
    std::vector<char> unterminated(10240, ' ');
    int restart = 0;
    EXPECT_FALSE(Net().SetNewDevConfig(m_login, KW_BLOCK_NTP, 0, unterminated.data(), 10240, &error, &restart,
                                       3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_RETURN_DATA);
}

TEST_F(SdkConfigTest, TheConfigurationLibraryRefusesWhatDoesNotFit)
{
    std::vector<char> text(32768, '\0');
    std::strcpy(text.data(), "{\"Enable\":1}");
    KW_NTP_CFG ntp{};
    EXPECT_TRUE(Config().ParseData(KW_BLOCK_NTP, text.data(), &ntp, sizeof ntp, nullptr));
    EXPECT_EQ(ntp.bEnable, 1);
    EXPECT_FALSE(Config().ParseData(KW_BLOCK_NTP, text.data(), &ntp, sizeof ntp - 1, nullptr));
    EXPECT_FALSE(Config().ParseData("Nothing", text.data(), &ntp, sizeof ntp, nullptr));
    std::strcpy(text.data(), "{\"Enable\":");
    EXPECT_FALSE(Config().ParseData(KW_BLOCK_NTP, text.data(), &ntp, sizeof ntp, nullptr));
    std::vector<char> full(32768, 'x');
    EXPECT_FALSE(Config().ParseData(KW_BLOCK_NTP, full.data(), &ntp, sizeof ntp, nullptr));
    // Nesting deeper than the JSON reader allows is a parse failure, not an exception.
    const std::string nested = "{\"Enable\":" + std::string(1100, '[');
    std::strcpy(text.data(), nested.c_str());
    EXPECT_FALSE(Config().ParseData(KW_BLOCK_NTP, text.data(), &ntp, sizeof ntp, nullptr));

    char tiny[16];
    EXPECT_FALSE(Config().PacketData(KW_BLOCK_NTP, &ntp, sizeof ntp, tiny, sizeof tiny));
    EXPECT_FALSE(Config().PacketData(KW_BLOCK_NTP, &ntp, sizeof ntp - 1, text.data(), 10240));
    auto network = std::make_unique<KW_NETWORK_CFG>();
    std::memset(network.get(), 0, sizeof *network);
    network->nInterfaceNum = 1000;  // more than the record holds: only its 32 entries are read
    EXPECT_TRUE(Config().PacketData(KW_BLOCK_NETWORK, network.get(), sizeof *network, text.data(), 32768));
    std::strcpy(network->szHostName, "x");
    EXPECT_TRUE(Config().ParseData(KW_BLOCK_NETWORK, text.data(), network.get(), sizeof *network, nullptr));
    EXPECT_EQ(network->nInterfaceNum, 32);
}

TEST_F(SdkConfigTest, AccountsAreListedWithoutPasswordsAndAPasswordChangeNeedsTheOldOne)
{
    Json::Value d = Device("10.0.0.2", "00:11:22:33:44:02");
    Json::Value second(Json::objectValue);
    second["user"] = "operator";
    second["password"] = "op";
    d["accounts"].append(second);
    StartOne(d);
    auto list = std::make_unique<KWDEV_USER_INFO_LIST>();
    ASSERT_TRUE(Net().QueryUserInfo(m_login, list.get(), 1000));
    ASSERT_EQ(list->dwUserNum, 2u);
    EXPECT_STREQ(list->userList[0].name, "admin");
    EXPECT_STREQ(list->userList[0].passWord, "");
    EXPECT_STREQ(list->userList[1].name, "operator");

    KWDEV_USER_ENTRY newEntry = list->userList[0], oldEntry = list->userList[0];
    std::strcpy(newEntry.passWord, "n3w");
    std::strcpy(oldEntry.passWord, "wrong");
    EXPECT_FALSE(Net().OperateUserInfo(m_login, KW_USER_MODIFY_PASSWORD, &newEntry, &oldEntry, 1000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_PASSWORD);
    std::strcpy(oldEntry.passWord, "admin");
    EXPECT_TRUE(Net().OperateUserInfo(m_login, KW_USER_MODIFY_PASSWORD, &newEntry, &oldEntry, 1000));
    EXPECT_EQ(Login("10.0.0.2"), 0);
    EXPECT_GT(Login("10.0.0.2", "admin", "n3w"), 0);

    std::memset(newEntry.passWord, 'z', sizeof newEntry.passWord);  // no terminator
    std::strcpy(oldEntry.passWord, "n3w");
    EXPECT_FALSE(Net().OperateUserInfo(m_login, KW_USER_MODIFY_PASSWORD, &newEntry, &oldEntry, 1000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);
}

TEST_F(SdkConfigTest, DeviceTimeAndWebConfiguration)
{
    StartOne(Device("10.0.0.2", "00:11:22:33:44:02"));
    KWDEV_TIME time{2016, 5, 17, 10, 30, 0};
    EXPECT_TRUE(Net().SetDevTime(m_login, &time));
    time.nMonth = 13;
    EXPECT_FALSE(Net().SetDevTime(m_login, &time));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BAD_PARAM);

    std::string get = "{\"method\":\"configManager.getConfig\",\"params\":{\"channel\":0,\"name\":\"Encode\","
                      "\"onlyLocal\":true}}";
    std::vector<char> reply(10240, '\0');
    ASSERT_TRUE(Net().TransmitInfoForWeb(m_login, &get[0], static_cast<DWORD>(get.size()), reply.data(), 10240,
                                         nullptr, 3000));
    Json::Value answer;
    ASSERT_TRUE(Json::Reader().parse(reply.data(), answer));
    Json::Value table = answer["params"]["table"];
    EXPECT_EQ(table["MainFormat"][0]["Video"]["Compression"].asString(), "H.264");
    table["MainFormat"][0]["Video"]["FPS"] = 12;
    Json::Value set(Json::objectValue);
    set["method"] = "configManager.setConfig";
    set["params"]["channel"] = 0;
    set["params"]["name"] = "Encode";
    set["params"]["table"] = table;
    std::string setText = set.toStyledString();
    ASSERT_TRUE(Net().TransmitInfoForWeb(m_login, &setText[0], static_cast<DWORD>(setText.size()), reply.data(),
                                         10240, nullptr, 5000));
    ASSERT_TRUE(Net().TransmitInfoForWeb(m_login, &get[0], static_cast<DWORD>(get.size()), reply.data(), 10240,
                                         nullptr, 3000));
    ASSERT_TRUE(Json::Reader().parse(reply.data(), answer));
    EXPECT_EQ(answer["params"]["table"]["MainFormat"][0]["Video"]["FPS"].asInt(), 12);
    EXPECT_FALSE(Net().TransmitInfoForWeb(m_login, &get[0], static_cast<DWORD>(get.size()), reply.data(), 8,
                                          nullptr, 3000));
    EXPECT_EQ(Net().GetLastError(), KW_ERR_BUFFER_SMALL);
}

}  // namespace
}  // namespace kwtest
