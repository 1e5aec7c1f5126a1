// The control of the GUI thread's loop, driven by Qt's event loop: a post
// sends event 9393, which starts a zero-interval timer; each tick runs one task,
// also inside the event loops of modal dialogs. Created, run and stopped on the
// GUI thread; Wake may be called from any thread.
#pragma once

#include "runtime/CVXMessageControl.h"

#include <QEvent>
#include <QObject>

class QTimer;

namespace CorvaneBase {

class CVXMessageControl_Qt : public CVXMessageControl {
public:
    explicit CVXMessageControl_Qt(std::weak_ptr<CDelegate> loop);
    ~CVXMessageControl_Qt() override;

    void Run() override;
    void Wake() override;
    void Stop() override;
    void Wake2() override { Wake(); }

    // The event type that wakes the GUI loop (9393 unless Qt had it taken).
    static QEvent::Type WakeEventType();

private:
    class MsgQObject : public QObject {
    public:
        explicit MsgQObject(CVXMessageControl_Qt* control) : m_pControl(control) {}
        ~MsgQObject() override;

        void SetTimer(QTimer* timer) { m_pTimer = timer; }
        bool event(QEvent* e) override;
        bool eventFilter(QObject* watched, QEvent* e) override;

    private:
        CVXMessageControl_Qt* m_pControl;
        QTimer* m_pTimer = nullptr;
    };

    MsgQObject m_obj;
    QTimer* m_pTimer;
};

} // namespace CorvaneBase
