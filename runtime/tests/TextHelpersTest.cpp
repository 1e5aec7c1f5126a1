/*
 * Exercises the text, message box, date, flag and video helpers, mostly through tables of inputs
 * and expected results. Output buffers and variables are often filled with a marker value first,
 * so a test can tell an untouched result from a written one. The message box test swaps global
 * handlers and puts the earlier ones back at its end. The colour conversion depends on lookup
 * tables that must be initialised before the first call.
 */
#include "platform/DebugOutput.h"
#include "runtime/CommonHelpers.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "runtime/VideoHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(TextHelpers, CopyToFixedBufferAlwaysTerminates)
{
    struct Case {
        const char* src;
        int size;
        const char* field;
    };
    // A 16-byte field keeps 15 characters of the 16-character source, and a size of 1 leaves room
    // for the terminator alone.
    const Case cases[] = {
        {"0123456789abcdef", 16, "0123456789abcde"},
        {"admin", 16, "admin"},
        {"", 16, ""},
        {"ab", 1, ""},
    };
    for (const Case& c : cases) {
        // Larger than the biggest tested size, so that field[c.size] exists and its 'x' reveals an
        // overrun.
        char field[20];
        std::memset(field, 'x', sizeof(field));
        CopyToFixedBuffer(field, c.size, c.src);
        EXPECT_STREQ(field, c.field) << c.src;
        for (int i = static_cast<int>(std::strlen(c.field)); i < c.size; ++i)
            EXPECT_EQ(field[i], '\0') << "zero-filled";
        EXPECT_EQ(field[c.size], 'x') << "nothing written past the field";
    }
    // The source is itself a field without terminator: read no more than the size.
    char src[4] = {'a', 'b', 'c', 'd'};
    char dst[4];
    CopyToFixedBuffer(dst, sizeof(dst), src);
    EXPECT_STREQ(dst, "abc");
}

