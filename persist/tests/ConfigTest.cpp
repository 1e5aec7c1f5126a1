/*
 * Checks the settings object against its XML file: defaults, value rules, the written layout,
 * password protection and failing saves. LoadConfig builds a new object on each call, so what it
 * holds comes from the disk and not from an earlier object; StoredValue and ExpectFullFile read
 * the same file with tinyxml2, independently of the loading code. The key that protects passwords
 * lies in the test directory too, which lets tests damage or delete it. The last test forks
 * several processes that race to create that key.
 */
#include "TestFiles.h"

#include "persist/ConfigXMLPersistImp.h"
#include "persist/ProtectedText.h"
#include "persist/UIConfig.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <tinyxml2.h>

#include <functional>
#include <sys/stat.h>

namespace {

class ConfigTest : public ::testing::Test {
protected:
    // The Config directory does not exist at first. WriteConfig creates it for prepared files;
    // otherwise the first save has to.
    std::string ConfigPath() const { return m_dir.Path("Config/ZELConfig_config.xml"); }

    // A settings object reading the configuration file as it is now.
    std::unique_ptr<CUIConfig> LoadConfig() const
    {
        // Load comes last because it reads from the place the two calls before it set up. Both get
        // the same path, so a later Save writes the file that was loaded.
        auto cfg = std::make_unique<CUIConfig>();
        cfg->SetFilePath(ConfigPath());
        cfg->SetPersist(new CConfigXMLPersistImp(ConfigPath()));
        cfg->Load();
        return cfg;
    }

    void WriteConfig(const std::string& text) const
    {
        // The result is ignored, as tests that write several files in a loop find the directory
        // already there.
        mkdir(m_dir.Path("Config").c_str(), 0755);
        WriteText(ConfigPath(), text);
    }

    // What a settings object holds when nothing usable was read. Whoever changes a default must
    // also adapt the literal XML in the first-save test, which repeats several of these values.
    static void ExpectDefaults(const CUIConfig& c)
    {
        EXPECT_EQ(c.User, L"");
        EXPECT_EQ(c.Password, L"");
        EXPECT_EQ(c.LoginIp, L"");
        EXPECT_EQ(c.Port, 37777);
        EXPECT_FALSE(c.SearchBoadcast);
        EXPECT_FALSE(c.SearchByIp);
        EXPECT_EQ(c.SearchIpS, L"");
        EXPECT_EQ(c.SearchIpE, L"");
        EXPECT_EQ(c.IpTypeFilter, 0);
        EXPECT_EQ(c.DevTypeFilter, 0);
        EXPECT_EQ(c.SDKMethod, 0);
        EXPECT_EQ(c.Language, 0);
        EXPECT_EQ(c.nUpdateTimeout_Minute, 20);
        EXPECT_EQ(c.nUpdateWaittime_Sec, 30);
        EXPECT_EQ(c.BroadcastPort, 5050);
    }

    // The "value" attribute of a key in the file as written.
    std::string StoredValue(const char* key) const
    {
        // Expects Setting and UIConfig to be present; just the key and its attribute are looked at
        // with care. The two marker texts keep an unreadable file and a missing key apart from an
        // empty value.
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(ConfigPath().c_str()) != tinyxml2::XML_SUCCESS)
            return "<unreadable>";
        const tinyxml2::XMLElement* e = doc.FirstChildElement("Setting")->FirstChildElement("UIConfig")->FirstChildElement(key);
        return e && e->Attribute("value") ? e->Attribute("value") : "<missing>";
    }

    CTestDir m_dir;
};

// The order of the elements in the file, not just their names: ExpectFullFile walks this list and
// the file in step. A new setting needs its entry here at the place where it is written.
const char* const kKeyOrder[] = {
    "User", "Password", "LoginIp", "Port", "SearchBoadcast", "SearchByIp", "SearchIpS", "SearchIpE",
    "IpTypeFilter", "DevTypeFilter", "SDKMethod", "Language", "nUpdateTimeout_Minute", "nUpdateWaittime_Sec",
    "BroadcastPort",
};

