/*
 * Checks that a text key is turned into its translation, or into the key itself when no usable
 * pack has it, and that SDK error codes become readable messages through the same lookup. Most
 * pack tests write an XML file into a test directory and build their own CLanguagePack on it. The
 * tests of the free functions share process-wide state instead: g_nLanguage, the pack directory
 * and a global pack that is loaded once, so the order in which Translate() is first called
 * matters. The last test reads the packs produced by the build directly with tinyxml2 and compares
 * their keys.
 */
#include "TestFiles.h"

#include "persist/LanguagePack.h"
#include "persist/SdkErrorText.h"
#include "persist/TextCodec.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// The entries are pasted in unescaped, so callers must pass complete XML elements, encoded as
// UTF-8 to match the declaration.
std::string Pack(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang>\n" + entries + "</Lang>\n";
}

TEST(LanguagePack, MissingPackGivesTheKeyUntilThePackAppears)
{
    CTestDir dir;
    // The object is built before the file exists. A failed load is not remembered as final: the
    // same object finds the pack on a later Translate() call.
    CLanguagePack pack(dir.Path("pack.xml"));
    EXPECT_STREQ(pack.Translate(L"Attention"), L"Attention");
    EXPECT_FALSE(pack.IsLoaded());

    WriteText(dir.Path("pack.xml"), Pack("<Item name=\"Attention\" value=\"注意\"/>"));
    EXPECT_STREQ(pack.Translate(L"Attention"), L"注意");
    EXPECT_STREQ(pack.Translate(L"Not in pack"), L"Not in pack");
}

TEST(LanguagePack, BrokenPackGivesTheKeysAndIsTriedAgain)
{
    CTestDir dir;
    const struct {
        const char* name;
        std::string text;
    } kCases[] = {
        {"empty file", ""},
        {"truncated", "<Lang><Item name=\"OK\" value=\"好\"/><Item name=\"Cancel\" val"},
        {"not XML", "OK=好\n"},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
    };
    // Each case builds a new object on the same path, so nothing loaded by the previous case
    // carries over. In the truncated case the OK entry is complete before the cut, yet the key is
    // expected back: a pack that does not parse as a whole contributes no entries.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteText(dir.Path("pack.xml"), c.text);
        CLanguagePack pack(dir.Path("pack.xml"));
        EXPECT_STREQ(pack.Translate(L"OK"), L"OK");
        EXPECT_STREQ(pack.Translate(L"Cancel"), L"Cancel");
        WriteText(dir.Path("pack.xml"), Pack("<Item name=\"OK\" value=\"确定\"/>"));
        EXPECT_STREQ(pack.Translate(L"OK"), L"确定");
    }
}

TEST(LanguagePack, EntriesFollowThePackRules)
{
    CTestDir dir;
    WriteText(dir.Path("pack.xml"),
              "<AnyRoot>\n"
              "  <!-- a comment -->\n"
              "  <Item name=\"Close\" value=\"first\"/>\n"
              "  <Item name=\"Close\" value=\"second\"/>\n"
              "  <Item name=\"NoValue\"/>\n"
              "  <Item value=\"no name\"/>\n"
              "  <Other name=\"Help\" value=\"帮助\"/>\n"
              "  <Item name=\"Empty\" value=\"\"/>\n"
              "</AnyRoot>\n");
    CLanguagePack pack(dir.Path("pack.xml"));
    EXPECT_STREQ(pack.Translate(L"Close"), L"second") << "a later entry replaces an earlier one";
    EXPECT_STREQ(pack.Translate(L"NoValue"), L"NoValue");
    EXPECT_STREQ(pack.Translate(L"Help"), L"帮助") << "any element name is an entry";
    // An empty value attribute is a translation to nothing, whereas an entry without a value
    // attribute is ignored and gives the key.
    EXPECT_STREQ(pack.Translate(L"Empty"), L"");
    EXPECT_STREQ(pack.Translate(nullptr), L"");
}

