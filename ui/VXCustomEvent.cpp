#include "ui/VXCustomEvent.h"

#include "ui/VXEventBase.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Registered during static initialisation; Qt picks a free user type.
const QEvent::Type g_vxEventType = static_cast<QEvent::Type>(QEvent::registerEventType(-1));

void SendNow(QObject* pReceiver, int nMessage, int nCode, void* pData, int nID)
{
    if (!pReceiver || !QCoreApplication::instance())
        return;
    CVXCustomEvent event(nMessage, nCode, pData, nID);
    QCoreApplication::sendEvent(pReceiver, &event);
}

}  // namespace

CVXCustomEvent::CVXCustomEvent(int nMessage, int nCode, void* pData, int nID)
    : QEvent(g_vxEventType), m_nMessage(nMessage), m_nCode(nCode), m_pData(pData), m_nID(nID)
{
}

CVXCustomEvent::~CVXCustomEvent() = default;

QEvent::Type CVXCustomEvent::EventType()
{
    return g_vxEventType;
}

void VXSendCommand(QObject* pReceiver, int nID)
{
    SendNow(pReceiver, WM_COMMAND, 0, nullptr, nID);
}

void VXSendNotify(QObject* pReceiver, int nID, int nCode, void* pData)
{
    SendNow(pReceiver, WM_NOTIFY, nCode, pData, nID);
}

void SendVXMessage(QObject* pReceiver, int nID, void* pData)
{
    SendNow(pReceiver, VX_UI_MESSAGE, VX_UI_MESSAGE, pData, nID);
}

bool PostVXMessage(QObject* pReceiver, int nID, void* pData)
{
    // isWidgetType is a flag read, safe from any thread while the receiver lives.
    if (!pReceiver || !pReceiver->isWidgetType())
        return false;
    QCoreApplication::postEvent(pReceiver, new CVXCustomEvent(VX_UI_MESSAGE, VX_UI_MESSAGE, pData, nID),
                                Qt::NormalEventPriority);
    return true;
}

const CVXCustomEvent* AsVXCustomEvent(const QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != g_vxEventType)
        return nullptr;
    return static_cast<const CVXCustomEvent*>(pEvent);
}

bool VXDispatchCustomEvent(CVXEventBase* pSink, const CVXCustomEvent& event)
{
    if (!pSink)
        return false;
    const VX_MSGMAP* pMap = pSink->GetVXMessageMap();
    if (!pMap)
        return false;
    const VX_MSGMAP_ENTRY* pEntry = FindVXMessageEntry(pMap->lpEntries, static_cast<UINT>(event.m_nMessage),
                                                       static_cast<UINT>(event.m_nCode), static_cast<UINT>(event.m_nID));
    if (!pEntry)
        return false;
    CallVXHandler(pSink, pEntry, event.m_pData, static_cast<LPARAM>(event.m_nID));
    return true;
}
