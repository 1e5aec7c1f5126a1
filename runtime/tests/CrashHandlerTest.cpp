#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Outcome {
    bool exited;
    int code; // the exit code, or the signal that ended it
};

// A copy of the crash helper in a directory of its own, so its report lands
// beside it and nowhere else.
class CrashHelperCopy {
public:
    CrashHelperCopy()
    {
        char tmpl[] = "/tmp/kwcrashXXXXXX";
        m_dir = mkdtemp(tmpl);
        m_program = m_dir + "/crash_helper";
        std::ifstream in(KW_CRASH_HELPER, std::ios::binary);
        std::ofstream out(m_program, std::ios::binary);
        out << in.rdbuf();
        out.close();
        chmod(m_program.c_str(), 0755);
    }
    ~CrashHelperCopy()
    {
        unlink(Dump().c_str());
        rmdir(Dump().c_str());
        unlink(m_program.c_str());
        rmdir(m_dir.c_str());
    }

    std::string Dump() const { return m_program + ".dmp"; }
    const std::string& Program() const { return m_program; }

    Outcome Run(const char* mode) const
    {
        std::string asan = "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:"
                           "handle_abort=0:allow_user_segv_handler=1:detect_leaks=0";
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
                env.push_back(*e);
        env.push_back(const_cast<char*>(asan.c_str()));
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(m_program.c_str()), const_cast<char*>(mode), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, m_program.c_str(), nullptr, nullptr, argv, env.data()) != 0)
            return {false, -1};
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            return {true, WEXITSTATUS(status)};
        return {false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
    }

    std::string ReadDump() const
    {
        std::ifstream in(Dump());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool HasDump() const { return access(Dump().c_str(), F_OK) == 0; }

private:
    std::string m_dir;
    std::string m_program;
};

} // namespace

TEST(CrashHandler, ReportsAFatalSignalBesideTheProgramAndExitsWithOne)
{
    struct Case {
        const char* mode;
        const char* signalLine;
        const char* faultLine;
    };
    const Case cases[] = {
        {"segv", "signal: 11 (SIGSEGV)", "fault address: 0x10"},
        {"thread", "signal: 11 (SIGSEGV)", "fault address: 0x10"},
        {"overflow", "signal: 11 (SIGSEGV)", nullptr},
        {"worker-overflow", "signal: 11 (SIGSEGV)", nullptr},
        {"abort", "signal: 6 (SIGABRT)", nullptr},
        {"fpe", "signal: 8 (SIGFPE)", nullptr},
        {"terminate", "signal: 0 (std::terminate)", nullptr},
    };
    CrashHelperCopy helper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each run overwrites the report of the one before.
        Outcome o = helper.Run(c.mode);
        EXPECT_TRUE(o.exited);
        EXPECT_EQ(o.code, 1);
        ASSERT_TRUE(helper.HasDump());
        const std::string dump = helper.ReadDump();
        EXPECT_NE(dump.find("ZELConfig crash report"), std::string::npos);
        EXPECT_NE(dump.find(c.signalLine), std::string::npos) << dump.substr(0, 200);
        if (c.faultLine) {
            EXPECT_NE(dump.find(c.faultLine), std::string::npos);
        }
        const size_t bt = dump.find("backtrace:\n");
        const size_t modules = dump.find("modules:\n");
        ASSERT_NE(bt, std::string::npos);
        ASSERT_NE(modules, std::string::npos);
        EXPECT_NE(dump.substr(bt, modules - bt).find(helper.Program()), std::string::npos)
            << "the backtrace names the program's frames";
        EXPECT_NE(dump.find("  " + helper.Program() + "\n", modules), std::string::npos)
            << "the program is among the loaded modules";
        EXPECT_EQ(dump.find("hunter2-secret"), std::string::npos) << "no memory contents";
    }
}

TEST(CrashHandler, ExitCodesWithoutAReport)
{
    CrashHelperCopy helper;
    // A normal end writes nothing.
    Outcome ok = helper.Run("ok");
    EXPECT_TRUE(ok.exited);
    EXPECT_EQ(ok.code, 0);
    EXPECT_FALSE(helper.HasDump());

    // Without the handler the system's default ends the process.
    Outcome none = helper.Run("none");
    EXPECT_FALSE(none.exited);
    EXPECT_EQ(none.code, SIGSEGV);
    EXPECT_FALSE(helper.HasDump());

    // When the report cannot be created the process still ends with code 1.
    ASSERT_EQ(mkdir(helper.Dump().c_str(), 0755), 0);
    Outcome blocked = helper.Run("segv");
    EXPECT_TRUE(blocked.exited);
    EXPECT_EQ(blocked.code, 1);
    rmdir(helper.Dump().c_str());

    // A second crash while the first is being reported ends with 23.
    ASSERT_EQ(mkfifo(helper.Dump().c_str(), 0600), 0);
    Outcome second = helper.Run("second");
    EXPECT_TRUE(second.exited);
    EXPECT_EQ(second.code, 23);
    unlink(helper.Dump().c_str());
}

TEST(CrashHandler, VectoredHandlerReportsFaultsAndPassesOthersOn)
{
    CrashHelperCopy helper;
    Outcome fault = helper.Run("vectored");
    EXPECT_TRUE(fault.exited);
    EXPECT_EQ(fault.code, 2);
    ASSERT_TRUE(helper.HasDump());
    EXPECT_NE(helper.ReadDump().find("signal: 11 (SIGSEGV)"), std::string::npos);
    unlink(helper.Dump().c_str());

    Outcome abortRun = helper.Run("vectored-abort");
    EXPECT_FALSE(abortRun.exited);
    EXPECT_EQ(abortRun.code, SIGABRT);
    EXPECT_FALSE(helper.HasDump());

    Outcome sum = helper.Run("vectored-ok");
    EXPECT_TRUE(sum.exited);
    EXPECT_EQ(sum.code, 7);
}
