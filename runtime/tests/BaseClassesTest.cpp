#include "platform/TextConversion.h"
#include "platform/Threads.h"
#include "runtime/CVXEvent.h"
#include "runtime/CVXFile.h"
#include "runtime/CVXLocalTime.h"
#include "runtime/CVXStreamConvert.h"
#include "runtime/CVXSystem.h"
#include "runtime/CVXThread.h"
#include "runtime/CVXToolMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

using namespace VX_SOFT_BASE;

namespace {

// Switches the process's character type to a locale for one test.
class ScopedCType {
public:
    explicit ScopedCType(const char* name) : m_old(std::setlocale(LC_CTYPE, nullptr))
    {
        m_ok = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~ScopedCType() { std::setlocale(LC_CTYPE, m_old.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok;
};

} // namespace

TEST(StreamConvert, ConvertsBothWaysAndKeepsBothBuffers)
{
    struct Case {
        const wchar_t* wide;
        const char* utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"192.168.1.10", "192.168.1.10"},
        {L"\u4E2D\u6587 admin", "\xE4\xB8\xAD\xE6\x96\x87 admin"},
        {L"\u00E9\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        CVXStreamConvert fromWide(c.wide, CP_UTF8);
        ASSERT_NE(fromWide.GetMultiByte(), nullptr);
        EXPECT_STREQ(fromWide.GetMultiByte(), c.utf8);
        EXPECT_STREQ(fromWide.GetWideChar(), c.wide);
        CVXStreamConvert fromUtf8(c.utf8, CP_UTF8);
        ASSERT_NE(fromUtf8.GetWideChar(), nullptr);
        EXPECT_STREQ(fromUtf8.GetWideChar(), c.wide);
        EXPECT_EQ(fromUtf8.GetStdString(), c.utf8);
        EXPECT_EQ(fromUtf8.GetStdWString(), c.wide);
    }
    CVXStreamConvert empty;
    EXPECT_EQ(empty.GetMultiByte(), nullptr);
    EXPECT_EQ(empty.GetWideChar(), nullptr);
}

TEST(StreamConvert, ConvertsAgainAndReleases)
{
    CVXStreamConvert c(L"first", CP_UTF8);
    EXPECT_STREQ(c.MultiByteToWide("second", CP_UTF8), L"second");
    EXPECT_STREQ(c.GetMultiByte(), "second");
    EXPECT_STREQ(c.WideToMultiByte(L"third", CP_UTF8), "third");
    c.Release();
    EXPECT_EQ(c.GetMultiByte(), nullptr);
    EXPECT_EQ(c.GetStdString(), "");
}

TEST(StreamConvert, UnmappableAndInvalidTextBecomesQuestionMarks)
{
    {
        ScopedCType c("C");
        ASSERT_TRUE(c.ok());
        CVXStreamConvert acp(L"a\u4E2Db\u00E9", CP_ACP);
        EXPECT_STREQ(acp.GetMultiByte(), "a?b?");
        CVXStreamConvert back("ok\xFF", CP_ACP);
        EXPECT_STREQ(back.GetWideChar(), L"ok?");
    }
    // Broken UTF-8: a lone continuation byte, a cut sequence, an overlong form, a surrogate.
    EXPECT_EQ(MultiByteToWideText("a\x80z", 3, CP_UTF8), L"a?z");
    EXPECT_EQ(MultiByteToWideText("a\xE4\xB8", 3, CP_UTF8), L"a?");
    EXPECT_EQ(MultiByteToWideText("\xC0\xAF", 2, CP_UTF8), L"?");
    EXPECT_EQ(MultiByteToWideText("\xED\xA0\x80", 3, CP_UTF8), L"?");
    const wchar_t badWide[] = {L'x', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(WideToMultiByteText(badWide, 3, CP_UTF8), "x??");
}

TEST(StreamConvert, LocalCodePageFollowsTheLocale)
{
    ScopedCType c("C.UTF-8");
    if (!c.ok())
        GTEST_SKIP() << "no C.UTF-8 locale";
    CVXStreamConvert acp(L"\u4E2D", CP_ACP);
    EXPECT_STREQ(acp.GetMultiByte(), "\xE4\xB8\xAD");
}

TEST(Event, WaitsSetsAndResets)
{
    CVXEvent never;
    EXPECT_EQ(never.Wait(0), -1);
    EXPECT_EQ(never.SetEvent(), 0);
    EXPECT_EQ(never.ResetEvent(), 0);
    EXPECT_EQ(never.Close(), 1);

    CVXEvent manual;
    ASSERT_EQ(manual.Create(1, 1), 1);
    EXPECT_EQ(manual.Wait(0), 0);
    EXPECT_EQ(manual.Wait(0), 0) << "a manual-reset event stays signalled";
    manual.ResetEvent();
    EXPECT_EQ(manual.Wait(1), 258);

    CVXEvent automatic;
    ASSERT_EQ(automatic.Create(0, 0), 1);
    EXPECT_EQ(automatic.Wait(0), 258);
    std::thread setter([&] { automatic.SetEvent(); });
    EXPECT_EQ(automatic.Wait(INFINITE), 0);
    setter.join();
    EXPECT_EQ(automatic.Wait(0), 258) << "an auto-reset event resets on release";
    EXPECT_EQ(automatic.Close(), 1);
    EXPECT_EQ(automatic.Wait(0), -1);
}

TEST(ToolMutex, GuardReleasesOnceAndTheLockIsRecursive)
{
    CVXToolMutex mutex;
    auto heldElsewhere = [&mutex] {
        std::atomic<int> got{-1};
        std::thread([&] {
            got = mutex.TryLock();
            if (got)
                mutex.Unlock();
        }).join();
        return got == 0;
    };
    {
        CVXToolAutoMutexLock outer(&mutex);
        CVXToolAutoMutexLock inner(&mutex);
        EXPECT_TRUE(heldElsewhere());
        inner.Unlock();
        EXPECT_TRUE(heldElsewhere());
        outer.Unlock();
        EXPECT_FALSE(heldElsewhere());
    }
    // After Unlock the destructors left nothing held and nothing released twice.
    EXPECT_FALSE(heldElsewhere());
    {
        CVXToolAutoMutexLock guard(&mutex);
        guard.Unlock();
        guard.Lock();
        EXPECT_TRUE(heldElsewhere());
    }
    EXPECT_FALSE(heldElsewhere());
}

namespace {
std::atomic<int> g_threadRuns{0};
DWORD CountingProc(void* p)
{
    ++g_threadRuns;
    return static_cast<DWORD>(reinterpret_cast<intptr_t>(p));
}
} // namespace

TEST(Thread, StartsOnceAndWaits)
{
    CVXThread thread;
    EXPECT_EQ(thread.Wait(0), -1);
    EXPECT_EQ(thread.IsStarted(), 0);
    EXPECT_EQ(WaitForThread(thread.GetThreadInfo(), 0), -1) << "a thread that never started returns at once";
    g_threadRuns = 0;
    DWORD id = 0;
    ASSERT_EQ(thread.Start(0, CountingProc, reinterpret_cast<void*>(7), 0, &id), 1);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(thread.Start(0, CountingProc, nullptr, 0, nullptr), 1);
    EXPECT_EQ(thread.IsStarted(), 1);
    EXPECT_EQ(WaitForThread(thread.GetThreadInfo(), INFINITE), 0);
    DWORD code = 0;
    EXPECT_TRUE(GetThreadExitCode(thread.GetThreadInfo()->hThread, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(thread.Wait(INFINITE), 0);
    EXPECT_EQ(thread.IsStarted(), 0);
    EXPECT_EQ(g_threadRuns, 1) << "the second Start created no thread";

    SetThreadStartFailure(true);
    EXPECT_EQ(thread.Start(0, CountingProc, nullptr, 0, nullptr), 0);
    SetThreadStartFailure(false);
    EXPECT_EQ(thread.IsStarted(), 0);
    EXPECT_EQ(thread.Terminate(0), 0);
}

namespace {

class TempDir {
public:
    TempDir()
    {
        char tmpl[] = "/tmp/kwrtXXXXXX";
        m_path = mkdtemp(tmpl);
    }
    ~TempDir() { CVXFile::DeleteDirectory(m_path.c_str()); }
    const std::string& path() const { return m_path; }
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::string full = m_path + "/" + name;
        std::ofstream(full) << content;
        return full;
    }

private:
    std::string m_path;
};

} // namespace

TEST(File, ReadsSeeksAndSizes)
{
    TempDir dir;
    const std::string name = dir.Write("fw.bin", "0123456789abcdefghij");
    CVXFile file;
    EXPECT_EQ(file.IsClosed(), 1);
    EXPECT_EQ(file.Open((dir.path() + "/missing").c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0), 0);
    ASSERT_EQ(file.Open(name.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL), 1);
    DWORD high = 1, low = 0;
    EXPECT_EQ(file.GetSize(&high, &low), 1);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(low, 20u);
    char buf[16] = {};
    EXPECT_EQ(file.Read(buf, 4), 0) << "the size query leaves the position at the end";
    EXPECT_EQ(file.Seek(10, FILE_END), 1);
    EXPECT_EQ(file.Read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "abcd");
    EXPECT_EQ(file.Seek(2, FILE_BEGIN), 1);
    EXPECT_EQ(file.Read(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "234");
    file.Close();
    EXPECT_EQ(file.IsClosed(), 1);
    EXPECT_EQ(file.Read(buf, 1), 0);

    CVXFile out;
    const std::string outName = dir.path() + "/out.txt";
    ASSERT_EQ(out.Open(outName.c_str(), GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL), 1);
    EXPECT_EQ(out.Write("hello", 5), 5);
}

TEST(File, ListsAndDeletesDirectoryTrees)
{
    TempDir dir;
    dir.Write("a.bin", "x");
    dir.Write("b.txt", "x");
    ASSERT_EQ(CVXFile::CreateDirectory((dir.path() + "/sub").c_str()), 1);
    dir.Write("sub/c.bin", "x");
    std::list<char*> files;
    EXPECT_EQ(CVXFile::ListFiles((dir.path() + "/").c_str(), files, ".bin"), 1);
    std::vector<std::string> names;
    for (char* f : files) {
        names.push_back(f);
        delete[] f;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{dir.path() + "/a.bin"}))
        << "a directory whose name lacks the pattern is not entered";
    files.clear();
    EXPECT_EQ(CVXFile::ListFiles((dir.path() + "/").c_str(), files, nullptr), 1);
    EXPECT_EQ(files.size(), 3u);
    for (char* f : files)
        delete[] f;
    EXPECT_EQ(CVXFile::ListFiles("/no/such/dir/", files, nullptr), 0);

    const std::string tree = dir.path() + "/sub";
    EXPECT_EQ(CVXFile::DeleteDirectory(tree.c_str()), 1);
    EXPECT_NE(access(tree.c_str(), F_OK), 0);
    EXPECT_EQ(CVXFile::DeleteFile((dir.path() + "/b.txt").c_str()), 1);
    EXPECT_EQ(CVXFile::DeleteFile((dir.path() + "/b.txt").c_str()), 0);
    ULONGLONG freeBytes = 0;
    EXPECT_EQ(CVXFile::GetDiskFreeSpace(dir.path().c_str(), &freeBytes), 1);
    EXPECT_GT(freeBytes, 0u);
    char cwd[4096];
    EXPECT_GT(CVXFile::GetCurrentDirectory(sizeof(cwd), cwd), 0u);
    char tiny[1];
    EXPECT_GT(CVXFile::GetCurrentDirectory(sizeof(tiny), tiny), 1u) << "too small: the size needed";
}

TEST(LocalTime, ConvertsAndClampsLikeTheDeviceClock)
{
    CVXLocalTime late{2040, 1, 1, 0, 0, 0};
    CVXLocalTime limit{2037, 1, 1, 0, 0, 0};
    EXPECT_EQ(LocalTimeToTimeT(&late), LocalTimeToTimeT(&limit));
    EXPECT_GT(limit.ToTimeT(), 0);
    CVXLocalTime early{1960, 6, 1, 12, 0, 0};
    EXPECT_EQ(early.ToTimeT(), 0);

    EXPECT_EQ(MakeTimeT(2020, 13, 1, 0, 0, 0), 0);
    EXPECT_EQ(MakeTimeT(3001, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(MakeTimeT(2020, 1, -1, 0, 0, 0), 0);
    EXPECT_GT(MakeTimeT(2020, 1, 1, 0, 0, 0), 0);

    CVXLocalTime t{};
    t.Set(2021, 3, 4, 5, 6, 7);
    CVXLocalTime back{};
    back.SetFromTimeT(t.ToTimeT());
    EXPECT_EQ(back.m_nYear, 2021);
    EXPECT_EQ(back.m_nMonth, 3);
    EXPECT_EQ(back.m_nDay, 4);
    EXPECT_EQ(back.m_nHour, 5);
    EXPECT_EQ(back.m_nMinute, 6);
    EXPECT_EQ(back.m_nSecond, 7);
    back.Clear();
    EXPECT_EQ(back.m_nYear, 0);
    CVXLocalTime now{};
    now.SetCurrentTime();
    EXPECT_GE(now.m_nYear, 2024);
    EXPECT_GE(now.m_nMonth, 1);
}

TEST(System, LibraryNamesModuleDirectoryAndBoundedText)
{
    EXPECT_EQ(CVXSystem::LoadDll(nullptr), nullptr);
    EXPECT_EQ(CVXSystem::LoadDll("a"), nullptr);
    EXPECT_EQ(CVXSystem::LoadDll("KWNETSDK.DLL"), nullptr);
    EXPECT_EQ(CVXSystem::LoadDll("no-such-library.dll"), nullptr);

    char dir[512];
    CVXSystem::GetModuleDirectory(nullptr, dir, sizeof(dir));
    ASSERT_GT(std::strlen(dir), 1u);
    EXPECT_EQ(dir[std::strlen(dir) - 1], '/');
    char exe[512] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof(exe) - 1), 0);
    EXPECT_EQ(std::string(exe).rfind(dir, 0), 0u);
    char small[4];
    CVXSystem::GetModuleDirectory(nullptr, small, sizeof(small));
    EXPECT_STREQ(small, "/") << "a cut path keeps up to its last separator";

    char buf[8];
    EXPECT_EQ(CVXSystem::Format(buf, sizeof(buf), "%d-%s", 12, "abcdefgh"), 7);
    EXPECT_STREQ(buf, "12-abcd");
    EXPECT_STREQ(CVXSystem::CopyString(buf, sizeof(buf), "0123456789"), "0123456");
    EXPECT_EQ(CVXSystem::StringLength(buf), 7u);
    EXPECT_EQ(CVXSystem::CompareString("a", "a"), 0);
    EXPECT_LT(CVXSystem::CompareString("a", "b"), 0);
    EXPECT_EQ(CVXSystem::ShellOpen(nullptr), 0);
}
