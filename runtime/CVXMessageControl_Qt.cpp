/*
 * Runs the loop's tasks from timer ticks caught by an event filter on the application object. Wake
 * posts an event to m_obj, which restarts the timer if it is idle; eventFilter recognises the tick
 * by its timer id and calls Run. The timer stops when neither queue had a task to run.
 */
#include "runtime/CVXMessageControl_Qt.h"

#include "runtime/CVXMessageLoopManager.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace CorvaneBase {

QEvent::Type CVXMessageControl_Qt::WakeEventType()
{
    static const QEvent::Type s_type = static_cast<QEvent::Type>(QEvent::registerEventType(9393));
    return s_type;
}

CVXMessageControl_Qt::CVXMessageControl_Qt(std::weak_ptr<CDelegate> loop)
    : CVXMessageControl(std::move(loop)), m_obj(this), m_pTimer(new QTimer(&m_obj))
{
    WakeEventType();
    m_obj.SetTimer(m_pTimer);
    m_pTimer->start(0);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(&m_obj);
}

CVXMessageControl_Qt::~CVXMessageControl_Qt()
{
    m_pTimer->stop();
    // The helper's pointer is cleared before the delete, so its handlers, which test it for null,
    // cannot reach a dead timer.
    m_obj.SetTimer(nullptr);
    delete m_pTimer;
}

void CVXMessageControl_Qt::Run()
{
    // The shared pointer keeps the loop alive while its task runs.
    std::shared_ptr<CDelegate> loop = m_wpLoop.lock();
    if (!loop)
        return;
    // Qt holds back a timer while its own event is being handled; a fresh
    // registration keeps the ticks coming inside a nested event loop that the
    // task may run (a modal dialog).
    m_pTimer->start(0);
    if (loop->ProcessQueueA() == 1)
        return;
    if (loop->ProcessQueueB() == 0)
        m_pTimer->stop();
}

void CVXMessageControl_Qt::Wake()
{
    QCoreApplication::postEvent(&m_obj, new QEvent(WakeEventType()));
}

void CVXMessageControl_Qt::Stop()
{
    m_pTimer->stop();
}

CVXMessageControl_Qt::MsgQObject::~MsgQObject()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool CVXMessageControl_Qt::MsgQObject::event(QEvent* e)
{
    if (e->type() == WakeEventType() && m_pTimer && !m_pTimer->isActive())
        m_pTimer->start(0);
    return false;
}

bool CVXMessageControl_Qt::MsgQObject::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::Timer || !m_pTimer)
        return false;
    if (static_cast<QTimerEvent*>(e)->timerId() != m_pTimer->timerId())
        return false;
    // Until a loop is registered under id 1, ticks pass through and no task runs.
    if (!CVXMessageLoopManager::Instance()->GetLoop(1))
        return false;
    m_pControl->Run();
    // Returning true consumes the tick, so the timer never receives it.
    return true;
}

} // namespace CorvaneBase
