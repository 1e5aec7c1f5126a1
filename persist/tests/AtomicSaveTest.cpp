/*
 * Puts three ways of saving a file, raw text, the settings object and the workbook writer, through
 * the same file-system situations and compares result codes, modes, links and contents. kWriters
 * is the table the tests loop over, and file names built from each writer's name keep the cases
 * apart in one test directory; the kill test alone uses raw text only. Where a process must be
 * limited or killed, a forked child does the saving and the parent judges what is left on disk.
 */
#include "TestFiles.h"

#include "persist/UIConfig.h"
#include "persist/WorkbookFile.h"
#include "platform/AtomicSave.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Follows links and keeps the set-id and sticky bits with the permissions. A path that cannot be
// examined gives 0, which matches none of the modes expected below.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// lstat looks at the link itself; stat would report on its target, and a link replaced by a plain
// file would go unnoticed.
bool IsLink(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Every name in dir (hidden ones too), sorted.
QStringList Entries(const std::string& dir)
{
    // Subdirectories are left out. QDir::System adds broken links and special files, which
    // QDir::Files alone would hide.
    return QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The writers of the programs' files, each saving "its" content to a path.
struct Writer {
    const char* name;
    std::function<SaveFileResult(const std::string& path)> save;
};

const Writer kWriters[] = {
    {"plain data", [](const std::string& path) { return SaveFileAtomically(path, std::string("new content")); }},
    {"settings",
     [](const std::string& path) {
         // Only a path is set, so the defaults are written. The detailed result is fetched from
         // the object afterwards, since the tests compare codes and not just success.
         CUIConfig cfg;
         cfg.SetFilePath(path);
         cfg.Save();
         return cfg.GetLastSaveResult();
     }},
    {"workbook",
     [](const std::string& path) {
         CWorkbook book;
         book.AddSheet("Sheet1")->SetText(1, 1, "x");
         // Starts as Failed, so a writer that returns without setting the result cannot pass for a
         // success.
         SaveFileResult result = SaveFileResult::Failed;
         WriteWorkbookFile(path, book, &result);
         return result;
     }},
};

class AtomicSaveTest : public ::testing::Test {
protected:
    // The umask belongs to the whole process, so it is put back after each test, even one that
    // changed it and then failed.
    void SetUp() override { m_oldMask = umask(022); }
    void TearDown() override { umask(m_oldMask); }
    CTestDir m_dir;
    mode_t m_oldMask = 022;
};

}  // namespace

TEST_F(AtomicSaveTest, NewFilesFollowTheUmaskAndExistingFilesKeepTheirMode)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        // A new file should get 0666 without the mask's bits: 0666 & ~027 = 0640. A fixed 0644 or
        // 0600 would be caught here.
        umask(027);
        const std::string fresh = m_dir.Path(std::string("fresh-") + w.name);
        ASSERT_EQ(w.save(fresh), SaveFileResult::Ok);
        EXPECT_EQ(ModeOf(fresh), 0640u);

        // With this mask a new file would get 0644, so 0600 after the save can only come from the
        // file that was replaced.
        umask(022);
        const std::string kept = m_dir.Path(std::string("kept-") + w.name);
        WriteText(kept, "old");
        chmod(kept.c_str(), 0600);
        ASSERT_EQ(w.save(kept), SaveFileResult::Ok);
        EXPECT_EQ(ModeOf(kept), 0600u);
        EXPECT_NE(ReadText(kept), "old");
    }
}

TEST_F(AtomicSaveTest, AReadOnlyFileIsLeftAsItIs)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        const std::string path = m_dir.Path(std::string("ro-") + w.name);
        WriteText(path, "the user's own data");
        // Renaming over a file needs write permission on the directory, not on the file, so a save
        // by replacement has to look at the mode itself to refuse here.
        chmod(path.c_str(), 0444);
        EXPECT_EQ(w.save(path), SaveFileResult::ReadOnly);
        EXPECT_EQ(ReadText(path), "the user's own data");
        EXPECT_EQ(ModeOf(path), 0444u);
    }
}

