/*
 * Writes a text report of a crash from within the signal handler and ends the process.
 * PrepareCrashReport comes first: it sets the report path, the program name and the alternate
 * stack that the handlers rely on. InstallCrashSignals then picks one of two handlers: one ends
 * the process on each signal it gets, the other passes signals it does not count as fatal to the
 * earlier handler. ReportCrashWithoutSignal writes the same report when there is no signal.
 */
#include "platform/CrashReport.h"

#include "platform/ModulePath.h"
#include "platform/Threads.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const int kExitReported = 1;
const int kExitSecondCrash = 23;
const int kExitVectored = 2;

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
const int kSignalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

// Everything the handler needs is prepared at install time: nothing is
// allocated while a crash is reported.
char g_szDumpPath[4096];
// Shared by TopLevelCrashFilter and ReportCrashWithoutSignal: the caller that finds 0 writes the
// report, and later ones exit at once.
std::atomic<int> g_nEntryCount{0};
// Entry i holds the former action of kFatalSignals[i]; the two arrays must keep the same order.
struct sigaction g_previous[kSignalCount];
bool g_bPreviousSaved = false;
const char* (*g_programName)() = nullptr;
char* g_pAltStack = nullptr;

// Formats into stack buffers and calls write() directly, since stdio may allocate or take a lock
// that the crashed code holds. Nothing is held back, so what was written before a second crash
// stays in the file.
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) {}
    Writer& Text(const char* s)
    {
        if (s)
            Raw(s, std::strlen(s));
        return *this;
    }
    Writer& Dec(long v)
    {
        char buf[24];
        int i = sizeof(buf);
        bool neg = v < 0;
        // The negation is done unsigned because the positive value of LONG_MIN does not fit a
        // long. Digits fill the buffer from its end: -42 stores '2', '4', then '-', and the last
        // three bytes are written.
        unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        do {
            buf[--i] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (neg)
            buf[--i] = '-';
        Raw(buf + i, sizeof(buf) - i);
        return *this;
    }
    Writer& Hex(uintptr_t v)
    {
        // Two digits for each byte plus "0x": 18 characters for a 64-bit value. The loop runs at
        // least once, so 0 prints as 0x0.
        char buf[2 + 2 * sizeof(v)];
        int i = sizeof(buf);
        do {
            buf[--i] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        } while (v);
        buf[--i] = 'x';
        buf[--i] = '0';
        Raw(buf + i, sizeof(buf) - i);
        return *this;
    }
    void Raw(const char* p, size_t n)
    {
        while (n > 0) {
            ssize_t w = ::write(m_fd, p, n);
            if (w <= 0)
                return;
            p += w;
            n -= static_cast<size_t>(w);
        }
    }

private:
    int m_fd;
};

const char* SignalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    case 0: return "std::terminate";
    default: return "signal";
    }
}

// The file names of the loaded modules, each once, read from /proc/self/maps.
void WriteModules(Writer& out)
{
    int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Static because the three buffers would take 12 KiB of the 64 KiB alternate stack. A read may
    // end in the middle of a line, so line and lineLen carry over to the next chunk.
    static char chunk[4096];
    static char line[4096];
    static char last[4096];
    size_t lineLen = 0;
    last[0] = '\0';
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof(chunk))) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] != '\n') {
                // A longer line is cut at 4095 characters and the rest skipped up to its newline.
                if (lineLen < sizeof(line) - 1)
                    line[lineLen++] = chunk[i];
                continue;
            }
            line[lineLen] = '\0';
            lineLen = 0;
            // The path is the part from the first slash; anonymous mappings have none and are
            // skipped. A module's segments usually follow one another, so comparing with the last
            // path drops the repeats.
            const char* path = std::strchr(line, '/');
            if (!path || std::strcmp(path, last) == 0)
                continue;
            std::strncpy(last, path, sizeof(last) - 1);
            last[sizeof(last) - 1] = '\0';
            out.Text("  ").Text(path).Text("\n");
        }
    }
    ::close(fd);
}

// After a stack overflow the normal stack has no room for a handler, so SA_ONSTACK in
// InstallSignals moves it here. sigaltstack applies only to the calling thread.
void SetAlternateStack()
{
    if (!g_pAltStack) {
        const size_t size = 64 * 1024;
        g_pAltStack = static_cast<char*>(std::malloc(size));
        if (!g_pAltStack)
            return;
        stack_t ss;
        std::memset(&ss, 0, sizeof(ss));
        ss.ss_sp = g_pAltStack;
        ss.ss_size = size;
        sigaltstack(&ss, nullptr);
    }
}

void InstallSignals(void (*handler)(int, siginfo_t*, void*))
{
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof(sa));
        sa.sa_sigaction = handler;
        sigemptyset(&sa.sa_mask);
        // SA_NODEFER: a crash while reporting enters again and ends with its own code.
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        // Only the first install saves the former actions. Saving again on a change of mode would
        // record this file's own handler, and VectoredCrashHandler would then hand signals to
        // itself.
        sigaction(kFatalSignals[i], &sa, g_bPreviousSaved ? nullptr : &g_previous[i]);
    }
    g_bPreviousSaved = true;
}

