// The Qt event handling the dialog and the main window share: the skin's title-bar buttons,
// dragging and hover state, and what the sink is told of keys, focus, hover, leave, timers,
// closing, showing and dropped files. Each window's handler passes its event here, so the two
// cannot drift apart. GUI thread only.
#pragma once

#include "ui/VXDialog.h"
#include "ui/VXKeyMap.h"
#include "ui/VXWindowSkin.h"

class CVXWindowTimers;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QTimerEvent;

class CVXWindowEvents {
public:
    // The window's key code for a Qt key (VXDialogKeyCode or VXMainWindowKeyCode).
    using KeyCodeOf = UINT (*)(int nQtKey);

    CVXWindowEvents(CVXWindowSkin& skin, KeyCodeOf keyCode) : m_skin(skin), m_keyCode(keyCode) {}

    // bMovable is false while the window counts as maximised.
    void MousePress(const QMouseEvent& event, bool bMovable);
    void MouseMove(IVXDialogEvent* pSink, const QMouseEvent& event, bool bMovable);
    // What the title bar asks for; NoAction for any button but the left one.
    CVXWindowSkin::Action MouseRelease(const QMouseEvent& event);
    void KeyPress(IVXDialogEvent* pSink, const QKeyEvent& event);
    void KeyRelease(IVXDialogEvent* pSink, const QKeyEvent& event);
    void Focus(IVXDialogEvent* pSink, bool bIn);
    void Enter(IVXDialogEvent* pSink);
    void Leave(IVXDialogEvent* pSink);
    static void Timer(IVXDialogEvent* pSink, const CVXWindowTimers& timers, const QTimerEvent& event);
    // The sink's Dlg_Close answer 1 keeps the window open.
    static void Close(IVXDialogEvent* pSink, QCloseEvent& event);
    static void Shown(IVXDialogEvent* pSink);
    // A drag that carries files is accepted; the first dropped local file goes to the sink
    // (false when the drop holds none).
    static void DragEnter(QDragEnterEvent& event);
    static bool Drop(IVXDialogEvent* pSink, const QDropEvent& event);

    // Carries out a title-bar action through the window's queued signals.
    template <class Window>
    static void Apply(Window& window, CVXWindowSkin::Action action)
    {
        switch (action) {
        case CVXWindowSkin::CloseAction:
            emit window.sgnClose();
            break;
        case CVXWindowSkin::MaximizeAction:
            emit window.sgnMaximized();
            break;
        case CVXWindowSkin::MinimizeAction:
            emit window.sgnMinimized();
            window.setWindowState(Qt::WindowMinimized);
            break;
        case CVXWindowSkin::NormalAction:
            emit window.sgnNormal();
            break;
        case CVXWindowSkin::NoAction:
            break;
        }
    }

private:
    CVXWindowSkin& m_skin;
    KeyCodeOf m_keyCode;
};
