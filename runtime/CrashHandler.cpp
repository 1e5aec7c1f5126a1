#include "runtime/CrashHandler.h"

#include "platform/CrashReport.h"
#include "runtime/ProgramFamily.h"

#include <exception>

namespace {

std::terminate_handler g_previousTerminate = nullptr;

} // namespace

int InstallCrashHandler(bool install)
{
    if (install) {
        PrepareCrashReport(ProgramName);
        InstallCrashSignals(CrashSignalMode::TopLevel);
        g_previousTerminate = std::set_terminate(ReportCrashWithoutSignal);
    } else {
        RestoreCrashSignals();
        if (g_previousTerminate)
            std::set_terminate(g_previousTerminate);
        g_previousTerminate = nullptr;
    }
    return 0;
}

int RunWithVectoredHandler(CrashGuardedFn fn, int a, int b)
{
    if (!fn)
        return 1;
    PrepareCrashReport(ProgramName);
    InstallCrashSignals(CrashSignalMode::Vectored);
    int r = fn(a, b);
    RestoreCrashSignals();
    return r;
}

int RunWithTopLevelFilter(CrashGuardedFn fn, int a, int b)
{
    if (!fn)
        return 1;
    InstallCrashHandler(true);
    return fn(a, b);
}

int RunWithCrashHandler(CrashGuardedFn fn, int a, int b, bool topLevel)
{
    return topLevel ? RunWithTopLevelFilter(fn, a, b) : RunWithVectoredHandler(fn, a, b);
}
