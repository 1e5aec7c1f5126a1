// A small program that crashes on request, for the crash report tests.
#include "runtime/CVXThread.h"
#include "runtime/CrashHandler.h"
#include "runtime/ProgramFamily.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

volatile char g_secret[32];
volatile uintptr_t g_faultAddress = 16;

void Fault()
{
    *reinterpret_cast<volatile int*>(g_faultAddress) = 1;
}

volatile bool g_bDeeper = true;

int Recurse(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (g_bDeeper)
        return Recurse(depth + 1) + frame[0];
    return frame[0];
}

DWORD RecurseProc(void*)
{
    return static_cast<DWORD>(Recurse(0));
}

int FaultFn(int, int)
{
    Fault();
    return 0;
}

int AbortFn(int, int)
{
    std::abort();
}

int Sum(int a, int b)
{
    return a + b;
}

} // namespace

int main(int argc, char** argv)
{
    // The report names the program.
    SetProgramFamily({"ZEL", "ZELConfig", nullptr});
    // A password in memory must never reach the report.
    std::strcpy(const_cast<char*>(g_secret), "hunter2-secret");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "vectored")
        return RunWithCrashHandler(FaultFn, 0, 0, false);
    if (mode == "vectored-abort")
        return RunWithVectoredHandler(AbortFn, 0, 0);
    if (mode == "vectored-ok")
        return RunWithVectoredHandler(Sum, 3, 4);
    InstallCrashHandler(mode != "none");
    if (mode == "segv" || mode == "none")
        Fault();
    else if (mode == "abort")
        std::abort();
    else if (mode == "fpe")
        raise(SIGFPE);
    else if (mode == "terminate")
        throw std::runtime_error("nobody catches this");
    else if (mode == "thread")
        std::thread(Fault).join();
    else if (mode == "overflow")
        return Recurse(0);
    else if (mode == "worker-overflow") {
        VX_SOFT_BASE::CVXThread worker;
        worker.Start(0, RecurseProc, nullptr, 0, nullptr);
        worker.Wait(INFINITE);
    }
    else if (mode == "second") {
        // The first crash blocks while opening its report (a FIFO nobody
        // reads); the second one, on another thread, meets it.
        std::thread([] {
            usleep(50 * 1000);
            Fault();
        }).detach();
        Fault();
    }
    return 0;
}
