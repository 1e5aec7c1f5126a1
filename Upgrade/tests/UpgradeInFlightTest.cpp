// The count of devices in flight over random sequences of events: results of a worker that
// answers in posting order, progress, ends, drops and returns as the main frame passes them
// on, stops, time-outs, row and batch starts. Whatever the order, the count equals the tasks
// handed to the worker and not yet ended, never exceeds three, and an ended task stays ended.
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/UIConfig.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <sstream>

namespace {

using upgradetest::Page;

constexpr int kNoLoop = 99;

// What the worker has been asked and answers in that order, one job per event.
struct Job {
    enum Kind { START, STOP_RET, STOP_ANSWER } kind;
    int index = 0;
    LONG lUpgradeID = 0;
};

class CFuzzRun {
public:
    explicit CFuzzRun(unsigned seed) : m_rng(seed)
    {
        m_page.logic->SetWorkerLoop(kNoLoop);
        Snapshot();
    }

    void Step(std::ostringstream& trace)
    {
        switch (Pick(12)) {
        case 0:
        case 1:
        case 2:
            RunWorker(trace);
            break;
        case 3:
        case 4:
            Progress(trace);
            break;
        case 5:
            Drop(trace);
            break;
        case 6:
            Return(trace);
            break;
        case 7:
            if (m_page.logic->IsUpgrading() && !m_page.logic->IsStopping() && Pick(3) == 0) {
                trace << "stop ";
                m_page.logic->Stop();
                m_jobs.push_back({Job::STOP_RET});
            }
            break;
        case 8:
            trace << "minute ";
            m_page.logic->SetTime();
            break;
        case 9:
            RowStart(trace);
            break;
        case 10:
            BatchStart(trace);
            break;
        default:
            RunWorker(trace);
            break;
        }
        Snapshot();
    }

    // Empty when every rule holds, else what broke.
    std::string Check()
    {
        int counted = 0;
        std::string broken;
        for (int i = 0; i < m_page.logic->TaskCount(); ++i) {
            const CUpgradeTaskInfo t = m_page.Task(i);
            counted += t.bInFlight;
            if (t.bInFlight && t.nState == UPGRADE_FINISHED)
                broken += "task " + std::to_string(i) + " ended but counted; ";
            if (t.nState == UPGRADE_RUNNING && !t.bInFlight)
                broken += "task " + std::to_string(i) + " running but not counted; ";
            if (i < static_cast<int>(m_ended.size()) && m_ended[static_cast<size_t>(i)] &&
                t.nState != UPGRADE_FINISHED)
                broken += "task " + std::to_string(i) + " started again; ";
        }
        if (counted != m_page.logic->InFlight())
            broken += "in flight " + std::to_string(m_page.logic->InFlight()) + " but " + std::to_string(counted) +
                      " counted; ";
        if (m_page.logic->InFlight() > kUpgradeMaxInFlight)
            broken += "more than three in flight; ";
        return broken;
    }

    Page m_page;

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // Which tasks were handed to the worker since the last look: new in flight, or resumed
    // (logged out while counted).
    void Snapshot()
    {
        const int n = m_page.logic->TaskCount();
        m_before.resize(static_cast<size_t>(n));
        m_ended.resize(static_cast<size_t>(n), false);
        for (int i = 0; i < n; ++i) {
            const CUpgradeTaskInfo t = m_page.Task(i);
            CUpgradeTaskInfo& was = m_before[static_cast<size_t>(i)];
            const bool handed = t.bInFlight && (!was.bInFlight || (was.lLoginID != 0 && t.lLoginID == 0));
            if (handed)
                m_jobs.push_back({Job::START, i});
            if (t.nState == UPGRADE_FINISHED)
                m_ended[static_cast<size_t>(i)] = true;
            was = t;
        }
    }

    void RunWorker(std::ostringstream& trace)
    {
        if (m_jobs.empty())
            return;
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        CUpgradeUILogic& l = *m_page.logic;
        switch (job.kind) {
        case Job::START: {
            const LONG login = ++m_nextHandle;
            const LONG upgrade = 1000 + login;
            const int outcome = Pick(6);
            trace << "start(" << job.index << "," << outcome << ") ";
            if (outcome == 0) {
                l.Task_Login_Ret("", "", 0, job.index, 1);
                break;
            }
            l.Task_Login_Ret("", "", login, job.index, 0);
            l.Task_StartUpgrade_Ret("", "", outcome == 1 ? 0 : upgrade, job.index);
            if (outcome != 1)
                l.Task_SendFile_Ret("", "", outcome == 2 ? 0 : 1, job.index);
            break;
        }
        case Job::STOP_RET:
            trace << "stop-ret ";
            l.Task_Stop_Ret();
            // One answer per device the stop asked.
            for (int i = 0; i < l.TaskCount(); ++i) {
                const CUpgradeTaskInfo t = m_page.Task(i);
                if (t.nState == UPGRADE_RUNNING && t.lUpgradeID > 0)
                    m_jobs.push_back({Job::STOP_ANSWER, i, t.lUpgradeID});
            }
            break;
        case Job::STOP_ANSWER:
            trace << "stop-answer(" << job.index << ") ";
            l.Task_StopUpgrade_Ret(job.lUpgradeID, 1, false);
            break;
        }
    }

