// The trace record of a task. Filled on the posting thread before the post,
// read on the loop's thread afterwards; the queue's lock orders the hand-over.
#pragma once

#include "platform/WinTypes.h"

#include <string>

namespace CorvaneBase {

class CTaskBase {
public:
    CTaskBase();
    virtual ~CTaskBase();

    void SetFile(std::string file) { m_strFile = std::move(file); }
    std::string GetFile() const { return m_strFile; }
    void SetLine(int line) { m_nLine = line; }
    int GetLine() const { return m_nLine; }
    void SetTaskName(std::string name) { m_strTaskName = std::move(name); }
    std::string GetTaskName() const { return m_strTaskName; }
    void SetCallerName(std::string name) { m_strCallerName = std::move(name); }
    std::string GetCallerName() const { return m_strCallerName; }
    void SetLoopId(int loopId) { m_nLoopId = loopId; }
    int GetLoopId() const { return m_nLoopId; }
    void SetLevel(int level) { m_nLevel = level; }
    int GetLevel() const { return m_nLevel; }
    LONGLONG GetCreateTime() const { return m_llCreateTime; }

    std::string GetLoopName() const;
    void TracePost() const;

protected:
    // Writes the queue and execute lines of a run that started at startTime.
    void TraceExecute(LONGLONG startTime) const;

private:
    std::string m_strFile;
    int m_nLine;
    std::string m_strTaskName;
    std::string m_strCallerName;
    int m_nLoopId;
    LONGLONG m_llCreateTime;
    int m_nLevel;
};

// The name of a loop id: "ML_MAIN", "ML_HELPER", "ML_SDK", "ML_LOG" or "UNKNOWN".
std::string LoopNameOf(int loopId);

} // namespace CorvaneBase
