// Pop-up menu over QMenu; reports the action chosen with the left mouse button to IVXMenuEvent
// by the id stored in the action's data. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QMenu>

class CVXQTMenu : public QMenu, public CVXMenu
{
    Q_OBJECT

public:
    explicit CVXQTMenu(IVXMenuEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    int SetSkin(const wchar_t* name) override;
    void* AddMenu(const wchar_t* text) override;
    void Popup(int x, int y) override;
    void* AddAction(const wchar_t* text, int id) override;
    void AddSeparator() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