// A failing ASSERT leaves only this function, and the calling test goes on. The failure is still
// recorded.
void ExpectFullFile(const std::string& path)
{
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name(), "Setting");
    // FirstChild() also sees declarations, comments and text, which FirstChildElement() passes
    // over. The two agree only when the root is the very first node.
    EXPECT_EQ(doc.FirstChild(), root) << "nothing may precede the root element";
    const tinyxml2::XMLElement* section = root->FirstChildElement();
    ASSERT_NE(section, nullptr);
    EXPECT_STREQ(section->Name(), "UIConfig");
    EXPECT_EQ(section->NextSiblingElement(), nullptr);
    const tinyxml2::XMLElement* e = section->FirstChildElement();
    for (const char* key : kKeyOrder) {
        ASSERT_NE(e, nullptr) << "missing " << key;
        EXPECT_STREQ(e->Name(), key);
        EXPECT_NE(e->Attribute("value"), nullptr) << key;
        EXPECT_NE(e->Attribute("Default"), nullptr) << key;
        e = e->NextSiblingElement();
    }
    // After the last expected key the walk must have run off the end; an additional element would
    // still be held in e.
    EXPECT_EQ(e, nullptr) << "more keys than settings";
}

TEST_F(ConfigTest, MissingFileGivesDefaultsAndFirstSaveCreatesTheFileWithEveryKey)
{
    auto cfg = LoadConfig();
    ExpectDefaults(*cfg);
    ASSERT_TRUE(cfg->Save());
    ExpectFullFile(ConfigPath());

    const std::string text = ReadText(ConfigPath());
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("<Setting>", 0), 0u) << "no declaration is written";
    EXPECT_NE(text.find("\n    <UIConfig>"), std::string::npos) << "four blanks of indentation per level";
    // The next checks fix the three forms of a key: numbers carry Default, Min, Max and Scale, a
    // bool has Min and Max without Scale, and text has just Default.
    EXPECT_NE(text.find("<Port value=\"37777\" Default=\"37777\" Min=\"0\" Max=\"0\" Scale=\"0\"/>"), std::string::npos);
    EXPECT_NE(text.find("<SearchBoadcast value=\"0\" Default=\"0\" Min=\"0\" Max=\"1\"/>"), std::string::npos);
    EXPECT_NE(text.find("<User value=\"\" Default=\"\"/>"), std::string::npos);
    EXPECT_NE(text.find("<nUpdateTimeout_Minute value=\"20\" Default=\"20\" Min=\"5\" Max=\"30\" Scale=\"1\"/>"),
              std::string::npos);
}

TEST_F(ConfigTest, EverySettingSurvivesASaveAndLoad)
{
    // Each value differs from its default, so a key that is lost in saving or loading shows up as
    // the default. All are within their ranges, some right at the edge, such as 5 minutes and port
    // 65535, and must come back unclamped.
    auto cfg = LoadConfig();
    cfg->User = L"管理员 admin";
    cfg->Password = L"0a1B2c";
    cfg->LoginIp = L"10.0.0.9";
    cfg->SearchIpS = L"192.168.1.1";
    cfg->SearchIpE = L"192.168.1.254";
    cfg->Port = 8000;
    cfg->IpTypeFilter = 6;
    cfg->DevTypeFilter = 32;
    cfg->SDKMethod = 2;
    cfg->SearchBoadcast = true;
    cfg->SearchByIp = true;
    cfg->Language = 1;
    cfg->nUpdateTimeout_Minute = 5;
    cfg->nUpdateWaittime_Sec = 29;
    cfg->BroadcastPort = 65535;
    ASSERT_TRUE(cfg->Save());

    auto back = LoadConfig();
    EXPECT_EQ(back->User, cfg->User);
    EXPECT_EQ(back->Password, cfg->Password);
    EXPECT_EQ(back->LoginIp, cfg->LoginIp);
    EXPECT_EQ(back->SearchIpS, cfg->SearchIpS);
    EXPECT_EQ(back->SearchIpE, cfg->SearchIpE);
    EXPECT_EQ(back->Port, 8000);
    EXPECT_EQ(back->IpTypeFilter, 6);
    EXPECT_EQ(back->DevTypeFilter, 32);
    EXPECT_EQ(back->SDKMethod, 2);
    EXPECT_TRUE(back->SearchBoadcast);
    EXPECT_TRUE(back->SearchByIp);
    EXPECT_EQ(back->Language, 1);
    EXPECT_EQ(back->nUpdateTimeout_Minute, 5);
    EXPECT_EQ(back->nUpdateWaittime_Sec, 29);
    EXPECT_EQ(back->BroadcastPort, 65535);
}

