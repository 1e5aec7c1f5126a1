// Framework messages: the Qt event that carries (message, code, data, id) to a
// parent window, and how controls and threads send them.
//
// How a control reports an event (GUI thread):
//   1. call its own sink directly (e.g. m_pSink->BTN_OnClicked(id));
//   2. then tell its Qt parent window:
//        VXSendCommand(parentWidget(), id);              // WM_COMMAND 273, code 0, null data
//        VXSendNotify(parentWidget(), id, code, &rec);   // WM_NOTIFY 78; rec lives for the call
//      Both are synchronous (QCoreApplication::sendEvent) and do nothing without a parent.
// The parent (dialog, main window, view) runs VXDispatchCustomEvent in its
// customEvent, which looks the message up in its sink's message map.
//
// From any thread: PostVXMessage(window, id, payload) queues UI message 275; the
// handler of the receiver's map row runs later on the GUI thread and owns the payload.
#pragma once

#include "platform/WinTypes.h"

#include <QEvent>

class QObject;
class CVXEventBase;

class CVXCustomEvent : public QEvent {
public:
    CVXCustomEvent(int nMessage, int nCode, void* pData, int nID);
    ~CVXCustomEvent() override;

    // The one Qt event type of every framework message (registered at start-up).
    static QEvent::Type EventType();

    int m_nMessage;
    int m_nCode;
    void* m_pData;
    int m_nID;
};

// Sends (273, 0, null, id) synchronously to receiver; null receiver: nothing.
void VXSendCommand(QObject* pReceiver, int nID);
// Sends (78, code, data, id) synchronously to receiver; null receiver: nothing.
void VXSendNotify(QObject* pReceiver, int nID, int nCode, void* pData);

// Delivers (275, 275, data, id) synchronously; dropped when no Qt application exists.
void SendVXMessage(QObject* pReceiver, int nID, void* pData);
// Queues (275, 275, data, id) for a widget receiver; callable from any thread.
// Returns false (nothing posted, the payload stays with the caller) when the
// receiver is null or not a widget.
bool PostVXMessage(QObject* pReceiver, int nID, void* pData);

// The window dispatch: looks the event up in the sink's map and calls the
// matching handler by its kind. Returns true when a row matched.
bool VXDispatchCustomEvent(CVXEventBase* pSink, const CVXCustomEvent& event);
// The event as a framework message, or null for any other event.
const CVXCustomEvent* AsVXCustomEvent(const QEvent* pEvent);
