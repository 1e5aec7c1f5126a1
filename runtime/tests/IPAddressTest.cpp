#include "runtime/IPAddress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

TEST(IPAddress, TextToNumbers)
{
    struct Case {
        const char* text;
        int asInt;
        unsigned asUInt;
    };
    const Case cases[] = {
        {"192.168.1.10", static_cast<int>(0xC0A8010Au), 0xC0A8010Au},
        {"10.0.0.1", 0x0A000001, 0x0A000001u},
        {"1.2", 258, 0xFFFFFFFFu},
        {"1.2.3", 66051, 0xFFFFFFFFu},
        {"1.2.3.", 16909056, 0xFFFFFFFFu},
        {"1.2.3.4.5", 0x02030405, 0x01020304u},
        {".1.2.3", 0, 0x00010203u},
        {"255.255.255.255", -1, 0xFFFFFFFFu},
        {"", 0, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IPTextToInt(c.text), c.asInt);
        EXPECT_EQ(IPTextToUInt(c.text), c.asUInt);
    }
    uint32_t value = 0;
    EXPECT_TRUE(TryIPTextToUInt("255.255.255.255", &value));
    EXPECT_EQ(value, 0xFFFFFFFFu);
    EXPECT_FALSE(TryIPTextToUInt("1.2.3", &value));
}

TEST(IPAddress, SortsAsUnsignedAddresses)
{
    std::vector<std::string> ips = {"192.168.1.10", "10.0.0.2", "255.255.255.254", "172.16.0.1", "10.0.0.1",
                                    "192.168.1.9"};
    std::sort(ips.begin(), ips.end(), IPTextLess);
    EXPECT_EQ(ips, (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "172.16.0.1", "192.168.1.9", "192.168.1.10",
                                             "255.255.255.254"}));
    EXPECT_LT(IPTextToSortKey("10.0.0.1"), IPTextToSortKey("192.168.0.1"));
}

TEST(IPAddress, PaddedKeyOfListSorts)
{
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"10.1.2.30", "010001002030"},
        {"192.168.1.9", "192168001009"},
        {"0.0.0.0", "000000000000"},
        {"", "000"},
        {"1.2", "001002"},
        {"1..2", "001000002"},
        {"1.2.", "001002000"},
        {"1234.5", "1234005"},
        {"fe80::1", "fe80::1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IPTextPaddedKey(c.text), c.key);
    }
    // Numeric order for dotted addresses, unlike the text itself.
    EXPECT_LT(IPTextPaddedKey("10.0.0.9"), IPTextPaddedKey("10.0.0.10"));
    EXPECT_LT(IPTextPaddedKey("9.255.255.255"), IPTextPaddedKey("10.0.0.0"));
}

TEST(IPAddress, SameSubnet)
{
    struct Case {
        const char* ip;
        const char* mask;
        const char* gateway;
        int same;
    };
    const Case cases[] = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", 1},
        {"192.168.1.10", "255.255.255.0", "192.168.2.1", 0},
        {"192.168.1.10", "255.255.0.0", "192.168.2.1", 1},
        // An all-ones mask or gateway is a real value, not a conversion failure.
        {"10.0.0.7", "255.255.255.255", "10.0.0.7", 1},
        {"10.0.0.7", "255.255.255.255", "10.0.0.1", 0},
        {"10.0.0.7", "0.0.0.0", "255.255.255.255", 1},
        {"10.0.0", "255.0.0.0", "10.0.0.1", 0},
        {"10.0.0.7", "255.0.0", "10.0.0.1", 0},
        {"10.0.0.7", "255.0.0.0", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ip << " " << c.mask << " " << c.gateway);
        EXPECT_EQ(IsSameSubnet(c.ip, c.mask, c.gateway), c.same);
    }
}

namespace {
std::vector<std::string> Slots(const char (*slots)[IP_SLOT_SIZE], int n)
{
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(slots[i]);
    return out;
}
} // namespace

