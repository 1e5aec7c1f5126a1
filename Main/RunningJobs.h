// The device work that may be running, as bits of one query on the main frame, and which of
// it refuses a command. Stateless; GUI thread.
#pragma once

#include <initializer_list>

enum RunningJob : unsigned {
    RUNNING_SEARCH = 1,
    RUNNING_MANUAL_ADD = 2,
    RUNNING_CONFIG = 4,
    RUNNING_MODIFY_IP = 8,
    RUNNING_UPGRADE = 16,
};

// The first job of the order that runs, else 0.
unsigned FirstRunningJob(unsigned running, std::initializer_list<RunningJob> order);

// The message key that refuses a command while the job runs; a search start names a running
// upgrade "Now upgrading".
const wchar_t* RunningJobRefusalKey(unsigned job, bool bSearchStart = false);
