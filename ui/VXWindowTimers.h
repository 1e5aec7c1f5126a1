// Per-window timers addressed by the sink's own ids. GUI thread only.
#pragma once

#include "platform/WinTypes.h"

#include <map>

class QObject;

class CVXWindowTimers {
public:
    explicit CVXWindowTimers(QObject* pOwner) : m_pOwner(pOwner) {}
    ~CVXWindowTimers() { KillAll(); }
    CVXWindowTimers(const CVXWindowTimers&) = delete;
    CVXWindowTimers& operator=(const CVXWindowTimers&) = delete;

    // A running id keeps its timer and interval; returns the Qt timer id.
    UINT Set(UINT nID, UINT nElapse);
    // 1 when a timer was stopped.
    int Kill(UINT nID);
    void KillAll();
    // The sink id of a Qt timer id, 0 when none.
    UINT SinkID(int nQtTimerID) const;

private:
    QObject* m_pOwner;
    std::map<UINT, int> m_timers;
};
