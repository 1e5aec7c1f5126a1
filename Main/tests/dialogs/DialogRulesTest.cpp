// The rules behind the dialogs, without windows: the user configuration's ranges, the
// details texts, the configuration result texts as each program's packs give them, and the
// message box geometry.
#include "Main/ConfigResultTexts.h"
#include "Main/DetailsTexts.h"
#include "Main/MsgDlgLayout.h"
#include "Main/UserConfigValues.h"
#include "persist/LanguagePack.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <cstring>
#include <map>
#include <string>

namespace {

// The three input fields as typed, and the answer expected for them together.
struct RangeCase {
    const wchar_t* port;
    const wchar_t* timeout;
    const wchar_t* wait;
    UserConfigCheck expected;
};

TEST(UserConfigInput, RangesAndEmptyFields)
{
    // The accepted ranges are 0 to 65535 for the port and 5 to 30 for both the time-out and the
    // wait; the rows sit on and just outside these limits. Text that isn't a number, such as
    // "12a", counts as out of range, and so does 9999999999, which doesn't fit in 32 bits and must
    // not wrap round to a smaller value.
    const RangeCase cases[] = {
        {L"5050", L"20", L"30", UserConfigCheck::Ok},
        {L"0", L"5", L"5", UserConfigCheck::Ok},
        {L"65535", L"30", L"30", UserConfigCheck::Ok},
        {L"65536", L"20", L"30", UserConfigCheck::OutOfRange},
        {L"5050", L"4", L"30", UserConfigCheck::OutOfRange},
        {L"5050", L"31", L"30", UserConfigCheck::OutOfRange},
        {L"5050", L"20", L"4", UserConfigCheck::OutOfRange},
        {L"5050", L"20", L"31", UserConfigCheck::OutOfRange},
        {L"5050", L"0", L"30", UserConfigCheck::OutOfRange},
        {L"99999", L"99999", L"99999", UserConfigCheck::OutOfRange},
        {L"9999999999", L"20", L"30", UserConfigCheck::OutOfRange},
        {L"12a", L"20", L"30", UserConfigCheck::OutOfRange},
        {L"", L"20", L"30", UserConfigCheck::Empty},
        {L"5050", L"", L"30", UserConfigCheck::Empty},
        {L"5050", L"20", L"", UserConfigCheck::Empty},
        // Emptiness is reported before any range.
        {L"70000", L"", L"99", UserConfigCheck::Empty},
    };
    for (const RangeCase& c : cases) {
        // Recognisable start values, so that a refused input which still wrote to the output shows
        // up below.
        UserConfigValues v{1, 2, 3};
        EXPECT_EQ(CheckUserConfigInput(c.port, c.timeout, c.wait, &v), c.expected)
            << "port " << c.port << " timeout " << c.timeout << " wait " << c.wait;
        // The output is written only on Ok. A caller can pass its current settings and keep them
        // when the input is refused, even if just one of the three fields was wrong.
        if (c.expected != UserConfigCheck::Ok) {
            EXPECT_EQ(v.port, 1u);
            EXPECT_EQ(v.timeoutMin, 2u);
            EXPECT_EQ(v.waitSec, 3u);
        }
    }
    // Leading zeros are accepted and the number is still read as decimal: "00080" is 80.
    UserConfigValues v;
    ASSERT_EQ(CheckUserConfigInput(L"00080", L"07", L"29", &v), UserConfigCheck::Ok);
    EXPECT_EQ(v.port, 80u);
    EXPECT_EQ(v.timeoutMin, 7u);
    EXPECT_EQ(v.waitSec, 29u);
}

TEST(DetailsTexts, VersionAndBuildDate)
{
    // Without keepV a V is always put in front, so "V1.0" becomes "VV1.0". With it, a version that
    // already starts with V or v stays as it is, and the small v isn't changed to a capital. An
    // empty version stays empty either way.
    struct { const char* version; bool keepV; const char* expected; } versions[] = {
        {"1.0", false, "V1.0"},
        {"V1.0", false, "VV1.0"},
        {"", false, ""},
        {"V1.0", true, "V1.0"},
        {"v2.3", true, "v2.3"},
        {"2.3", true, "V2.3"},
        {"", true, ""},
    };
    for (const auto& c : versions)
        EXPECT_EQ(DetailsVersionText(c.version, c.keepV), c.expected) << c.version << " " << c.keepV;

    // The date is year << 16 | month << 8 | day, and 0 means no date. Year, month and day are
    // padded with zeros to four, two and two digits, so year 5 gives "0005-01-02".
    struct { uint32_t date; const char* expected; } dates[] = {
        {0, ""},
        {0x07E1010C, "2017-01-12"},
        {(2024u << 16) | (12u << 8) | 31u, "2024-12-31"},
        {(5u << 16) | (1u << 8) | 2u, "0005-01-02"},
    };
    for (const auto& c : dates)
        EXPECT_EQ(DetailsBuildDateText(c.date), c.expected) << std::hex << c.date;
}

TEST(DetailsTexts, FixedFieldIsCutAtItsEnd)
{
    char field[8];
    std::memcpy(field, "ABCDEFGH", 8);  // fills the field, no terminator
    EXPECT_EQ(FixedFieldText(field, sizeof field), "ABCDEFGH");
    // The escape \0 ends before D, which is no octal digit, so exactly eight characters are
    // copied. The text stops at the first zero although more characters follow it.
    std::memcpy(field, "AB\0DEFGH", 8);
    EXPECT_EQ(FixedFieldText(field, sizeof field), "AB");
    std::memset(field, 0, sizeof field);
    EXPECT_EQ(FixedFieldText(field, sizeof field), "");
}

// The items of a language pack file, read apart from the program's own lookup.
std::map<std::wstring, std::wstring> ReadPackItems(const QString& path)
{
    std::map<std::wstring, std::wstring> items;
    QFile file(path);
    // A file that can't be opened gives an empty map, which the caller checks before it compares
    // anything.
    if (!file.open(QIODevice::ReadOnly))
        return items;
    QXmlStreamReader xml(&file);
    // atEnd is also true after an XML error, so a damaged file ends the loop with the items read
    // up to there. If a name occurs twice, the later value is kept.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Item"))
            items[xml.attributes().value("name").toString().toStdWString()] =
                xml.attributes().value("value").toString().toStdWString();
    }
    return items;
}

