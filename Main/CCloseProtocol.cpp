#include "Main/CCloseProtocol.h"

#include <QDebug>

CCloseProtocol::CCloseProtocol(std::function<void()> onAllStopped)
    : m_onAllStopped(std::move(onAllStopped))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnTimeout(); });
}

void CCloseProtocol::AddJob(int nJob, std::function<void()> stop)
{
    m_mapStop[nJob] = std::move(stop);
    m_mapJobs.emplace(nJob, 1);
}

bool CCloseProtocol::Begin(int nTimeoutMs)
{
    if (m_bClosing)
        return false;
    m_bClosing = true;
    // Every job is marked before the first stop is asked for, so a job that reports
    // at once cannot end the close while the others have not been asked yet.
    for (auto& job : m_mapJobs)
        job.second = 0;
    m_timer.start(nTimeoutMs);
    for (auto& stop : m_mapStop) {
        if (m_bFinished)
            break;
        if (stop.second)
            stop.second();
    }
    FinishIfDone();
    return true;
}

void CCloseProtocol::OnJobStopped(int nJob)
{
    m_mapJobs[nJob] = 1;
    FinishIfDone();
}

bool CCloseProtocol::IsStopped(int nJob) const
{
    auto it = m_mapJobs.find(nJob);
    return it != m_mapJobs.end() && it->second == 1;
}

std::vector<int> CCloseProtocol::PendingJobs() const
{
    std::vector<int> pending;
    for (const auto& job : m_mapJobs)
        if (job.second != 1)
            pending.push_back(job.first);
    return pending;
}

void CCloseProtocol::FinishIfDone()
{
    if (!m_bClosing || m_bFinished)
        return;
    for (const auto& job : m_mapJobs)
        if (job.second != 1)
            return;
    Finish();
}

void CCloseProtocol::Finish()
{
    m_bFinished = true;
    m_timer.stop();
    if (m_onAllStopped)
        m_onAllStopped();
}

void CCloseProtocol::OnTimeout()
{
    if (!m_bClosing || m_bFinished)
        return;
    for (int nJob : PendingJobs())
        qWarning("close: job %d did not report its stop in time", nJob);
    Finish();
}
