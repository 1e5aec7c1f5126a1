/*
 * Drains the held batches front first, in slices run by a timer that is created on first use and
 * stops once nothing is left.
 */
#include "runtime/CSlicedRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

CSlicedRelease::CSlicedRelease() = default;

CSlicedRelease::~CSlicedRelease() = default;

void CSlicedRelease::Start()
{
    if (!QCoreApplication::instance())
        return;
    if (!m_pTimer) {
        m_pTimer = std::make_unique<QTimer>();
        m_pTimer->setInterval(0);
        QObject::connect(m_pTimer.get(), &QTimer::timeout, [this] { ReleaseSome(kBudgetMs); });
    }
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

void CSlicedRelease::ReleaseSome(int budgetMs)
{
    QElapsedTimer spent;
    spent.start();
    // The clock is read only between groups of 64 elements, so slow destructors can overrun the
    // budget.
    while (!m_held.empty() && spent.elapsed() < budgetMs) {
        if (!m_held.front()->PopSome(64))
            m_held.pop_front();
    }
    if (m_held.empty() && m_pTimer)
        m_pTimer->stop();
}