TEST(ConfigResultTexts, TypesAndResults)
{
    // What each type and result code shows, named by its key in the packs.
    const struct {
        int type;
        const wchar_t* key;
    } types[] = {{0, L"Sync PC"},        {1, L"Manual Sync"}, {2, L"Auto Reboot"}, {3, L"Manual Reboot"},
                 {4, L"Default Device"}, {5, L"DST Save"},    {6, L"NTP Save"},    {7, L"Modify Password"}};
    // Codes 1, 2 and 10 to 17 have a text of their own. The others, including negative and very
    // large ones, must fall back to "Fail".
    const struct {
        int result;
        const wchar_t* key;
    } results[] = {
        {1, L"Success"}, {2, L"Login Error"},
        {10, L"Incorrect password."}, {11, L"Account doesn't exist."}, {12, L"Login over time."},
        {13, L"Account has been registered."}, {14, L"Account has been locked."},
        {15, L"Account is in the blacklist."}, {16, L"System is busy."}, {17, L"Connection failed."},
        {0, L"Fail"}, {3, L"Fail"}, {5, L"Fail"}, {9, L"Fail"}, {-1, L"Fail"}, {18, L"Fail"}, {1 << 30, L"Fail"},
    };
    // Both programs' packs are checked in both languages, four files in all, since each pack can
    // word the same key differently.
    for (const char* program : {"ZELConfig", "QOMConfig"}) {
        for (int language : {0, 1}) {
            const QString path = QStringLiteral(KW_BIN_DIR "/Lang/%1_Lang_%2.xml").arg(program).arg(language);
            const std::map<std::wstring, std::wstring> items = ReadPackItems(path);
            // Ends the whole test, because without items every comparison below would fail for the
            // same reason.
            ASSERT_FALSE(items.empty()) << path.toStdString();
            CLanguagePack pack(path.toStdString());
            const PackLookup lookup = [&pack](const wchar_t* key) { return std::wstring(pack.Translate(key)); };
            // Gives the pack's value for a key. A key the pack lacks gives a marker text with its
            // name, so the gap fails the comparison and can be seen in the message.
            auto expected = [&](const wchar_t* key) {
                auto it = items.find(key);
                return it == items.end() ? L"<no item " + std::wstring(key) + L">" : it->second;
            };
            const std::string where = path.toStdString();
            for (const auto& c : types)
                EXPECT_EQ(ConfigTypeText(c.type, lookup), expected(c.key)) << where << " type " << c.type;
            // An unknown type shows nothing, unlike an unknown result, which shows the failure
            // text.
            for (int type : {-1, 8, 9, 1000})
                EXPECT_EQ(ConfigTypeText(type, lookup), L"") << where << " type " << type;
            for (const auto& c : results)
                EXPECT_EQ(ConfigResultText(c.result, lookup), expected(c.key)) << where << " result " << c.result;
        }
    }
}

