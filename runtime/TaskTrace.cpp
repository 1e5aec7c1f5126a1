#include "runtime/TaskTrace.h"

#include "platform/DebugOutput.h"
#include "platform/PerfCounter.h"
#include "runtime/CVXTask.h"

#include <cstdio>

namespace CorvaneBase {

int g_bTaskTrace = 0;
int g_nTaskTraceLevel = 1;

namespace {

// The column brackets are the two-byte sequences of code page 936.
#define KW_LB "\xA1\xBE"
#define KW_RB "\xA1\xBF"

const char kCostLine[] = "[TaskInfo--%p]--|" KW_LB "%-15.15s" KW_RB "|" KW_LB "%-15.15s" KW_RB "|%13.13s|<%s>.\n";
const char kPostLine[] = "[TaskInfo--%p]--|" KW_LB "%-15.15s" KW_RB "|" KW_LB "%-15.15s" KW_RB
                         "|             |<%s> called by <%s> at file %s, line %d.\n";
const char kDestroyLine[] = "[TaskInfo--%p]--|" KW_LB "%-15.15s" KW_RB "|" KW_LB "%-15.15s" KW_RB
                            "|             |<%s>.\n";

} // namespace

void SetTaskTraceLevel(int level)
{
    g_nTaskTraceLevel = level;
}

LONGLONG GetPerfCounter()
{
    LONGLONG v = 0;
    QueryPerformanceCounter(&v);
    return v;
}

double GetPerfFrequency()
{
    static const double s_dFrequency = [] {
        LONGLONG f = 0;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f);
    }();
    return s_dFrequency;
}

void SetTaskInfo(const std::shared_ptr<CVXTask>& task, int loopId, const std::string& file, int line,
                 const std::string& taskName, const std::string& callerName, int level)
{
    if (!g_bTaskTrace || !task)
        return;
    task->SetLoopId(loopId);
    task->SetFile(file);
    task->SetLine(line);
    task->SetTaskName(taskName);
    task->SetCallerName(callerName);
    task->SetLevel(level);
    task->TracePost();
}

std::string LoopNameOf(int loopId)
{
    switch (loopId) {
    case 1: return "ML_MAIN";
    case 2: return "ML_HELPER";
    case 3: return "ML_SDK";
    case 4: return "ML_LOG";
    default: return "UNKNOWN";
    }
}

CTaskBase::CTaskBase() : m_nLine(0), m_nLoopId(0), m_llCreateTime(GetPerfCounter()), m_nLevel(1) {}

CTaskBase::~CTaskBase() = default;

std::string CTaskBase::GetLoopName() const
{
    return LoopNameOf(m_nLoopId);
}

void CTaskBase::TracePost() const
{
    if (!g_bTaskTrace || g_nTaskTraceLevel < 1 || m_nLevel > g_nTaskTraceLevel)
        return;
    char line[256];
    std::snprintf(line, sizeof(line), kPostLine, static_cast<const void*>(this), GetLoopName().c_str(),
                  "PostMessage", m_strTaskName.c_str(), m_strCallerName.c_str(), m_strFile.c_str(), m_nLine);
    OutputDebugStringA(line);
}

void CTaskBase::TraceExecute(LONGLONG startTime) const
{
    const LONGLONG t2 = GetPerfCounter();
    const double f = GetPerfFrequency();
    char queueCost[64];
    char executeCost[64];
    std::snprintf(queueCost, sizeof(queueCost), "%-.2f ms", static_cast<double>(startTime - m_llCreateTime) / f * 1000.0);
    std::snprintf(executeCost, sizeof(executeCost), "%-.2f ms", static_cast<double>(t2 - startTime) / f * 1000.0);
    char line[512];
    if (g_nTaskTraceLevel >= 2) {
        std::snprintf(line, sizeof(line), kCostLine, static_cast<const void*>(this), GetLoopName().c_str(),
                      "Queue Cost", queueCost, m_strTaskName.c_str());
        OutputDebugStringA(line);
    }
    if (g_nTaskTraceLevel >= 1) {
        std::snprintf(line, sizeof(line), kCostLine, static_cast<const void*>(this), GetLoopName().c_str(),
                      "Execute Cost", executeCost, m_strTaskName.c_str());
        OutputDebugStringA(line);
    }
}

CVXTask::~CVXTask()
{
    if (g_bTaskTrace && g_nTaskTraceLevel >= 2 && GetLevel() <= g_nTaskTraceLevel) {
        char line[512];
        std::snprintf(line, sizeof(line), kDestroyLine, static_cast<const void*>(this), GetLoopName().c_str(),
                      "Destroy", GetTaskName().c_str());
        OutputDebugStringA(line);
    }
}

} // namespace CorvaneBase
