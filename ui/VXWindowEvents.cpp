#include "ui/VXWindowEvents.h"


#include "ui/VXWindowTimers.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QUrl>

void CVXWindowEvents::MousePress(const QMouseEvent& event, bool bMovable)
{
    if (event.button() == Qt::LeftButton)
        m_skin.MousePress(event, bMovable);
}

void CVXWindowEvents::MouseMove(IVXDialogEvent* pSink, const QMouseEvent& event, bool bMovable)
{
    if (event.buttons() == Qt::LeftButton)
        m_skin.MouseMoveWithLeft(event, bMovable);
    else if (event.buttons() == Qt::NoButton)
        m_skin.MouseMoveWithoutButton(event);
    if (pSink)
        pSink->OnDlgMouseHover();
}

CVXWindowSkin::Action CVXWindowEvents::MouseRelease(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return CVXWindowSkin::NoAction;
    return m_skin.MouseRelease(event);
}

void CVXWindowEvents::KeyPress(IVXDialogEvent* pSink, const QKeyEvent& event)
{
    if (pSink)
        pSink->OnDlgKeyDown(VXModifierCode(event.modifiers()), m_keyCode(event.key()));
}

void CVXWindowEvents::KeyRelease(IVXDialogEvent* pSink, const QKeyEvent& event)
{
    if (pSink)
        pSink->OnDlgKeyUp(VXModifierCode(event.modifiers()), m_keyCode(event.key()));
}

void CVXWindowEvents::Focus(IVXDialogEvent* pSink, bool bIn)
{
    if (pSink)
        pSink->OnDlgNcActivate(bIn ? 1 : 0);
}

void CVXWindowEvents::Enter(IVXDialogEvent* pSink)
{
    if (pSink)
        pSink->OnDlgMouseHover();
}

void CVXWindowEvents::Leave(IVXDialogEvent* pSink)
{
    m_skin.ResetButtons();
    if (pSink)
        pSink->OnDlgMouseLeave();
}

void CVXWindowEvents::Timer(IVXDialogEvent* pSink, const CVXWindowTimers& timers, const QTimerEvent& event)
{
    if (pSink)
        pSink->OnDlgTimer(timers.SinkID(event.timerId()));
}

void CVXWindowEvents::Close(IVXDialogEvent* pSink, QCloseEvent& event)
{
    if (pSink && pSink->Dlg_Close() == 1)
        event.ignore();
    else
        event.accept();
}

void CVXWindowEvents::Shown(IVXDialogEvent* pSink)
{
    if (pSink)
        pSink->OnDlgShowWindow(1, 0);
}

void CVXWindowEvents::DragEnter(QDragEnterEvent& event)
{
    if (event.mimeData() && event.mimeData()->hasUrls())
        event.acceptProposedAction();
}

bool CVXWindowEvents::Drop(IVXDialogEvent* pSink, const QDropEvent& event)
{
    const QMimeData* pData = event.mimeData();
    if (!pData || pData->urls().isEmpty())
        return false;
    const QString path = pData->urls().first().toLocalFile();
    if (path.isEmpty())
        return false;
    if (pSink) {
        const std::wstring wide = path.toStdWString();
        pSink->OnDlgFileDrop(wide.c_str());
    }
    return true;
}
