// Geometry of the message box: where its text and buttons go for a button set and the
// size its text label took, and how high the box becomes. Dialog coordinates, right and
// bottom exclusive; the box is always 320 wide.
#pragma once

#include "platform/WinTypes.h"

enum MsgBoxType {
    MSGBOX_OK = 0,         // one OK button
    MSGBOX_OKCANCEL = 1,   // OK and Cancel
    MSGBOX_NOBUTTON = 5,   // no button and no close button: Return or Escape only
};

struct MsgDlgLayout {
    RECT text;         // the message label
    RECT ok;           // OK button (meaningful when showOk)
    RECT cancel;       // Cancel button (meaningful when showCancel)
    bool showOk;
    bool showCancel;
    bool showClose;    // the title-bar close button
    int width;
    int height;
};

constexpr int kMsgDlgWidth = 320;

// textWidth and textHeight: the label's size after it fitted the message into the
// 280-pixel text area. Texts shorter than 50 pixels still get a 50-pixel area.
MsgDlgLayout LayoutMsgDlg(int type, int textWidth, int textHeight);