TEST(IPAddress, FillsConsecutiveAddresses)
{
    struct Case {
        const char* start;
        int count;
        std::vector<std::string> slots;
    };
    const Case cases[] = {
        {"10.0.0.254", 4, {"10.0.0.254", "10.0.0.255", "10.0.1.0", "10.0.1.1"}},
        {"192.168.255.255", 2, {"192.168.255.255", "192.169.0.0"}},
        {"10.255.255.255", 2, {"10.255.255.255", "11.0.0.0"}},
        {"255.255.255.254", 5, {"255.255.255.254", "255.255.255.255", "untouched", "untouched", "untouched"}},
        {"1.1.1.1", 1, {"1.1.1.1", "untouched"}},
        {"001.002.003.004xxxxxxx", 2, {"001.002.003.004", "1.2.3.5"}},
        // A part at the largest int carries like any part past 255.
        {"1.1.1.2147483647", 2, {"1.1.1.214748364", "1.1.2.0"}},
        {"2147483647.255.255.255", 2, {"2147483647.255.", "untouched"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        char slots[8][IP_SLOT_SIZE];
        for (auto& s : slots) {
            std::memset(s, 'x', IP_SLOT_SIZE);
            std::strcpy(s, "untouched");
        }
        EXPECT_EQ(FillIPRange(c.start, c.count, slots), 1);
        EXPECT_EQ(Slots(slots, static_cast<int>(c.slots.size())), c.slots);
        // A written slot is zero-padded to its end.
        EXPECT_EQ(slots[0][IP_SLOT_SIZE - 1], '\0');
    }
}

TEST(IPAddress, AddsAnOffsetWithCarry)
{
    struct Case {
        const char* start;
        int offset;
        int keepStart;
        const char* result;
    };
    const Case cases[] = {
        {"192.168.1.250", 10, 0, "192.168.2.4"},
        {"192.168.1.250", 5, 0, "192.168.1.255"},
        {"192.168.1.250", 6, 0, "192.168.2.0"},
        {"192.168.255.250", 6, 0, "192.169.0.0"},
        {"10.0.0.1", 512, 0, "10.0.2.1"},
        {"255.255.255.250", 10, 0, "255.0.0.4"},
        {"250.255.255.250", 300, 0, "251.0.1.38"},
        {"010.001.1.1", 0, 0, "010.001.1.1"},
        {"0123456789.123456789", 0, 0, "0123456789.1234"},
        {"1.2.3.4 keep this text", 9, 1, "1.2.3.4 keep this text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.offset);
        char slot[IP_SLOT_SIZE];
        std::memset(slot, 'x', sizeof(slot));
        EXPECT_EQ(AddToIPAddress(c.start, c.offset, slot, c.keepStart), 1);
        EXPECT_STREQ(slot, c.result);
        EXPECT_EQ(slot[IP_SLOT_SIZE - 1], '\0');
    }
}

TEST(IPAddress, ValidDottedText)
{
    struct Case {
        const char* text;
        bool valid;
        bool validHost;
    };
    const Case cases[] = {
        {"1.2.3.4", true, true},
        {"1.2.3.4  ", true, true},
        {"1.2.3.4x", false, false},
        {"1.2.3.4 x", false, false},
        {"256.1.1.1", false, false},
        {"1.2.3", false, false},
        {"-1.2.3.4", false, false},
        {"1.2.3.1234", false, false},
        {"0.0.0.0", true, false},
        {"192.168.1.255", true, false},
        {"192.168.1.254", true, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidIPv4Text(std::string(c.text)), c.valid);
        EXPECT_EQ(IsValidIPv4Text(c.text, 16), c.valid);
        EXPECT_EQ(IsValidHostIPv4Text(std::string(c.text)), c.validHost);
    }
}

TEST(IPAddress, FieldReadsStopAtTheFieldWidth)
{
    // A field filled to its width without a terminator, followed by more text.
    struct {
        char ip[7];
        char after[16];
    } record;
    std::memcpy(record.ip, "1.2.3.4", 7);
    std::strcpy(record.after, "x");
    EXPECT_TRUE(IsValidIPv4Text(record.ip, sizeof(record.ip)));
    EXPECT_TRUE(IsValidHostIPv4Text(record.ip, sizeof(record.ip)));

    struct {
        char mac[17];
        char after[8];
    } mac;
    std::memcpy(mac.mac, "aa:bb:cc:dd:ee:ff", 17);
    std::strcpy(mac.after, "x");
    EXPECT_EQ(IsMacText(mac.mac, sizeof(mac.mac)), 1);
}

TEST(IPAddress, MacText)
{
    struct Case {
        const char* text;
        int mac;
    };
    const Case cases[] = {
        {"aa:bb:cc:dd:ee:ff", 1}, {"zz:zz:zz:zz:zz:zz", 1}, {"00:1A:2b:3C:4d:5E", 1}, {"aa-bb-cc-dd-ee-ff", 0},
        {"aa:bb:cc:dd:ee:f", 0},  {"aa:bb:cc:dd:ee:ff:", 0}, {"aa:bb:cc:dd:e_:ff", 0}, {"aabb:cc:dd:ee:ff:", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsMacText(std::string(c.text)), c.mac);
        EXPECT_EQ(IsMacText(c.text, 40), c.mac);
    }
}
