#include "ui/VXWindowTimers.h"

#include <QObject>

UINT CVXWindowTimers::Set(UINT nID, UINT nElapse)
{
    const auto it = m_timers.find(nID);
    if (it != m_timers.end())
        return static_cast<UINT>(it->second);
    const int nQtID = m_pOwner->startTimer(static_cast<int>(nElapse));
    if (nQtID != 0)
        m_timers[nID] = nQtID;
    return static_cast<UINT>(nQtID);
}

int CVXWindowTimers::Kill(UINT nID)
{
    const auto it = m_timers.find(nID);
    if (it == m_timers.end())
        return 0;
    m_pOwner->killTimer(it->second);
    m_timers.erase(it);
    return 1;
}

void CVXWindowTimers::KillAll()
{
    for (const auto& entry : m_timers)
        m_pOwner->killTimer(entry.second);
    m_timers.clear();
}

UINT CVXWindowTimers::SinkID(int nQtTimerID) const
{
    for (const auto& entry : m_timers) {
        if (entry.second == nQtTimerID)
            return entry.first;
    }
    return 0;
}
