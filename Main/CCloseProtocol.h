// The main frame's two-pass close: the first request asks every running job to stop,
// the close goes on once each job has reported or the time-out has passed.
// GUI thread only: jobs report through OnJobStopped from tasks on loop 1.
#pragma once

#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class CCloseProtocol {
public:
    // Main frame job ids.
    enum { JOB_SEARCH = 0, JOB_UPGRADE = 1, JOB_MODIFY_IP = 3 };
    static constexpr int kDefaultTimeoutMs = 15000;

    explicit CCloseProtocol(std::function<void()> onAllStopped);

    // Registers a job with the call that asks it to stop; done once at start-up.
    void AddJob(int nJob, std::function<void()> stop);

    // First close request: marks every job running, then asks each to stop.
    // Returns false when a close is already under way.
    bool Begin(int nTimeoutMs = kDefaultTimeoutMs);

    // A job has stopped; during a close the last one lets the close go on.
    void OnJobStopped(int nJob);

    bool IsClosing() const { return m_bClosing; }
    bool IsFinished() const { return m_bFinished; }
    bool IsStopped(int nJob) const;
    // Jobs that have not reported, in id order.
    std::vector<int> PendingJobs() const;

private:
    void FinishIfDone();
    void Finish();
    void OnTimeout();

    std::function<void()> m_onAllStopped;
    std::map<int, std::function<void()>> m_mapStop;
    std::map<int, int> m_mapJobs; // job id -> 1 once stopped
    bool m_bClosing = false;
    bool m_bFinished = false;
    QTimer m_timer;
};
