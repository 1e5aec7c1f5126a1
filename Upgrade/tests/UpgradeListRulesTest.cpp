// The Upgrade page's filter, export and import decisions, as plain functions.
#include "Upgrade/UpgradeListRules.h"

#include "Main/device/RecordText.h"
#include "Upgrade/tests/UpgradeTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using upgradetest::Device;

std::vector<std::string> IPs(const std::vector<DEVICE_INFO>& devices)
{
    std::vector<std::string> ips;
    for (const DEVICE_INFO& d : devices)
        ips.push_back(FieldText(d.stSearchInfo.szIP));
    return ips;
}

} // namespace

TEST(UpgradeListRules, TheFilterMatchesFamilyCategoryAndText)
{
    struct Case {
        const char* name;
        DEVICE_INFO dev;
        CUpgradeFilter filter;
        bool passes;
    };
    const Case cases[] = {
        {"family, no text", Device("10.0.0.1"), {4, 32, ""}, true},
        {"IPv6 record, IPv4 filter", Device("fe80::1", "m", "ZEL", "ZEL5100", "1.0", 6), {4, 32, ""}, false},
        {"IPv6 record, IPv6 filter", Device("fe80::1", "m", "ZEL", "ZEL5100", "1.0", 6), {6, 32, ""}, true},
        {"category by the model", Device("10.0.0.2", "m", "unknown", "ZEL5100"), {4, 32, ""}, true},
        {"camera under the camera category", Device("10.0.0.3", "m", "IPC", "ZEL-IPC"), {4, 1, ""}, true},
        {"camera of the family under the family", Device("10.0.0.3", "m", "IPC", "ZEL-IPC"), {4, 32, ""}, false},
        {"recorder under the camera category", Device("10.0.0.4", "m", "NVR", "N8"), {4, 1, ""}, false},
        {"text in the version, any case", Device("10.0.0.5"), {4, 32, "420.0.r"}, true},
        {"text in the address", Device("10.0.7.7"), {4, 32, "0.7.7"}, true},
        {"text in the type, any case of the filter", Device("10.0.0.8"), {4, 32, "zel"}, true},
        {"text nowhere", Device("10.0.0.10"), {4, 32, "xyz"}, false},
        {"text only in the MAC", Device("10.0.0.11", "aa:bb"), {4, 32, "AA:BB"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeFilterPasses(c.dev.stSearchInfo, c.filter), c.passes) << c.name;
}

TEST(UpgradeListRules, ARowFindsOnlyItsOwnRecord)
{
    const UpgradeRecords devices = {Device("10.0.0.1", "02:00:00:00:00:01"), Device("10.0.0.1", "02:00:00:00:00:0A"),
                                    Device("10.0.0.2", "02:00:00:00:00:02")};
    struct Case {
        const char* ip;
        const char* mac;
        int index;
    } const cases[] = {
        {"10.0.0.1", "02:00:00:00:00:0a", 1}, {"10.0.0.1", "02:00:00:00:00:01", 0},
        {"10.0.0.1", "", 0},                  {"10.0.0.2", "02:00:00:00:00:01", -1},
        {"10.0.0.3", "", -1},                 {"", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindUpgradeRecord(devices, c.ip, c.mac), c.index) << c.ip << " " << c.mac;
}

TEST(UpgradeListRules, AnExportWritesTheCheckedRowsOwnRecordsAndCountsTheRest)
{
    const UpgradeRecords devices = {Device("10.0.0.1", "02:00:00:00:00:01"), Device("10.0.0.2", "02:00:00:00:00:02")};
    const CUpgradeExportPick pick = PickUpgradeExport(
        devices, {{"10.0.0.2", "02:00:00:00:00:02"}, {"10.0.0.9", ""}, {"10.0.0.1", "02:00:00:00:00:09"},
                  {"10.0.0.1", "02:00:00:00:00:01"}});
    EXPECT_EQ(pick.records, (std::vector<size_t>{1, 0}));
    EXPECT_EQ(pick.nLeftOut, 2);

    struct Case {
        bool readOnly, saved;
        int leftOut;
        std::wstring key;
    } const outcomes[] = {
        {true, false, 0, L"The file is read-only and was not replaced."},
        {true, true, 3, L"The file is read-only and was not replaced."},
        {false, false, 2, L"Export device list failed!"},
        {false, true, 1, L"Export device list succeed! Devices no longer in the list were left out."},
        {false, true, 0, L"Export device list succeed!"},
    };
    for (const Case& c : outcomes)
        EXPECT_EQ(UpgradeExportResultKey(c.readOnly, c.saved, c.leftOut), c.key);
}

TEST(UpgradeListRules, AnImportWaitsForTheSearchThenForTheManualAdd)
{
    struct Case {
        bool searching, manualAdding;
        const wchar_t* key;
    } const cases[] = {
        {false, false, nullptr},
        {true, false, L"Searching,please wait..."},
        {false, true, L"Manual add,please wait..."},
        {true, true, L"Searching,please wait..."},
    };
    for (const Case& c : cases) {
        const wchar_t* key = UpgradeImportRefusalKey(c.searching, c.manualAdding);
        EXPECT_EQ(key ? std::wstring(key) : L"-", c.key ? std::wstring(c.key) : L"-");
    }
}

TEST(UpgradeListRules, AnImportAddsEachNewAddressOnceWithThePagesLogin)
{
    std::vector<DEVICE_INFO> read = {Device("10.0.0.1"), Device("10.0.0.5", "m", "ZEL", "Z", "1", 6),
                                     Device("10.0.0.6"), Device("10.0.0.5"), Device("10.0.0.7")};
    read[2].bIPConflict = true;
    read[2].nTag = 3;
    const UpgradeRecords onPage = {Device("10.0.0.1"), Device("10.0.0.7")};
    const unsigned char password[16] = {'s', 'e', 'c', 'r', 'e', 't'};
    const std::vector<DEVICE_INFO> added = PickUpgradeImport(read, onPage, "installer", password);
    ASSERT_EQ(IPs(added), (std::vector<std::string>{"10.0.0.5", "10.0.0.6"}));
    for (const DEVICE_INFO& d : added) {
        EXPECT_EQ(d.stSearchInfo.nIPVersion, 4);
        EXPECT_EQ(d.nTag, -1);
        EXPECT_FALSE(d.bIPConflict);
        EXPECT_STREQ(d.szUserName, "installer");
        EXPECT_STREQ(d.szPassword, "secret");
    }
    EXPECT_TRUE(PickUpgradeImport({}, onPage, "u", password).empty());
}

TEST(UpgradeListRules, AnImportCutsALongLoginToItsField)
{
    unsigned char password[16];
    std::memset(password, 'p', sizeof password);
    password[15] = 0;
    const std::vector<DEVICE_INFO> added =
        PickUpgradeImport({Device("10.0.0.1")}, {}, std::string(40, 'u'), password);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(std::string(added[0].szUserName), std::string(15, 'u'));
    EXPECT_EQ(std::string(added[0].szPassword), std::string(15, 'p'));
}
