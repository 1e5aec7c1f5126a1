#include "Main/RunningJobs.h"

unsigned FirstRunningJob(unsigned running, std::initializer_list<RunningJob> order)
{
    for (RunningJob job : order)
        if (running & job)
            return job;
    return 0;
}

const wchar_t* RunningJobRefusalKey(unsigned job, bool bSearchStart)
{
    switch (job) {
    case RUNNING_SEARCH:
        return L"Searching,please wait...";
    case RUNNING_MANUAL_ADD:
        return L"Manual add,please wait...";
    case RUNNING_CONFIG:
        return L"Setting,please wait...";
    case RUNNING_MODIFY_IP:
        return L"Modifying,please wait...";
    case RUNNING_UPGRADE:
        return bSearchStart ? L"Now upgrading,please wait..." : L"Upgrading,please wait...";
    default:
        return L"";
    }
}