TEST_F(ConfigTest, BrokenFileLoadsEveryDefaultAndIsRewrittenWholeOnSave)
{
    // Several of these texts hold a readable Port of 1, and still 37777 is expected: a file cut
    // off later, one with a declaration or comment before the root, or one without the UIConfig
    // section is dropped as a whole and not used in part. The binary text is given its length of
    // 12 because it contains a zero byte, where a C string would end.
    const struct {
        const char* name;
        bool present;
        std::string text;
    } kCases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"truncated", true, "<Setting>\n    <UIConfig>\n        <Port value=\"1\" Default=\"37777\"/>\n        <BroadcastPort val"},
        {"not XML", true, "Port=1\nBroadcastPort=2\n"},
        {"binary", true, std::string("\x01\x02\xff\xfe\0garbage", 12)},
        {"declaration first", true, "<?xml version=\"1.0\"?><Setting><UIConfig><Port value=\"1\"/></UIConfig></Setting>"},
        {"comment first", true, "<!-- hand edited --><Setting><UIConfig><Port value=\"1\"/></UIConfig></Setting>"},
        {"no section", true, "<Setting><Other><Port value=\"1\"/></Other></Setting>"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The case before ended with a save, so a complete file is lying there. Without the
        // removal the "missing" case would load that one.
        std::remove(ConfigPath().c_str());
        if (c.present)
            WriteConfig(c.text);
        auto cfg = LoadConfig();
        ExpectDefaults(*cfg);
        ASSERT_TRUE(cfg->Save());
        ExpectFullFile(ConfigPath());
    }
}