TEST(LanguagePack, LongTextsAreCutAndBuffersRotateAfterFive)
{
    CTestDir dir;
    const std::string longText(2000, 'x');
    WriteText(dir.Path("pack.xml"), Pack("<Item name=\"Long\" value=\"" + longText + "\"/>"));
    CLanguagePack pack(dir.Path("pack.xml"));
    // Of 2000 characters 1023 remain. The next check shows that the same limit holds for a key
    // that comes back untranslated: 1500 characters are cut to 1023.
    EXPECT_EQ(std::wstring(pack.Translate(L"Long")), std::wstring(1023, L'x'));
    EXPECT_EQ(std::wstring(pack.Translate(std::wstring(1500, L'k').c_str())), std::wstring(1023, L'k'));

    // The returned pointers lead into five buffers used in turn, so a caller must copy a text it
    // needs beyond four further calls. The two calls above have already moved the rotation on;
    // results[0] is therefore just the buffer that comes round again five calls later.
    const wchar_t* results[5];
    const wchar_t* keys[5] = {L"a", L"b", L"c", L"d", L"e"};
    for (int i = 0; i < 5; ++i)
        results[i] = pack.Translate(keys[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(results[i], keys[i]) << "still valid after four further calls";
    const wchar_t* sixth = pack.Translate(L"f");
    // This compares the pointers, not the texts; the checks after it show that the one buffer was
    // overwritten and its neighbour was not.
    EXPECT_EQ(sixth, results[0]) << "the sixth call reuses the first buffer";
    EXPECT_STREQ(results[0], L"f");
    EXPECT_STREQ(results[1], L"b");
}

TEST(LanguagePack, GlobalTranslateReadsThePackOfTheLanguageIndex)
{
    CTestDir dir;
    mkdir(dir.Path("Lang").c_str(), 0755);
    WriteText(dir.Path("Lang/ZELConfig_Lang_0.xml"), Pack("<Item name=\"Attention\" value=\"Attention!\"/>"));
    WriteText(dir.Path("Lang/ZELConfig_Lang_1.xml"),
              Pack("<Item name=\"Attention\" value=\"注意\"/>"
                   "<Item name=\"account is being used\" value=\"账户正在使用\"/>"
                   "<Item name=\"unknow error, code:\" value=\"未知错误，代码：\"/>"));
    // The directory set here is the parent of the Lang folder, since the lookup adds "Lang" and
    // the file name itself.
    SetLanguagePackDir(kwpersist::Utf8ToWide(dir.Path()));

    // The order of the three languages matters. Language 3 has no file, so nothing is loaded and
    // the next call tries again; language 1 then loads its pack, and the switch to 0 no longer has
    // an effect. The test needs a process in which the global pack has not been loaded before.
    g_nLanguage = 3;
    EXPECT_STREQ(Translate(L"Attention"), L"Attention") << "no pack for language 3";
    g_nLanguage = 1;
    EXPECT_STREQ(Translate(L"Attention"), L"注意");
    g_nLanguage = 0;
    EXPECT_STREQ(Translate(L"Attention"), L"注意") << "the pack is loaded once per run";
    EXPECT_EQ(SdkErrorText(0x80000098u), L"账户正在使用");
    // A code without a message of its own gives the translated prefix, a space and the code as
    // eight hexadecimal digits.
    EXPECT_EQ(SdkErrorText(0x80000099u), L"未知错误，代码： 0x80000099");
}

TEST(LanguagePackPath, NamedAfterTheProgramAndTheLanguage)
{
    EXPECT_EQ(LanguagePackPath(L"/opt/kw", 1), "/opt/kw/Lang/ZELConfig_Lang_1.xml");
    // An empty program directory stands for the current one, so the path starts with "." and not
    // with the root "/".
    EXPECT_EQ(LanguagePackPath(L"", 0), "./Lang/ZELConfig_Lang_0.xml");
}

TEST(SdkErrorText, CodesMapToTheirMessages)
{
    // The suffix is empty for codes with their own message. For other codes it is the number in
    // upper-case hexadecimal, padded to eight digits: 0xABC gives " 0x00000ABC". Several codes may
    // share one key.
    const struct {
        unsigned code;
        const wchar_t* key;
        const wchar_t* suffix;
    } kCases[] = {
        {0x80000002u, L"network error, maybe timeout", L""},
        {0x8000006Cu, L"network error, maybe timeout", L""},
        {0x80000015u, L"return data error", L""},
        {0x80000019u, L"not authorized", L""},
        {0x80000038u, L"set network config failed", L""},
        {0x80000056u, L"password error,it has exceeded the limit number of times", L""},
        {0x80000064u, L"password error", L""},
        {0x80000096u, L"password error", L""},
        {0x80000097u, L"password error", L""},
        {0x80000065u, L"user not exist", L""},
        {0x80000093u, L"user not exist", L""},
        {0x80000066u, L"login time out", L""},
        {0x8000006Bu, L"login time out", L""},
        {0x80000067u, L"account logged", L""},
        {0x80000068u, L"acount locked", L""},
        {0x80000069u, L"acount is blacklisted", L""},
        {0x8000006Au, L"insufficient resources,the system is busy", L""},
        {0x8000006Eu, L"exceed the maximum number of connections", L""},
        {0x8000006Fu, L"only supports the third generation protocol", L""},
        {0x80000094u, L"user permissions beyond group permissions", L""},
        {0x80000098u, L"account is being used", L""},
        {100u, L"Allocate memory failed", L""},
        {0x80000099u, L"unknow error, code:", L" 0x80000099"},
        {0u, L"unknow error, code:", L" 0x00000000"},
        {0xABCu, L"unknow error, code:", L" 0x00000ABC"},
    };
    // The expected text also goes through Translate(), so the test holds whichever global pack an
    // earlier test has loaded. It is copied into a std::wstring at once, before later calls can
    // reuse its buffer.
    for (const auto& c : kCases)
        EXPECT_EQ(SdkErrorText(c.code), std::wstring(Translate(c.key)) + c.suffix) << std::hex << c.code;
}

// The packs laid out by the build.
std::map<std::string, std::string> LoadBuiltPack(const std::string& file)
{
    std::map<std::string, std::string> entries;
    tinyxml2::XMLDocument doc;
    // A non-fatal check is used because gtest's ASSERT macros need a function that returns void.
    // Without a root element the caller gets an empty map.
    EXPECT_EQ(doc.LoadFile((std::string(KW_BIN_DIR) + "/Lang/" + file).c_str()), tinyxml2::XML_SUCCESS) << file;
    if (!doc.RootElement())
        return entries;
    for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        if (e->Attribute("name") && e->Attribute("value"))
            entries[e->Attribute("name")] = e->Attribute("value");
    return entries;
}

TEST(BuiltLanguagePacks, BothLanguagesHoldTheSameKeysAndTheProgramNamesDiffer)
{
    const auto en = LoadBuiltPack("ZELConfig_Lang_0.xml");
    const auto zh = LoadBuiltPack("ZELConfig_Lang_1.xml");
    const auto qomEn = LoadBuiltPack("QOMConfig_Lang_0.xml");
    const auto qomZh = LoadBuiltPack("QOMConfig_Lang_1.xml");
    ASSERT_FALSE(en.empty());
    std::set<std::string> enKeys, zhKeys;
    for (const auto& e : en)
        enKeys.insert(e.first);
    for (const auto& e : zh)
        zhKeys.insert(e.first);
    // Only the keys can be compared, because the values are in different languages.
    EXPECT_EQ(enKeys, zhKeys);
    // The second program's packs are compared by size alone: the programs have differently worded
    // keys for the wrong-device-type message, so the key sets cannot be equal.
    EXPECT_EQ(qomEn.size(), en.size());
    EXPECT_EQ(qomZh.size(), zh.size());

    const char* const kRequired[] = {
        "Type", "Model", "IP", "Port", "MAC", "Serial No.", "Version", "Subnet Mask", "Gateway",
        "account is being used", "unknow error, code:", "Allocate memory failed", "Attention", "OK", "Cancel",
        "Operation Manual.pdf", "ProductName", "ProductVer", "CopyrightString",
        "Export device list succeed!", "Export device list failed!",
    };
    for (const char* key : kRequired) {
        EXPECT_EQ(en.count(key), 1u) << key;
        EXPECT_EQ(zh.count(key), 1u) << key;
    }
    // at() throws std::out_of_range for a missing key, which gtest reports as a failure of this
    // test.
    EXPECT_NE(zh.at("Attention"), en.at("Attention"));
    EXPECT_EQ(en.at("ProductName"), "ZELConfig");
    EXPECT_EQ(qomEn.at("ProductName"), "QOMConfig");
    EXPECT_EQ(qomEn.count("Device type is not QOM."), 1u);
    EXPECT_EQ(en.count("Device type is not ZEL."), 1u);
    // Only the translated texts must be free of the other program's name; the key is printed to
    // find the entry.
    for (const auto& e : qomEn)
        EXPECT_EQ(e.second.find("ZEL"), std::string::npos) << e.first;
}

}  // namespace
