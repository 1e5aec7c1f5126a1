#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A child that prints its process id, then runs away in one way.
struct RunawayCase {
    const char* what;
    const char* script;  // run by sh after "echo $$; "
    ChildLimits limits;
};

} // namespace

TEST(ChildProcess, ARunawayChildIsKilledAndReaped)
{
    using std::chrono::milliseconds;
    const RunawayCase cases[] = {
        // Never ends on its own.
        {"past its time", "while :; do sleep 1; done", {milliseconds(300), 1024 * 1024}},
        // Writes 1.2 GB through a 60 MB buffer, then ends well: only the memory limit stops it.
        {"past its memory", "exec dd if=/dev/zero bs=60M count=20 status=none", {milliseconds(60000), 20 * 1024}},
    };
    for (const RunawayCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string head;
        const int code = RunChildWithLimits("/bin/sh", {"-c", std::string("echo $$; ") + c.script}, c.limits,
                                            [&](const char* data, size_t n) {
                                                head.append(data, std::min<size_t>(n, 64 - head.size()));
                                                return true;
                                            });
        EXPECT_EQ(code, -1);
        const long pid = std::strtol(head.c_str(), nullptr, 10);
        ASSERT_GT(pid, 0);
        // Neither running on nor left as a zombie.
        EXPECT_EQ(kill(static_cast<pid_t>(pid), 0), -1);
        EXPECT_EQ(errno, ESRCH);
    }
}

TEST(ChildProcess, ExitCodesAndRefusals)
{
    const ChildLimits limits = {std::chrono::milliseconds(60000), 1024 * 1024};
    const auto keep = [](const char*, size_t) { return true; };
    const struct {
        const char* what;
        std::string program;
        std::vector<std::string> args;
        ChildOutputReader read;
        int code;
    } cases[] = {
        {"its own exit code", "/bin/sh", {"-c", "echo x; exit 3"}, keep, 3},
        {"no program", "", {}, keep, -1},
        {"a program that is not there", "/nonexistent/program", {}, keep, -1},
        {"a file that is no program", "/dev/null", {}, keep, -1},
        // The reader refuses the first bytes of a child that would end well after them.
        {"the reader says stop", "/bin/sh", {"-c", "echo x; sleep 1"}, [](const char*, size_t) { return false; },
         -1},
        {"killed by a signal", "/bin/sh", {"-c", "kill -9 $$"}, keep, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunChildWithLimits(c.program, c.args, limits, c.read), c.code);
    }
}