    // A logged-in device reports.
    void Progress(std::ostringstream& trace)
    {
        const int n = m_page.logic->TaskCount();
        if (n == 0)
            return;
        const int i = Pick(n);
        const CUpgradeTaskInfo t = m_page.Task(i);
        if (t.lLoginID == 0)
            return;
        static const int reports[][2] = {{100, 30}, {100, 100}, {-1, 40}, {0, -1}, {0, -2}};
        const int r = Pick(5);
        trace << "report(" << i << "," << r << ") ";
        m_page.logic->Task_UpgradeCallBack_Ret(t.lLoginID, t.lUpgradeID, reports[r][0], reports[r][1]);
    }

    // The main frame's disconnect rules; the offline end arrives later, as posted.
    void Drop(std::ostringstream& trace)
    {
        const int n = m_page.logic->TaskCount();
        if (n == 0)
            return;
        const int i = Pick(n);
        const CUpgradeTaskInfo t = m_page.Task(i);
        if (t.lLoginID == 0 || t.bSucceeded || !t.bDevicePhase || t.nState == UPGRADE_FINISHED)
            return;
        trace << "drop(" << i << ") ";
        m_drops.push_back(i);
        if (Pick(2) == 0) {
            m_page.logic->DisConnect(m_drops.front());
            m_drops.pop_front();
        }
    }

    // The main frame's reconnect rules.
    void Return(std::ostringstream& trace)
    {
        if (!m_drops.empty() && Pick(2) == 0) {
            trace << "late-offline(" << m_drops.front() << ") ";
            m_page.logic->DisConnect(m_drops.front());
            m_drops.pop_front();
            return;
        }
        const int n = m_page.logic->TaskCount();
        if (n == 0)
            return;
        const CUpgradeTaskInfo t = m_page.Task(Pick(n));
        if (t.lLoginID == 0 || t.bDevicePhase || t.bSucceeded || t.nState == UPGRADE_FINISHED)
            return;
        trace << "return(" << t.nIndex << ") ";
        m_page.logic->StartUpgrade(t.lLoginID, true);
    }

    // The page's row Upgrade.
    void RowStart(std::ostringstream& trace)
    {
        CUpgradeUILogic& l = *m_page.logic;
        if (l.IsUpgrading() && l.IsStopping())
            return;
        trace << "row ";
        l.InsertTaskInfo(37777, "10.2.0.1", "admin", "admin", "m", l.TaskCount(), "/tmp/fw.bin");
        if (l.IsUpgrading())
            l.UpgradeNext();
        else
            l.StartUpgrade(0, false);
    }

    // The page's batch start, refused while one runs.
    void BatchStart(std::ostringstream& trace)
    {
        CUpgradeUILogic& l = *m_page.logic;
        if (l.IsUpgrading())
            return;
        trace << "batch ";
        l.ClearVecTask();
        m_before.clear();
        m_ended.clear();
        m_drops.clear();
        const int n = 1 + Pick(6);
        for (int i = 0; i < n; ++i)
            l.InsertTaskInfo(37777, "10.2.0.2", "admin", "admin", "m", i, "/tmp/fw.bin");
        l.StartUpgrade(0, false);
    }

    std::mt19937 m_rng;
    std::deque<Job> m_jobs;
    std::deque<int> m_drops;
    std::vector<CUpgradeTaskInfo> m_before;
    std::vector<bool> m_ended;
    LONG m_nextHandle = 0;
};

TEST(UpgradeInFlight, TheCountHoldsOverRandomEvents)
{
    const int saved = g_UIConfig.nUpdateTimeout_Minute;
    g_UIConfig.nUpdateTimeout_Minute = 3;
    const unsigned seeds[] = {1, 7, 42, 2024, 31337, 65521, 99991, 123456789};
    for (unsigned seed : seeds) {
        CFuzzRun run(seed);
        std::ostringstream trace;
        for (int step = 0; step < 600; ++step) {
            run.Step(trace);
            const std::string broken = run.Check();
            if (!broken.empty()) {
                ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << broken << "\nafter: " << trace.str();
                break;
            }
        }
    }
    g_UIConfig.nUpdateTimeout_Minute = saved;
    upgradetest::DrainLoops();
}

} // namespace