TEST(MsgDlgLayout, ButtonsAndHeightPerType)
{
    // One line of text: a 50-pixel text area, the OK button at 97..122, a 132-pixel box.
    const MsgDlgLayout ok = LayoutMsgDlg(MSGBOX_OK, 280, 14);
    // The text area starts at 37 and is at least 50 high, so a 14-pixel text still ends at 87.
    EXPECT_EQ(ok.text.bottom, 87);
    EXPECT_TRUE(ok.showOk);
    EXPECT_FALSE(ok.showCancel);
    EXPECT_TRUE(ok.showClose);
    // The button is 72 wide and centred in the box: (320 - 72) / 2 = 124.
    EXPECT_EQ(ok.ok.left, 124);
    EXPECT_EQ(ok.ok.right, 196);
    EXPECT_EQ(ok.ok.top, 97);
    EXPECT_EQ(ok.ok.bottom, 122);
    // From the text down: 87 + 10 gives the button's top, 25 for its height, and 10 below it,
    // which makes 132.
    EXPECT_EQ(ok.height, 132);
    EXPECT_EQ(ok.width, 320);

    // A centred pair 20 pixels apart.
    const MsgDlgLayout pair = LayoutMsgDlg(MSGBOX_OKCANCEL, 280, 14);
    EXPECT_TRUE(pair.showOk && pair.showCancel);
    // The pair takes 72 + 20 + 72 = 164 pixels, so it starts at (320 - 164) / 2 = 78.
    EXPECT_EQ(pair.ok.left, 78);
    EXPECT_EQ(pair.ok.right, 150);
    EXPECT_EQ(pair.cancel.left, 170);
    EXPECT_EQ(pair.cancel.right, 242);
    EXPECT_EQ(pair.cancel.top, 97);
    EXPECT_EQ(pair.height, 132);

    const MsgDlgLayout none = LayoutMsgDlg(MSGBOX_NOBUTTON, 280, 14);
    // This type drops the close button as well, so the box offers the user no button to end it.
    EXPECT_FALSE(none.showOk || none.showCancel || none.showClose);
    EXPECT_EQ(none.height, 87 + 15 + 10);

    // A long text grows the box in height only.
    const MsgDlgLayout tall = LayoutMsgDlg(MSGBOX_OK, 280, 120);
    // The 120-pixel text is above the minimum, so its own height counts: 37 + 120 = 157. The
    // button and the lower edge move down with it.
    EXPECT_EQ(tall.text.bottom, 157);
    EXPECT_EQ(tall.ok.top, 167);
    EXPECT_EQ(tall.height, 202);
    EXPECT_EQ(tall.width, 320);

    // An unknown type shows no button but still the text and the close button.
    const MsgDlgLayout other = LayoutMsgDlg(3, 280, 14);
    EXPECT_FALSE(other.showOk || other.showCancel);
    EXPECT_TRUE(other.showClose);
    // Only a lower bound is checked: the box must reach below the text.
    EXPECT_GT(other.height, other.text.bottom);
}

} // namespace

#include "ui/FillMsgDlgStyle.h"
#include "ui/VXSkinStyles.h"

namespace {

// Fills one style for each form, checks the three texts that carry the strip's height, and then
// compares the rest pair by pair.
TEST(FillMsgDlgStyle, FormsDifferOnlyInTheTitleStrip)
{
    DialogStyle a;
    DialogStyle b;
    FillMsgDlgStyle(&a, MSGDLG_TITLE_27);
    FillMsgDlgStyle(&b, MSGDLG_TITLE_30);
    EXPECT_EQ(a.bFlag, 1);
    EXPECT_EQ(b.bFlag, 1);
    // Texts 4, 6 and 8 are the ones that differ; their last number is the strip's height, 27 or
    // 30.
    EXPECT_EQ(*a.TextAt(4), L"0,0,10,27");
    EXPECT_EQ(*b.TextAt(4), L"0,0,10,30");
    EXPECT_EQ(*b.TextAt(6), L"30,0,1,30");
    EXPECT_EQ(*b.TextAt(8), L"138,0,10,30");
    // Covers every other text, so a difference that slips into one form only is reported with its
    // index.
    for (int i = 0; i < DialogStyle::kTextCount; ++i) {
        if (i != 4 && i != 6 && i != 8) {
            EXPECT_EQ(*a.TextAt(i), *b.TextAt(i)) << "text " << i;
        }
    }
    // The drag strip and the close pictures are the same in both forms; no title-bar
    // close button is placed (the dialogs add their own).
    EXPECT_EQ(*b.TextAt(54), L"10,0,1000,27");
    // Reading one form is enough from here on, since the loop has compared these texts in both.
    EXPECT_TRUE(a.TextAt(44)->empty());
    EXPECT_EQ(*a.TextAt(0), L"Frame.png");
    EXPECT_EQ(*a.TextAt(48), L"FFFFFF");
}

} // namespace
