/*
 * Checks the manual text function twice: on short made-up sources with known results, and on the
 * real English and Chinese manuals for both families. The first part runs one named test for each
 * table row; the second looks only for leftover markers and the filled-in program name.
 */
#include "ManualText.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

struct Case {
    const char* name;
    const char* source;
    const char* family;
    const char* expected;
    bool ok;
};

const Case kCases[] = {
    {"names are filled in", "{PROGRAM} for {FAMILY}", "QOM", "QOMConfig for QOM", true},
    {"own block kept, other dropped", "a{ZELONLY:b}{QOMONLY:c}d", "ZEL", "abd", true},
    {"other family's view", "a{ZELONLY:b}{QOMONLY:c}d", "QOM", "acd", true},
    {"block spans lines and holds names", "x\n{ZELONLY:## {PROGRAM}\ny\n}z", "ZEL", "x\n## ZELConfig\ny\nz", true},
    {"dropped block with names leaves nothing", "{QOMONLY:{PROGRAM}}.", "ZEL", ".", true},
    {"unclosed block is an error", "a{ZELONLY:b", "ZEL", "a", false},
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ManualTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(ManualTextCases, GivesTheProgramsText)
{
    const Case& c = GetParam();
    // Starts as the opposite of what is expected, so a function that never sets ok fails the test.
    bool ok = !c.ok;
    const QString out = ManualTextForFamily(QString::fromUtf8(c.source), QString::fromUtf8(c.family), &ok);
    EXPECT_EQ(out.toStdString(), c.expected);
    EXPECT_EQ(ok, c.ok);
}

INSTANTIATE_TEST_SUITE_P(All, ManualTextCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores: "own
                             // block kept, other dropped" becomes "own_block_kept__other_dropped".
                             // Case names must still differ after this.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Every source must give both programs a text without leftover markers.
TEST(ManualSources, RenderCleanlyForBothFamilies)
{
    for (const char* lang : {"en", "zh_CN"}) {
        QFile f(QStringLiteral(KW_MANUAL_SOURCE_DIR "/manual_%1.md").arg(QLatin1String(lang)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lang;
        const QString source = QString::fromUtf8(f.readAll());
        for (const char* fam : {"ZEL", "QOM"}) {
            bool ok = false;
            const QString out = ManualTextForFamily(source, QString::fromLatin1(fam), &ok);
            EXPECT_TRUE(ok) << lang << " " << fam;
            EXPECT_FALSE(out.contains(QStringLiteral("ONLY:"))) << lang << " " << fam;
            // Stricter than the marker test: a manual may use an opening brace for blocks and
            // known placeholders only.
            EXPECT_FALSE(out.contains(QLatin1Char('{'))) << lang << " " << fam;
            EXPECT_TRUE(out.contains(QLatin1String(fam) + QStringLiteral("Config"))) << lang << " " << fam;
        }
    }
}

} // namespace
