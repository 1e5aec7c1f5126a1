/*
 * Starts a program with posix_spawn, passes its output to a callback and returns its exit code. A
 * first loop alternates between reading the pipe and checking the limits; a second one reaps the
 * child, killing it if ok has become false. Both loops use the same deadline, so a child that
 * closes its output early gains no time.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace {

// The longest wait for output before time and memory are checked again.
constexpr int kPollMs = 10;

// The child's resident size in KiB; 0 when it cannot be read.
long ResidentKB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace

int RunChildWithLimits(const std::string& program, const std::vector<std::string>& args,
                       const ChildLimits& limits, const ChildOutputReader& read)
{
    if (program.empty() || access(program.c_str(), X_OK) != 0)
        return -1;
    int fds[2];
    // O_CLOEXEC keeps these descriptors out of programs started by other threads. The child's copy
    // made by adddup2 does not carry the flag, so its output survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read could not return 0 after the child had ended.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return -1;
    }

    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    bool ok = true;
    char buf[65536];
    for (;;) {
        pollfd p = {fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, kPollMs);
        if (ready > 0) {
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n == 0)
                break;  // the child closed its end: it has ended or is ending
            if (n > 0) {
                if (!read(buf, static_cast<size_t>(n))) {
                    ok = false;
                    break;
                }
            } else if (errno != EINTR) {
                ok = false;
                break;
            }
        }
        // Checked after successful reads as well, so a child that writes without pause is still
        // held to its limits.
        if (std::chrono::steady_clock::now() > deadline || ResidentKB(pid) > limits.residentKB) {
            ok = false;
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    for (;;) {
        if (!ok)
            kill(pid, SIGKILL);
        // While ok holds, the wait must not block, or the deadline could not be applied. After
        // SIGKILL a blocking wait reaps the child, so no zombie stays behind.
        const pid_t done = waitpid(pid, &status, ok ? WNOHANG : 0);
        if (done == pid || (done < 0 && errno != EINTR))
            break;
        if (done == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                ok = false;
            else
                poll(nullptr, 0, kPollMs);
        }
    }
    if (!ok || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
