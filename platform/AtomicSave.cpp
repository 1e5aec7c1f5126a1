/*
 * Replaces a file by filling a temporary in the target's own directory and renaming it over the
 * target; rename cannot cross file systems, so the directory matters. SaveFileAtomically resolves
 * links, checks the existing file, clears leftovers, lets the caller's writer fill the descriptor
 * and flushes it. An unnamed temporary gets a name only then, just before the rename. The
 * directory is synced last, so that the rename itself reaches the disk.
 */
#include "platform/AtomicSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

// ResolveSavePath gives up after this many links, which is how a loop is noticed.
constexpr int kMaxLinks = 40;
const char kTempMark[] = ".save-";

// A write past a file-size limit then fails with EFBIG instead of ending the process.
void IgnoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction old {};
        // Only the default action is replaced, so a handler the host program has set stays in
        // force.
        if (sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL && !(old.sa_flags & SA_SIGINFO))
            signal(SIGXFSZ, SIG_IGN);
    });
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string DirOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// umask() can be read only by setting it, which would change it for other threads for a moment, so
// the octal value is taken from /proc. 022 is used when no such line is found.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    return 022;
}

// ".<name>.save-<pid>-": the prefix of every named temporary of this process for name.
std::string TempPrefix(const std::string& name, pid_t pid)
{
    return "." + name + kTempMark + std::to_string(pid) + "-";
}

// Removes the named temporaries for name that processes no longer running left in dir.
void RemoveStaleTemps(const std::string& dir, const std::string& name)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    // The prefix ends before the pid so that entries of other processes match too. For a.txt the
    // entry .a.txt.save-123-0 gives pid 123, and the '-' after the number is required.
    const std::string prefix = "." + name + kTempMark;
    std::vector<std::string> stale;
    while (dirent* e = readdir(d)) {
        const std::string entry = e->d_name;
        if (entry.compare(0, prefix.size(), prefix) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(entry.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || !end || *end != '-')
            continue;
        // Signal 0 only tests whether the process exists. ESRCH alone means it is gone; on EPERM
        // it is running under another user, so its file is kept.
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            stale.push_back(dir + "/" + entry);
    }
    closedir(d);
    // Removal waits until the scan is over, so the directory does not change while it is being
    // read.
    for (const std::string& path : stale)
        unlink(path.c_str());
}

std::string UniqueTempName(const std::string& dir, const std::string& name)
{
    // The counter keeps names apart between threads and successive saves, the pid between
    // processes.
    static std::atomic<unsigned> counter{0};
    return dir + "/" + TempPrefix(name, getpid()) + std::to_string(counter.fetch_add(1));
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // An interrupted write took no bytes and is repeated. A short write moves data forward,
        // and the loop sends the rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncDir(const std::string& dir)
{
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::string ResolveSavePath(const std::string& path)
{
    std::string p = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        // A path that does not exist is returned too, so a new file, or the missing target of a
        // link, can be created.
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
        const ssize_t n = readlink(p.c_str(), buf.data(), buf.size() - 1);
        if (n <= 0)
            return std::string();
        const std::string target(buf.data(), static_cast<size_t>(n));
        // A relative target counts from the link's own directory: /d/link pointing to e/f becomes
        // /d/e/f.
        p = target[0] == '/' ? target : DirOf(p) + "/" + target;
    }
    return std::string();
}

SaveFileResult SaveFileAtomically(const std::string& path, const SaveFileWriter& write)
{
    IgnoreFileSizeSignal();
    const std::string target = ResolveSavePath(path);
    if (target.empty() || !write)
        return SaveFileResult::Failed;
    const std::string dir = DirOf(target);
    const std::string name = NameOf(target);
    if (name.empty())
        return SaveFileResult::Failed;

    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return SaveFileResult::Failed;
        // The mode bits count too: a privileged user may write anything.
        if (access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
            return SaveFileResult::ReadOnly;
    }
    RemoveStaleTemps(dir, name);

    std::string named;  // the named temporary, when the file system has no anonymous ones
    // An O_TMPFILE file has no directory entry and vanishes if the process ends. The kernel
    // applies the umask to 0666 here.
    int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::string templ = dir + "/" + TempPrefix(name, getpid()) + "XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        fd = mkostemp(buf.data(), O_CLOEXEC);
        if (fd < 0)
            return SaveFileResult::Failed;
        named = buf.data();
        // mkostemp creates the file with mode 0600, so the mode of an ordinary new file has to be
        // set by hand.
        fchmod(fd, 0666 & ~CurrentUmask());
    }
    if (exists)
        fchmod(fd, st.st_mode & 07777);

    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    // The data is flushed before the rename; otherwise a power loss could leave the target's name
    // on incomplete content.
    bool ok = write(fd, fdPath) && fsync(fd) == 0;
    if (ok && named.empty()) {
        // A name left by an earlier process of the same id is skipped.
        for (int attempt = 0; attempt < 16; ++attempt) {
            named = UniqueTempName(dir, name);
            // Following the /proc link gives the unnamed file a name. linkat does not overwrite,
            // so it cannot replace the target itself; that is left to the rename.
            ok = linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0;
            if (ok || errno != EEXIST)
                break;
        }
        // Clearing the name keeps the clean-up below from unlinking a file that this call did not
        // create.
        if (!ok)
            named.clear();
    }
    close(fd);
    if (ok)
        ok = std::rename(named.c_str(), target.c_str()) == 0;
    if (!ok) {
        if (!named.empty())
            unlink(named.c_str());
        return SaveFileResult::Failed;
    }
    SyncDir(dir);
    return SaveFileResult::Ok;
}

SaveFileResult SaveFileAtomically(const std::string& path, const std::string& data)
{
    return SaveFileAtomically(path, [&data](int fd, const std::string&) {
        return WriteAll(fd, data.data(), data.size());
    });
}
