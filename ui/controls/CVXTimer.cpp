/*
 * Keeps at most one Qt timer per object and passes its ticks to the stored callback.
 */
#include "ui/controls/CVXTimer.h"

#include <QTimerEvent>

CVXTimer::CVXTimer(QObject* parent)
    : QObject(parent)
{
}

int CVXTimer::SetTimer(int intervalMs, Callback callback, intptr_t user)
{
    // Otherwise the old timer would run on with its id overwritten.
    KillTimer();
    m_pCallback = callback;
    m_nUser = user;
    m_nTimerId = startTimer(intervalMs);
    return m_nTimerId;
}

void CVXTimer::KillTimer()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CVXTimer::timerEvent(QTimerEvent* event)
{
    if (m_pCallback)
        m_pCallback(event->timerId(), m_nUser);
}
