/*
 * Puts a titled QGroupBox under a parent from Win32-style creation arguments; Create sets title
 * and visibility, and the later text, show, skin and cursor calls change nothing.
 */
#include "ui/controls/CVXQTGroupBox.h"

#include "ui/controls/ControlSupport.h"

CVXQTGroupBox::CVXQTGroupBox(IVXGroupBoxEvent* sink)
    : QGroupBox(nullptr), CVXGroupBox(sink)
{
    // Without a parent the box would show as a window of its own until Create.
    hide();
}

int CVXQTGroupBox::Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    setVisible((style & WS_VISIBLE) != 0);
    setTitle(QStringFromWide(text));
    return 1;
}

void CVXQTGroupBox::SetCursor() {}
int CVXQTGroupBox::SetSkin() { return 0; }
void CVXQTGroupBox::ShowWindow(int) {}
void CVXQTGroupBox::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTGroupBox::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
void CVXQTGroupBox::SetWindowTextW(const wchar_t*) {}
int CVXQTGroupBox::GetWindowTextW(wchar_t*, int) const { return -1; }
