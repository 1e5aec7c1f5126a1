/*
 * Turns core dumps off through two separate settings; the second is tried even when the first
 * fails.
 */
#include "platform/CoreDump.h"

#include <sys/prctl.h>
#include <sys/resource.h>

bool DisableCoreDumps()
{
    struct rlimit none {};
    none.rlim_cur = 0;
    none.rlim_max = 0;
    const bool limited = setrlimit(RLIMIT_CORE, &none) == 0;
    const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return limited && undumpable;
}
