/*
 * Checks how names for a file type are formed, how a program path is quoted for a desktop entry,
 * and how registration writes and recognises its files. The first two tests only compute strings.
 * The others create a CTestDir before anything else, because the desktop entry and mimeapps.list
 * are looked for in its xdg-data and xdg-config directories. RegisterFileType gives 1 when it
 * changed something and 0 otherwise, and IsFileTypeRegistered judges the state on disk.
 */
#include "TestFiles.h"

#include "persist/FileTypeAssociation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <unistd.h>

namespace {

// RegisterFileType is not told a program, so the tests derive the expected names from the running
// executable. readlink adds no terminating zero, hence the length from n; a failure gives an empty
// string.
std::string Self()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

TEST(FileTypeNames, ProgramIdAndExtensionRules)
{
    // Blanks and a final .exe drop out of the program's name, the MIME type is in lower case, and
    // a leading dot of the extension is optional: "ZEL Config Tool" with ".KWL" gives
    // ZELConfigTool.Files and application/x-zelconfigtool-kwl. Extensions with blanks, slashes or
    // semicolons are refused, as they become part of names and list entries.
    const struct {
        const char* program;
        const char* ext;
        bool ok;
        const char* progId;
        const char* mime;
    } kCases[] = {
        {"/opt/kw/ZELConfig", "cfg", true, "ZELConfig.Files", "application/x-zelconfig-cfg"},
        {"/opt/kw/ZEL Config Tool", ".KWL", true, "ZELConfigTool.Files", "application/x-zelconfigtool-kwl"},
        {"/opt/kw/Old Tool.exe", "dat", true, "OldTool.Files", "application/x-oldtool-dat"},
        {"/opt/kw/ZELConfig", "", false, "", ""},
        {"/opt/kw/ZELConfig", ".", false, "", ""},
        {"/opt/kw/ZELConfig", "../x", false, "", ""},
        {"/opt/kw/ZELConfig", "c f", false, "", ""},
        {"/opt/kw/ZELConfig", "a;rm", false, "", ""},
        {"/opt/kw/ZELConfig", "x/y", false, "", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.program) + " / " + c.ext);
        kwpersist::FileTypeNames n;
        ASSERT_EQ(kwpersist::MakeFileTypeNames(c.program, c.ext, n), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(n.progId, c.progId);
        EXPECT_EQ(n.mimeType, c.mime);
        EXPECT_EQ(n.desktopFile, std::string(c.progId) + ".desktop");
    }
}

TEST(FileTypeNames, ExecLineQuotesThePath)
{
    // Inside the quotes a backslash goes before each dollar sign, backquote, double quote and
    // backslash. A percent sign is doubled instead, because a single one starts a field code such
    // as %f.
    const struct {
        const char* path;
        const char* quoted;
    } kCases[] = {
        {"/opt/kw/ZELConfig", "\"/opt/kw/ZELConfig\""},
        {"/opt/my tools/ZEL", "\"/opt/my tools/ZEL\""},
        {"/opt/$HOME/`x`/a\"b\\c", "\"/opt/\\$HOME/\\`x\\`/a\\\"b\\\\c\""},
        {"/opt/100%/p", "\"/opt/100%%/p\""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(kwpersist::DesktopExecQuote(c.path), c.quoted) << c.path;
}

TEST(FileTypeAssociation, RegisterOnceThenNothingChanges)
{
    CTestDir dir;
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 0);
    EXPECT_EQ(RegisterFileType(L"kwl", L"/opt/icons/kw.png", 0), 1);
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 1);
    EXPECT_EQ(RegisterFileType(L"kwl", L"/opt/icons/kw.png", 0), 0) << "same arguments change nothing";
    EXPECT_EQ(IsFileTypeRegistered(L".kwl"), 1);

    kwpersist::FileTypeNames n;
    ASSERT_TRUE(kwpersist::MakeFileTypeNames(Self(), "kwl", n));
    // A registration has two halves: the desktop entry that names the type, and the line in
    // mimeapps.list that makes this entry its default.
    const std::string desktop = ReadText(dir.Path("xdg-data/applications/" + n.desktopFile));
    EXPECT_NE(desktop.find("Icon=/opt/icons/kw.png"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("MimeType=" + n.mimeType + ";"), std::string::npos);
    EXPECT_NE(ReadText(dir.Path("xdg-config/mimeapps.list")).find(n.mimeType + "=" + n.desktopFile), std::string::npos);
}

TEST(FileTypeAssociation, WrongCommandIsRewrittenWithItsIcon)
{
    CTestDir dir;
    ASSERT_EQ(RegisterFileType(L"kwl", L"/old.png", 0), 1);
    kwpersist::FileTypeNames n;
    ASSERT_TRUE(kwpersist::MakeFileTypeNames(Self(), "kwl", n));
    const std::string entry = dir.Path("xdg-data/applications/" + n.desktopFile);
    // Only the entry is altered. The default in mimeapps.list still points to it, so the foreign
    // command alone must make the type count as unregistered.
    WriteText(entry, "[Desktop Entry]\nType=Application\nExec=\"/somewhere/else\" %f\nIcon=/old.png\n");
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 0);
    EXPECT_EQ(RegisterFileType(L"kwl", L"/new.png", 0), 1);
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 1);
    EXPECT_NE(ReadText(entry).find("Icon=/new.png"), std::string::npos);
}

