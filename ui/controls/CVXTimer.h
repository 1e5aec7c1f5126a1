// Repeating timer calling a plain function with its Qt timer id and a user value.
// Lives on the thread that owns it (the GUI thread for all callers).
#pragma once

#include <QObject>

#include <cstdint>

class CVXTimer : public QObject
{
    Q_OBJECT

public:
    using Callback = int (*)(int timerId, intptr_t user);

    explicit CVXTimer(QObject* parent = nullptr);

    // Starts a timer with the interval in milliseconds; a running one is stopped first.
    // Returns the Qt timer id.
    int SetTimer(int intervalMs, Callback callback, intptr_t user);
    void KillTimer();
    int TimerId() const { return m_nTimerId; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Callback m_pCallback = nullptr;
    intptr_t m_nUser = 0;
    int m_nTimerId = 0;
};