TEST_F(AtomicSaveTest, ALinkIsFollowedAndStaysALink)
{
    ASSERT_EQ(mkdir(m_dir.Path("real").c_str(), 0755), 0);
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        const std::string target = m_dir.Path(std::string("real/") + w.name);
        const std::string link = m_dir.Path(std::string("link-") + w.name);
        WriteText(target, "old");
        // A relative link, resolved against the link's directory.
        ASSERT_EQ(symlink((std::string("real/") + w.name).c_str(), link.c_str()), 0);
        ASSERT_EQ(w.save(link), SaveFileResult::Ok);
        EXPECT_TRUE(IsLink(link));
        EXPECT_NE(ReadText(target), "old");
        EXPECT_EQ(ReadText(link), ReadText(target));
    }
    // A dangling link creates its target.
    const std::string dangling = m_dir.Path("dangling");
    ASSERT_EQ(symlink("real/created", dangling.c_str()), 0);
    EXPECT_EQ(SaveFileAtomically(dangling, std::string("made")), SaveFileResult::Ok);
    EXPECT_TRUE(IsLink(dangling));
    EXPECT_EQ(ReadText(m_dir.Path("real/created")), "made");
    // Links in a loop are refused.
    const std::string loop = m_dir.Path("loop");
    // The link names itself, so following it reaches no file at all.
    ASSERT_EQ(symlink("loop", loop.c_str()), 0);
    EXPECT_EQ(SaveFileAtomically(loop, std::string("x")), SaveFileResult::Failed);
}

TEST_F(AtomicSaveTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        const std::string path = m_dir.Path(std::string("limited-") + w.name);
        WriteText(path, "old");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct rlimit limit {};
            // Even the shortest content, "new content" with 11 bytes, exceeds 8. A write beyond
            // the limit raises SIGXFSZ, which ends a process by default. The limit is set in the
            // child because a lowered hard limit cannot normally be raised again.
            limit.rlim_cur = limit.rlim_max = 8;
            setrlimit(RLIMIT_FSIZE, &limit);
            // _exit keeps the child out of the rest of the test and the parent's exit handlers;
            // the exit code carries the verdict.
            _exit(w.save(path) == SaveFileResult::Failed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checked first, because an exit status means something only for a process that exited by
        // itself.
        ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
        EXPECT_EQ(ReadText(path), "old");
    }
    EXPECT_EQ(Entries(m_dir.Path()).filter(QStringLiteral(".save-")).size(), 0);
}

TEST_F(AtomicSaveTest, KilledSavesLeaveAWholeFileAndNoTemporaries)
{
    const std::string path = m_dir.Path("killed.xml");
    // Equal lengths and one repeated letter each: a shortened file or a mixture of both saves
    // equals neither string.
    const std::string first(64 * 1024, 'a');
    const std::string second(64 * 1024, 'b');
    ASSERT_EQ(SaveFileAtomically(path, first), SaveFileResult::Ok);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                SaveFileAtomically(path, i % 2 ? first : second);
        }
        // The delay runs from 200 to at most 3199 microseconds and differs between rounds, 200 for
        // round 0, 597 for round 1, 376 for round 8, so the kill lands at different steps of a
        // save.
        usleep(static_cast<useconds_t>(200 + (round * 397) % 3000));
        kill(child, SIGKILL);
        // Waiting makes sure the writer is gone before the file is read.
        waitpid(child, nullptr, 0);
        const std::string now = ReadText(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    // The next save clears whatever a kill between linking and renaming left.
    ASSERT_EQ(SaveFileAtomically(path, first), SaveFileResult::Ok);
    EXPECT_EQ(Entries(m_dir.Path()), QStringList{QStringLiteral("killed.xml")});
}