TEST_F(ConfigTest, ValuesAreReadByTheFileRulesAndClampedToTheDialogRanges)
{
    // Three outcomes are told apart. Text that is no valid number keeps the default, as "abc"
    // leaves Port at 37777. A number outside its range moves to the nearest end: a time-out of 2
    // becomes 5, 600 becomes 30, and broadcast port 70000 becomes 65535. The wait time has a rule
    // of its own: 0 is raised to 5, but -4 gives the default 30. Limits written in the file have
    // no effect; the ranges come from the program.
    const struct {
        const char* name;
        const char* keys;  // elements inside <UIConfig>
        std::function<void(const CUIConfig&)> check;
    } kCases[] = {
        {"bool Yes is true", "<SearchBoadcast value=\"Yes\"/>", [](const CUIConfig& c) { EXPECT_TRUE(c.SearchBoadcast); }},
        {"bool TRUE is true", "<SearchByIp value=\"TRUE\"/>", [](const CUIConfig& c) { EXPECT_TRUE(c.SearchByIp); }},
        {"bool 2 keeps the default", "<SearchBoadcast value=\"2\"/>", [](const CUIConfig& c) {
             EXPECT_FALSE(c.SearchBoadcast);
             // False is the default as well, so the value alone proves nothing. IsStored shows
             // that a key with an unusable value counts as absent.
             EXPECT_FALSE(c.IsStored(L"SearchBoadcast"));
         }},
        {"a stored false bool is stored", "<SearchByIp value=\"0\"/>", [](const CUIConfig& c) {
             EXPECT_FALSE(c.SearchByIp);
             // The counterpart: a stored 0 equals the default, yet is reported as stored, while
             // keys that are not in the file are not.
             EXPECT_TRUE(c.IsStored(L"SearchByIp"));
             EXPECT_FALSE(c.IsStored(L"SearchBoadcast"));
             EXPECT_FALSE(c.IsStored(L"Port"));
         }},
        {"int abc keeps the default", "<Port value=\"abc\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.Port, 37777); }},
        {"int without value keeps the default", "<Port Default=\"1\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.Port, 37777); }},
        {"int beyond 32 bits keeps the default", "<Port value=\"99999999999\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.Port, 37777); }},
        {"int with blanks and sign", "<SDKMethod value=\"  +3\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.SDKMethod, 3); }},
        {"edited Default, Min, Max, Scale change nothing", "<Port value=\"1\" Default=\"9\" Min=\"5\" Max=\"6\" Scale=\"2\"/>",
         [](const CUIConfig& c) { EXPECT_EQ(c.Port, 1); }},
        {"time-out below range", "<nUpdateTimeout_Minute value=\"2\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.nUpdateTimeout_Minute, 5); }},
        {"time-out above range", "<nUpdateTimeout_Minute value=\"600\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.nUpdateTimeout_Minute, 30); }},
        {"time-out in range", "<nUpdateTimeout_Minute value=\"17\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.nUpdateTimeout_Minute, 17); }},
        {"wait time negative", "<nUpdateWaittime_Sec value=\"-4\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.nUpdateWaittime_Sec, 30); }},
        {"wait time zero", "<nUpdateWaittime_Sec value=\"0\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.nUpdateWaittime_Sec, 5); }},
        {"broadcast port above 16 bits", "<BroadcastPort value=\"70000\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.BroadcastPort, 65535); }},
        {"broadcast port in range", "<BroadcastPort value=\"6060\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.BroadcastPort, 6060); }},
        {"empty text with empty default", "<User value=\"\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.User, L""); }},
        {"UTF-8 text", "<User value=\"操作员\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.User, L"操作员"); }},
        {"escaped text", "<SearchIpS value=\"a&amp;b&lt;\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.SearchIpS, L"a&b<"); }},
        {"first of two equal keys", "<Port value=\"1\"/><Port value=\"2\"/>", [](const CUIConfig& c) { EXPECT_EQ(c.Port, 1); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteConfig(std::string("<Setting><UIConfig>") + c.keys + "</UIConfig></Setting>");
        c.check(*LoadConfig());
    }

    SCOPED_TRACE("root of another name");
    // The root's name is not checked: 12 instead of 37777 shows the file was used. The section's
    // name does matter, as the "no section" case above shows.
    WriteConfig("<Settings><UIConfig><Port value=\"12\"/></UIConfig></Settings>");
    EXPECT_EQ(LoadConfig()->Port, 12);
}

TEST_F(ConfigTest, PasswordIsStoredOnlyProtectedAndSurvivesARoundTrip)
{
    const std::wstring secret = L"3a5b7c9d11";
    auto cfg = LoadConfig();
    cfg->Password = secret;
    ASSERT_TRUE(cfg->Save());

    const std::string text = ReadText(ConfigPath());
    // Searches the whole file, so the password may not turn up in any other key or attribute
    // either.
    EXPECT_EQ(text.find("3a5b7c9d11"), std::string::npos) << text;
    EXPECT_TRUE(kwpersist::IsProtectedText(StoredValue("Password")));
    EXPECT_EQ(LoadConfig()->Password, secret);

    struct stat st {};
    ASSERT_EQ(stat(kwpersist::ProtectionKeyPath().c_str(), &st), 0);
    // The key opens every stored password, so only its owner may read or write it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Another "starts with" test: the key is kept in the user's configuration directory, apart
    // from the settings file it protects.
    EXPECT_EQ(kwpersist::ProtectionKeyPath().rfind(m_dir.Path("xdg-config/ZELConfig/"), 0), 0u);

    // Saving twice gives a fresh nonce, never the same bytes.
    const std::string first = StoredValue("Password");
    ASSERT_TRUE(cfg->Save());
    EXPECT_NE(StoredValue("Password"), first);
}

TEST_F(ConfigTest, PasswordThatCannotBeDecryptedReadsAsEmpty)
{
    auto cfg = LoadConfig();
    cfg->Password = L"abcdef";
    ASSERT_TRUE(cfg->Save());
    // A genuine protected value, from which the damaged ones are made; each then differs from a
    // readable one in a known way.
    const std::string stored = StoredValue("Password");

    // The first case swaps the third character from the end, an A for a B and anything else for an
    // A, so it differs from the stored text whatever this run produced. The others lose their
    // tail, their valid encoding or everything after the mark.
    const struct {
        const char* name;
        std::string value;
    } kCases[] = {
        {"one character changed", stored.substr(0, stored.size() - 3) + (stored[stored.size() - 3] == 'A' ? "B" : "A") + stored.substr(stored.size() - 2)},
        {"cut short", stored.substr(0, 12)},
        {"not base64", std::string(kwpersist::kProtectedMark) + "!!!!"},
        {"mark only", kwpersist::kProtectedMark},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteConfig("<Setting><UIConfig><Password value=\"" + c.value + "\"/></UIConfig></Setting>");
        EXPECT_EQ(LoadConfig()->Password, L"");
    }

    SCOPED_TRACE("key file gone");
    // The undamaged value is put back, since the loop left a broken one in the file. With it in
    // place, the missing key is the only reason for an empty password.
    WriteConfig("<Setting><UIConfig><Password value=\"" + stored + "\"/></UIConfig></Setting>");
    // Success here also proves that the key file existed until now.
    ASSERT_EQ(std::remove(kwpersist::ProtectionKeyPath().c_str()), 0);
    EXPECT_EQ(LoadConfig()->Password, L"");
}

TEST_F(ConfigTest, DamagedKeyFileIsReplacedSoSettingsCanStillBeSaved)
{
    auto cfg = LoadConfig();
    cfg->Password = L"first";
    ASSERT_TRUE(cfg->Save());
    WriteText(kwpersist::ProtectionKeyPath(), "short");
    EXPECT_EQ(LoadConfig()->Password, L"") << "the old value cannot be read with a damaged key";
    // The same object goes on being used, as in a running program: its save has to get past the
    // damaged key, and the value it writes must open in a new object.
    cfg->Password = L"second";
    ASSERT_TRUE(cfg->Save());
    EXPECT_EQ(LoadConfig()->Password, L"second");
    struct stat st {};
    ASSERT_EQ(stat(kwpersist::ProtectionKeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConfigTest, UnprotectedPasswordLoadsAsItIsAndIsProtectedOnTheNextSave)
{
    // The value lacks the protection mark, so it is taken literally and not treated as a damaged
    // secret, which would read as empty.
    WriteConfig("<Setting><UIConfig><Password value=\"plain123\"/></UIConfig></Setting>");
    auto cfg = LoadConfig();
    EXPECT_EQ(cfg->Password, L"plain123");
    ASSERT_TRUE(cfg->Save());
    EXPECT_EQ(ReadText(ConfigPath()).find("plain123"), std::string::npos);
    EXPECT_EQ(LoadConfig()->Password, L"plain123");
}

TEST_F(ConfigTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    // Config/ cannot be created where a file of that name is in the way.
    WriteText(m_dir.Path("blocker"), "not a directory");
    // No persistence object is set here, only a path; the save has to fail because "blocker" is a
    // file and nothing can be created beneath it.
    CUIConfig cfg;
    cfg.SetFilePath(m_dir.Path("blocker/ZELConfig_config.xml"));
    cfg.Load();
    EXPECT_FALSE(cfg.Save());
    EXPECT_EQ(ReadText(m_dir.Path("blocker")), "not a directory");

    // A directory standing where the file should be cannot be replaced.
    mkdir(m_dir.Path("Config").c_str(), 0755);
    mkdir(ConfigPath().c_str(), 0755);
    // The file inside shows that a failed save did not empty or remove the directory to make room.
    WriteText(ConfigPath() + "/keep", "x");
    auto c2 = LoadConfig();
    EXPECT_FALSE(c2->Save());
    EXPECT_EQ(ReadText(ConfigPath() + "/keep"), "x");
}

TEST_F(ConfigTest, DefaultPathIsNamedAfterTheProgram)
{
    // A relative path, so the file used depends on the working directory of the program.
    EXPECT_EQ(DefaultConfigFilePath(), "Config/ZELConfig_config.xml");
}

}  // namespace

// Were two keys in use at some moment, values protected with the one that was overwritten could
// not be opened at the end.
TEST_F(ConfigTest, ProgramsCreatingTheKeyAtOnceAgreeOnOneKey)
{
    // Each child protects a value as the first save of a fresh user would; every value must
    // then open with the one key left on disk.
    constexpr int kChildren = 8;
    std::vector<std::string> outputs;
    std::vector<pid_t> pids;
    for (int i = 0; i < kChildren; ++i) {
        // Each child writes a file of its own, so the key is the only thing they compete for.
        const std::string out = m_dir.Path("protected_" + std::to_string(i));
        outputs.push_back(out);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::optional<std::string> p = kwpersist::ProtectText("secret");
            if (p)
                WriteText(out, *p);
            // Ends the child here; returning would let it fork children of its own in the loop and
            // run the remaining tests a second time.
            _exit(p ? 0 : 1);
        }
        pids.push_back(pid);
    }
    // Every child is waited for before any output is read, so the files are complete and the key
    // on disk is the final one.
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const std::string& out : outputs)
        EXPECT_EQ(kwpersist::UnprotectText(ReadText(out)).value_or("<unreadable>"), "secret") << out;
}
