// The process-wide task trace switch and level, the performance counter, and
// the trace record setter used at every post site. The switch and the level
// are written during start-up only, before any loop runs.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>

namespace CorvaneBase {

class CVXTask;

extern int g_bTaskTrace;
extern int g_nTaskTraceLevel;

void SetTaskTraceLevel(int level);
LONGLONG GetPerfCounter();
double GetPerfFrequency();

// Fills the task's trace record and writes the post line; does nothing while
// the trace switch is off.
void SetTaskInfo(const std::shared_ptr<CVXTask>& task, int loopId, const std::string& file, int line,
                 const std::string& taskName, const std::string& callerName, int level);

} // namespace CorvaneBase
