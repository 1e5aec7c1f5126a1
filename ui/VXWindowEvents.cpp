#include "ui/VXWindowEvents.h"


#include <QKeyEvent>
#include <QMouseEvent>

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
