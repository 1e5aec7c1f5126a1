#include "Main/MsgDlgLayout.h"

namespace {

constexpr int kTextLeft = 20;
constexpr int kTextTop = 37;
constexpr int kTextMinHeight = 50;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 10;      // between the text and the buttons, and below them

RECT Rect(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

} // namespace

MsgDlgLayout LayoutMsgDlg(int type, int textWidth, int textHeight)
{
    MsgDlgLayout l{};
    l.width = kMsgDlgWidth;
    l.text = Rect(kTextLeft, kTextTop, kTextLeft + textWidth,
                  kTextTop + (textHeight < kTextMinHeight ? kTextMinHeight : textHeight));
    const int t = l.text.bottom;
    l.ok = l.cancel = Rect(0, 0, kButtonWidth, kButtonHeight);
    l.showClose = true;
    int buttonsBottom;
    switch (type) {
    case MSGBOX_OK:
        l.ok = Rect(124, t + kButtonGap, 124 + kButtonWidth, t + kButtonGap + kButtonHeight);
        l.showOk = true;
        buttonsBottom = l.ok.bottom;
        break;
    case MSGBOX_OKCANCEL:
        l.ok = Rect(78, t + kButtonGap, 78 + kButtonWidth, t + kButtonGap + kButtonHeight);
        l.cancel = Rect(170, t + kButtonGap, 170 + kButtonWidth, t + kButtonGap + kButtonHeight);
        l.showOk = l.showCancel = true;
        buttonsBottom = l.ok.bottom;
        break;
    case MSGBOX_NOBUTTON:
        l.showClose = false;
        buttonsBottom = t + kButtonHeight - kButtonGap;
        break;
    default:
        // No button either, but the box keeps its close button and stays tall enough
        // to show its text.
        buttonsBottom = t + kButtonHeight - kButtonGap;
        break;
    }
    l.height = buttonsBottom + kButtonGap;
    return l;
}