void RestoreSignals()
{
    if (!g_bPreviousSaved)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i], &g_previous[i], nullptr);
    // Cleared so that a later install saves the actions in force at that time.
    g_bPreviousSaved = false;
}

void PrepareDumpPath()
{
    // Eight bytes shorter than the dump path, which leaves room for ".dmp" and its terminator,
    // five bytes in all.
    char exe[sizeof(g_szDumpPath) - 8];
    std::memset(exe, 0, sizeof(exe));
    if (GetModuleFileNameA(nullptr, exe, sizeof(exe)) == 0) {
        // An empty path makes WriteCrashDump return without a report; the handlers still end the
        // process.
        g_szDumpPath[0] = '\0';
        return;
    }
    std::strcpy(g_szDumpPath, exe);
    std::strcat(g_szDumpPath, ".dmp");
    // The first backtrace loads the unwinder; do it now, not in a crash.
    void* frames[4];
    backtrace(frames, 4);
}

bool IsFatalForVectored(int sig, const siginfo_t* info)
{
    switch (sig) {
    case SIGSEGV:
    case SIGBUS:
    case SIGILL:
        return true;
    case SIGFPE:
        // Of the arithmetic faults only division by zero counts as fatal here; others, such as a
        // floating-point overflow, go to the previous handler.
        return info && (info->si_code == FPE_INTDIV || info->si_code == FPE_FLTDIV);
    default:
        return false;
    }
}

// Writes the report for sig (0 for no signal).
void WriteCrashDump(int sig, const siginfo_t* info)
{
    if (!g_szDumpPath[0])
        return;
    // A new report replaces the last one, and a newly created file is readable by its owner only.
    int fd = ::open(g_szDumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    Writer out(fd);
    out.Text(g_programName ? g_programName() : nullptr).Text(" crash report\n");
    out.Text("signal: ").Dec(sig).Text(" (").Text(SignalName(sig)).Text(")\n");
    if (info) {
        out.Text("code: ").Dec(info->si_code).Text("\n");
        out.Text("fault address: ").Hex(reinterpret_cast<uintptr_t>(info->si_addr)).Text("\n");
    }
    out.Text("process: ").Dec(static_cast<long>(getpid())).Text("\n");
    out.Text("thread: ").Dec(static_cast<long>(GetCurrentThreadId())).Text("\n");
    out.Text("backtrace:\n");
    void* frames[64];
    int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, fd);
    out.Text("modules:\n");
    WriteModules(out);
    ::close(fd);
}

void TopLevelCrashFilter(int sig, siginfo_t* info, void*)
{
    // fetch_add returns the value before the addition, so one caller alone sees 0. _exit skips
    // atexit handlers and static destructors, which could stumble over the damaged state.
    if (g_nEntryCount.fetch_add(1) != 0)
        _exit(kExitSecondCrash);
    WriteCrashDump(sig, info);
    _exit(kExitReported);
}

void VectoredCrashHandler(int sig, siginfo_t* info, void* context)
{
    if (IsFatalForVectored(sig, info)) {
        WriteCrashDump(sig, info);
        _exit(kExitVectored);
    }
    // Not ours: hand the signal on to whatever handled it before.
    for (int i = 0; i < kSignalCount; ++i) {
        if (kFatalSignals[i] != sig)
            continue;
        const struct sigaction& prev = g_previous[i];
        // SA_SIGINFO tells which of the two handler forms was registered; calling the wrong one
        // would pass the wrong arguments.
        if (prev.sa_flags & SA_SIGINFO) {
            if (prev.sa_sigaction) {
                prev.sa_sigaction(sig, info, context);
                return;
            }
        } else if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN) {
            prev.sa_handler(sig);
            return;
        }
        // A default or ignored action cannot be called, so it is put back and the signal raised
        // again. SA_NODEFER leaves the signal unblocked, so it takes effect at once, and this
        // handler no longer receives it.
        sigaction(sig, &prev, nullptr);
        raise(sig);
        return;
    }
}

} // namespace

void PrepareCrashReport(const char* (*programName)())
{
    g_programName = programName;
    PrepareDumpPath();
    SetAlternateStack();
}

void InstallCrashSignals(CrashSignalMode mode)
{
    InstallSignals(mode == CrashSignalMode::TopLevel ? TopLevelCrashFilter : VectoredCrashHandler);
}

void RestoreCrashSignals()
{
    RestoreSignals();
}

void ReportCrashWithoutSignal()
{
    if (g_nEntryCount.fetch_add(1) != 0)
        _exit(kExitSecondCrash);
    // Signal 0 is printed as std::terminate, and without siginfo the code and fault address lines
    // are left out.
    WriteCrashDump(0, nullptr);
    _exit(kExitReported);
}
