// The application's dialogs in their standard look. GUI thread only.
#pragma once

class CDialogOwner;
class IVXDialogEvent;
struct DialogStyle;

// Builds sink's dialog over parent, hidden, in the given skin: the window name, the translated
// title key, the size, centred. The owner holds the window before it is created, so the sink's
// Dlg_OnInit already finds it. 0 when the window cannot be made, else 1.
int CreateSkinnedDialog(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, DialogStyle style,
                        const wchar_t* name, const wchar_t* titleKey, int width, int height);

// The same in the standard skin with the given title-strip height.
int CreateStandardDialog(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, int titleHeight,
                         const wchar_t* name, const wchar_t* titleKey, int width, int height);