TEST(FileTypeAssociation, StoredDefaultDifferingOnlyInCaseCountsAsRegistered)
{
    CTestDir dir;
    ASSERT_EQ(RegisterFileType(L"kwl", L"", 0), 1);
    kwpersist::FileTypeNames n;
    ASSERT_TRUE(kwpersist::MakeFileTypeNames(Self(), "kwl", n));
    std::string upper = n.desktopFile;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteText(dir.Path("xdg-config/mimeapps.list"),
              "[Added Associations]\ntext/plain=editor.desktop\n\n[Default Applications]\n" + n.mimeType + "=" + upper +
                  "\nimage/png=viewer.desktop\n");
    // Counting as registered also means no rewrite: the call below returns 0 and leaves the user's
    // spelling alone.
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 1);
    EXPECT_EQ(RegisterFileType(L"kwl", L"", 0), 0);

    // A default of another program is replaced; the user's other lines stay.
    WriteText(dir.Path("xdg-config/mimeapps.list"),
              "[Added Associations]\ntext/plain=editor.desktop\n[Default Applications]\n" + n.mimeType +
                  "=other.desktop\nimage/png=viewer.desktop\n");
    EXPECT_EQ(RegisterFileType(L"kwl", L"", 0), 1);
    const std::string apps = ReadText(dir.Path("xdg-config/mimeapps.list"));
    EXPECT_NE(apps.find("text/plain=editor.desktop"), std::string::npos);
    EXPECT_NE(apps.find("image/png=viewer.desktop"), std::string::npos);
    EXPECT_EQ(apps.find("other.desktop"), std::string::npos);
    EXPECT_EQ(IsFileTypeRegistered(L"kwl"), 1);
}

TEST(FileTypeAssociation, BadExtensionWritesNothing)
{
    CTestDir dir;
    for (const wchar_t* ext : {L"", L"../../evil", L"a b", L"x;y", L"\u00e9t\u00e9"}) {
        // The 0 for a refused extension is the same as for "nothing to change", so the checks
        // after the loop are what prove that no file or directory was created.
        EXPECT_EQ(RegisterFileType(ext, L"/i.png", 1), 0);
        EXPECT_EQ(IsFileTypeRegistered(ext), 0);
    }
    EXPECT_FALSE(FileExists(dir.Path("xdg-data")));
    EXPECT_FALSE(FileExists(dir.Path("xdg-config/mimeapps.list")));
}

}  // namespace
