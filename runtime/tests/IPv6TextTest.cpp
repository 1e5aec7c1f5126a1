#include "runtime/IPv6Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
std::vector<int> Bytes(const unsigned char* b, int n)
{
    return std::vector<int>(b, b + n);
}
} // namespace

TEST(IPv6Text, Digits)
{
    const std::pair<char, int> hex[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {' ', -1}};
    for (const auto& h : hex) {
        EXPECT_EQ(HexDigitValue(h.first), h.second) << h.first;
        EXPECT_EQ(IsHexDigit(h.first), h.second >= 0 ? 1 : 0) << h.first;
    }
    EXPECT_EQ(DecDigitValue('7'), 7);
    EXPECT_EQ(DecDigitValue('a'), -1);
    EXPECT_EQ(IsDecDigit('a'), 0);
}

TEST(IPv6Text, StrictIPv4)
{
    const std::pair<const char*, bool> cases[] = {
        {"1.2.3.4", true},    {"01.2.3.4", true},  {"255.255.255.255", true}, {"1..2.3", false},
        {"1.2.3.4.", false},  {"1.2.3", false},    {"1.2.3.4.5", false},      {"256.1.1.1", false},
        {".1.2.3", false},    {"1.2.3.4 ", false}, {"", false},               {"1.2.3.-4", false},
    };
    for (const auto& c : cases) {
        unsigned char out[4] = {};
        EXPECT_EQ(ParseIPv4(c.first, out), c.second) << c.first;
        EXPECT_EQ(IsIPv4Text(c.first), c.second) << c.first;
    }
    unsigned char out[4];
    ASSERT_TRUE(ParseIPv4("010.2.30.255", out));
    EXPECT_EQ(Bytes(out, 4), (std::vector<int>{10, 2, 30, 255}));
    EXPECT_FALSE(IsIPv4Text(std::string(300, '1').c_str()));
}

TEST(IPv6Text, ParsesIPv6)
{
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {"::1", true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"::", true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"2001:db8::ff00:42", true, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0, 0, 0x42}},
        {"1:2:3:4:5:6:7:8", true, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}},
        {"fe80::", true, {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"::ffff:1.2.3.4", true, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4}},
        {"::192.168.1.1", true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 192, 168, 1, 1}},
        {"1::2::3", false, {}},
        {":1::2", false, {}},
        {"1:2:3:4:5:6:7", false, {}},
        {"1:2:3:4:5:6:7:8:9", false, {}},
        {"1:2:3:4:5:6:7::8", false, {}},
        {"1:", false, {}},
        {"12345::", false, {}},
        {"1::g", false, {}},
        {":::", false, {}},
        {"::1.2.3", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned char out[16];
        std::memset(out, 0xAA, sizeof(out));
        EXPECT_EQ(ParseIPv6(c.text, out), c.ok);
        EXPECT_EQ(IsIPv6Text(c.text), c.ok);
        if (c.ok) {
            EXPECT_EQ(Bytes(out, 16), c.bytes);
        }
    }
}

TEST(IPv6Text, ParsesPrefixes)
{
    unsigned char out[16];
    unsigned char mask[16];
    ASSERT_TRUE(ParseIPv6WithPrefix("2001:DB8::/33", out, mask));
    EXPECT_EQ(Bytes(out, 4), (std::vector<int>{0x20, 0x01, 0x0d, 0xb8}));
    EXPECT_EQ(Bytes(mask, 16), (std::vector<int>{0xff, 0xff, 0xff, 0xff, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(ParseIPv6WithPrefix("::1/128", out, mask));
    EXPECT_EQ(out[15], 1);
    EXPECT_EQ(mask[15], 0xff);
    ASSERT_TRUE(ParseIPv6WithPrefix("1:2:3:4:5:6:7:8", out, nullptr));
    EXPECT_EQ(out[15], 8);

    const char* failures[] = {"::1/129", "::1/-1", "1::2::3", "1:2:3", "12345::", "1:2:3:4:5:6:7:8:9", "x::"};
    for (const char* f : failures)
        EXPECT_FALSE(ParseIPv6WithPrefix(f, out, mask)) << f;
    EXPECT_FALSE(ParseIPv6WithPrefix(nullptr, out, mask));
    EXPECT_FALSE(ParseIPv6WithPrefix("::1", nullptr, mask));
}

TEST(IPv6Text, Formats)
{
    struct Case {
        std::vector<int> bytes;
        int prefix;
        const char* text;
    };
    const Case cases[] = {
        {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, -1, "2001:0db8::0001"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, "::"},
        {{0, 1, 0, 0, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7}, -1, "0001::0002:0003:0004:0005:0006:0007"},
        {{0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, -1, "::0003:0000:0000:0000:0000:0008"},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16, "0001::/16"},
        {{0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 0}, -1, "0001:0002:0003:0004:0005:0006:0007:0000"},
        {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 33, "2001:0db8::0001/33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned char addr[16];
        for (int i = 0; i < 16; ++i)
            addr[i] = static_cast<unsigned char>(c.bytes[i]);
        unsigned char mask[16] = {};
        for (int b = 0; b < c.prefix; ++b)
            mask[b / 8] |= static_cast<unsigned char>(0x80 >> (b % 8));
        char out[64];
        ASSERT_TRUE(FormatIPv6(addr, c.prefix >= 0 ? mask : nullptr, out, sizeof(out)));
        EXPECT_STREQ(out, c.text);
        char tight[64];
        EXPECT_TRUE(FormatIPv6(addr, c.prefix >= 0 ? mask : nullptr, tight, std::strlen(c.text) + 1));
        EXPECT_FALSE(FormatIPv6(addr, c.prefix >= 0 ? mask : nullptr, tight, std::strlen(c.text)));
    }
    unsigned char zero[16] = {};
    EXPECT_FALSE(FormatIPv6(zero, nullptr, nullptr, 8));
}

TEST(IPv6Text, MappedForm)
{
    unsigned char mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 0, 0, 1};
    uint32_t v4 = 0;
    EXPECT_TRUE(IsIPv4Mapped(mapped));
    ASSERT_TRUE(GetMappedIPv4(mapped, &v4));
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&v4);
    EXPECT_EQ(Bytes(b, 4), (std::vector<int>{10, 0, 0, 1})) << "network order is kept";
    mapped[3] = 1;
    EXPECT_FALSE(IsIPv4Mapped(mapped));
    EXPECT_FALSE(GetMappedIPv4(mapped, &v4));
}