TEST(TextHelpers, Numbers)
{
    wchar_t buf[64];
    // The smallest int is built by subtraction because 2147483648 does not fit an int literal. The
    // result 11 counts the sign and ten digits, not the terminator.
    EXPECT_EQ(FormatIntToText(-2147483647 - 1, buf), 11);
    EXPECT_STREQ(buf, L"-2147483648");
    wchar_t small[4];
    // Returns the three characters written, not the six that the full number needs.
    EXPECT_EQ(FormatTextW(small, 4, L"%d", 123456), 3);
    EXPECT_STREQ(small, L"123");

    struct Case {
        const wchar_t* text;
        int maxDigits;
        int rc;
        int value;
    };
    // The result is 1 when reading ends at the end of the text or at the digit limit, and 0 when
    // it meets another character. "8a" therefore gives 0 but still stores 8, while "12a45" with a
    // limit of 2 never reaches the letter. Without a leading digit the output stays at -1, and a
    // number too large is held at 2147483647.
    const Case cases[] = {
        {L"37777", 9, 1, 37777}, {L"8a", 9, 0, 8},    {L"", 9, 0, -1},        {L"a1", 9, 0, -1},
        {L"12345", 3, 1, 123},   {L"12a45", 2, 1, 12}, {L"99999999999", 11, 1, 2147483647},
    };
    for (const Case& c : cases) {
        int out = -1;
        EXPECT_EQ(ParseDecimalW(c.text, &out, c.maxDigits), c.rc) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
}

TEST(TextHelpers, CharacterTests)
{
    std::string s = "abc-XYZ_09\xE9";
    // The result is the length of the whole string, not the number of letters changed.
    EXPECT_EQ(ToUpperAscii(s), 11);
    EXPECT_EQ(s, "ABC-XYZ_09\xE9");
    // Only ASCII letters change case; bytes of other characters stay as they are.
    EXPECT_EQ(UpperAscii("ab:CD:9f\xE9"), "AB:CD:9F\xE9");
    EXPECT_EQ(LowerAscii("AB:cd:9F\xC9"), "ab:cd:9f\xC9");
    struct SameCase {
        const char* a;
        const char* b;
        bool same;
    };
    // The last two pairs differ only by 0x20, as upper and lower case letters do, so folding case
    // by masking that bit without a letter check would wrongly match them.
    for (const SameCase& c : {SameCase{"00:1a:2B", "00:1A:2b", true}, SameCase{"", "", true},
                              SameCase{"00:1a", "00:1a:", false}, SameCase{"\xE9", "\xC9", false},
                              SameCase{"a@", "A`", false}})
        EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;

    EXPECT_EQ(IsAlnumTextW(L"abc123", 6), 1);
    EXPECT_EQ(IsAlnumTextW(L"abc_12", 6), 0);
    // The second argument limits the check: three characters end before the underscore.
    EXPECT_EQ(IsAlnumTextW(L"abc_12", 3), 1);
    EXPECT_EQ(IsAlnumTextW(L"", 0), 1);
    EXPECT_EQ(IsAlnumTextW(L"\u00E9", 1), 0);
    EXPECT_EQ(IsIdentifierText("a_B9", 4), 1);
    EXPECT_EQ(IsIdentifierText("a-B9", 4), 0);
    EXPECT_EQ(IsIdentifierText("ab", 0), 1);
    EXPECT_EQ(IsIdentifierText("ab", 3), 0) << "the terminator is not an identifier character";

    const std::pair<const char*, bool> hosts[] = {
        {"", false}, {"my host", false}, {"cam-01.example_net", true}, {"a/b", false}, {"x", true}};
    for (const auto& h : hosts)
        EXPECT_EQ(IsHostNameText(h.first), h.second) << h.first;

    EXPECT_EQ(GetFileNameFromPath("/a/b/fw.bin"), "fw.bin");
    EXPECT_EQ(GetFileNameFromPath("fw.bin"), "fw.bin");
    EXPECT_EQ(GetFileNameFromPath("/a/"), "");
}

TEST(TextHelpers, ShownDeviceTextDropsControlAndDirectionCharacters)
{
    // Literals are split where the next letter is a hex digit, since "\xAE" followed directly by C
    // would be read as one longer escape. The neighbours row holds characters just outside the
    // removed ranges, and the last row ends in an incomplete UTF-8 sequence that must pass
    // unchanged.
    const struct {
        const char* in;
        const char* shown;
    } kCases[] = {
        {"ZEL-IPC", "ZEL-IPC"},
        {"\xE2\x80\xAE" "CPILEZ", "CPILEZ"},                     // right-to-left override
        {"a\xE2\x80\xAA" "b\xE2\x80\xAC" "c\xE2\x80\xAD", "abc"},  // embeddings, pop, left-to-right override
        {"a\xE2\x81\xA6" "b\xE2\x81\xA9", "ab"},                 // isolates
        {"line\r\nbreak\ttab\x01\x1F", "linebreaktab"},
        {"\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xAA"},  // neighbours stay
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"cut \xE2\x80", "cut \xE2\x80"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ShownDeviceText(c.in), c.shown) << c.in;
}

TEST(TextHelpers, HexText)
{
    char hex[16];
    EXPECT_EQ(BytesToHexText(std::string("\x0A\xFF", 2), hex, sizeof(hex)), 4);
    EXPECT_STREQ(hex, "0aff");
    // Seven bytes hold three pairs and the terminator; a fourth pair would need nine.
    EXPECT_EQ(BytesToHexText("admin12345", hex, 7), 6) << "whole bytes that fit, then the terminator";
    EXPECT_STREQ(hex, "61646d");

    struct Case {
        const char* hex;
        size_t size;
        int written;
        std::vector<int> bytes;
    };
    // Decoding stops at the first pair that is incomplete or not hex and does not resume: "4aZZ4b"
    // yields one byte although a good pair follows. The size limits the bytes written, and the
    // 0xEE after them shows that no terminator is added.
    const Case cases[] = {
        {"4a4B", 8, 2, {0x4A, 0x4B, 0xEE}},
        {"4a4", 8, 1, {0x4A, 0xEE}},
        {"4a4B", 1, 1, {0x4A, 0xEE}},
        {"4aZZ4b", 8, 1, {0x4A, 0xEE}},
        {"", 8, 0, {0xEE}},
    };
    for (const Case& c : cases) {
        unsigned char out[8];
        std::memset(out, 0xEE, sizeof(out));
        EXPECT_EQ(HexTextToBytes(c.hex, out, c.size), c.written) << c.hex;
        EXPECT_EQ(std::vector<int>(out, out + c.bytes.size()), c.bytes) << c.hex;
    }
    // A password round-trips through its stored form.
    char stored[64];
    BytesToHexText("Secr3t", stored, sizeof(stored));
    // Zeroed because HexTextToBytes adds no terminator, which the string comparison needs.
    unsigned char back[32] = {};
    HexTextToBytes(stored, back, sizeof(back));
    EXPECT_STREQ(reinterpret_cast<char*>(back), "Secr3t");
}

TEST(MessageBox, ForwardsToTheInstalledDialogOrReportsCancel)
{
    std::vector<std::string> lines;
    DebugOutputSink previousSink = SetDebugOutputSink([&lines](const char* t) { lines.push_back(t); });
    MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    // With no handler installed the call returns 2 and the text goes to the debug output instead.
    EXPECT_EQ(ShowMessageBox(L"Are you sure to reboot?", L"Tip", nullptr, 1, nullptr), 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Are you sure to reboot?"), std::string::npos);

    std::wstring gotText, gotTitle;
    int gotType = -1;
    SetMessageBoxHandler([&](const wchar_t* text, const wchar_t* title, void*, int type, char*) {
        gotText = text;
        gotTitle = title;
        gotType = type;
        return 1;
    });
    EXPECT_EQ(ShowMessageBox(L"Saved", nullptr, nullptr, 0, nullptr), 1);
    EXPECT_EQ(gotText, L"Saved");
    EXPECT_EQ(gotTitle, L"") << "a null title shows as empty";
    EXPECT_EQ(gotType, 0);
    ShowMessageBox(nullptr, L"T", nullptr, 5, nullptr);
    EXPECT_EQ(gotText, L"");
    // The handler refers to locals of this test, so it must be removed before they go out of
    // scope.
    SetMessageBoxHandler(previous);
    SetDebugOutputSink(previousSink);
}

TEST(CommonHelpers, Dates)
{
    struct Case {
        int y, m, d;
        bool valid, leap;
    };
    // The leap flag depends on the year alone, even when the date is refused: year 0 is invalid
    // yet leap, being divisible by 400. 1900 is divisible by 100 but not by 400, so it has no 29
    // February.
    const Case cases[] = {
        {2024, 2, 29, true, true}, {2023, 2, 29, false, false}, {1900, 2, 29, false, false},
        {2000, 2, 29, true, true}, {2023, 4, 31, false, false}, {2023, 12, 31, true, false},
        {0, 1, 1, false, true},    {2023, 0, 1, false, false},  {2023, 13, 1, false, false},
        {2023, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        auto r = IsValidDate(c.y, c.m, c.d);
        EXPECT_EQ(r.first, c.valid) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(r.second, c.leap) << c.y;
    }
}

TEST(CommonHelpers, ResourcesDirAndFlags)
{
    EXPECT_EQ(GetResourcesDirW(L"/opt/kw/ZELConfig"), L"/opt/kw/Resources");
    EXPECT_EQ(GetResourcesDir(L"/opt/\u4E2D/x"), "/opt/\xE4\xB8\xAD/Resources");

    VX_FLAG_SET set;
    // Starts with every bit set, so the test fails if FlagSetZero leaves flag 5 alone.
    std::memset(&set, 0xFF, sizeof(set));
    FlagSetZero(&set);
    EXPECT_FALSE(FlagSetTest(&set, 5));
    // In these cases the result is the flag number divided by four: 5 gives 1 and 127 gives 31.
    // Numbers run from 0 to 127; outside that range setting returns -1 and testing gives false.
    EXPECT_EQ(FlagSetSet(&set, 5), 1);
    EXPECT_TRUE(FlagSetTest(&set, 5));
    EXPECT_EQ(set.words[1], 2u);
    EXPECT_EQ(FlagSetSet(&set, 127), 31);
    EXPECT_TRUE(FlagSetTest(&set, 127));
    EXPECT_EQ(FlagSetClear(&set, 5), 1);
    EXPECT_FALSE(FlagSetTest(&set, 5));
    EXPECT_EQ(FlagSetSet(&set, 128), -1);
    EXPECT_FALSE(FlagSetTest(&set, -1));
}

TEST(VideoHelpers, ResolutionTables)
{
    struct Case {
        int index, ntsc, w, h;
    };
    // The ntsc flag changes the height of some entries, such as index 2 with 144 or 120 lines, and
    // leaves others alike, such as index 15. Each row is also looked up in reverse.
    const Case cases[] = {
        {2, 0, 176, 144}, {2, 1, 176, 120}, {6, 0, 352, 288}, {6, 1, 352, 240},   {14, 1, 960, 480},
        {15, 0, 960, 720}, {15, 1, 960, 720}, {43, 1, 4000, 3000}, {25, 0, 1920, 1080},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        GetResolution(c.index, &w, &h, c.ntsc);
        EXPECT_EQ(w, c.w) << c.index;
        EXPECT_EQ(h, c.h) << c.index;
        EXPECT_EQ(FindResolutionIndex(c.w, c.h, c.ntsc), c.index);
    }
    // A size that is not in the table gives 0.
    EXPECT_EQ(FindResolutionIndex(1, 1, 0), 0);
    int w = -1, h = -1;
    // An index without an entry leaves both outputs as they were.
    GetResolution(44, &w, &h, 0);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
}

TEST(VideoHelpers, ConvertsVideoRangeColours)
{
    InitYuvToRgbTables();
    // One 2 x 2 block each: black, white and a pure red-ish sample.
    struct Case {
        uint8_t y, u, v;
        uint8_t r, g, b;
    };
    // Luma runs from 16 to 235 and 128 is neutral chroma. For the third sample the usual BT.601
    // factors give red as 1.164 * 65 + 1.596 * 112, about 254, while green and blue come out near
    // zero.
    const Case cases[] = {{16, 128, 128, 0, 0, 0}, {235, 128, 128, 255, 255, 255}, {81, 90, 240, 255, 0, 0}};
    for (const Case& c : cases) {
        const uint8_t y[4] = {c.y, c.y, c.y, c.y};
        uint8_t out[16];
        // V is passed before U. One chroma sample covers the whole 2 x 2 block, hence the chroma
        // stride of 1; the output stride counts pixels of four bytes.
        ConvertYuv420ToRgba(out, 2, y, &c.v, &c.u, 2, 1, 2, 2);
        for (int p = 0; p < 4; ++p) {
            EXPECT_NEAR(out[4 * p], c.r, 2);
            EXPECT_NEAR(out[4 * p + 1], c.g, 2);
            EXPECT_NEAR(out[4 * p + 2], c.b, 2);
            EXPECT_EQ(out[4 * p + 3], 255);
        }
    }
    // Bottom-up: the first source row lands in the last output row.
    const uint8_t y[4] = {16, 16, 235, 235};
    const uint8_t u = 128, v = 128;
    uint8_t out[16];
    // The negative height asks for the flip, so the white second row starts at out[0] and the
    // black one at out[8].
    ConvertYuv420ToRgba(out, 2, y, &v, &u, 2, 1, 2, -2);
    EXPECT_GE(out[0], 253);
    EXPECT_EQ(out[8], 0);
}
