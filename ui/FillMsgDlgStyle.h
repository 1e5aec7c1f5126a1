// The standard skin of the application's dialogs: one fixed DialogStyle in two forms
// that differ only in the height of the title strip.
#pragma once

struct DialogStyle;

enum MsgDlgTitleHeight {
    MSGDLG_TITLE_27 = 27,  // message box and About dialog
    MSGDLG_TITLE_30 = 30,  // details, result, user configuration, login and search dialogs
};

// Assigns the skin texts and sets the record's flag; texts it does not name stay as they are.
void FillMsgDlgStyle(DialogStyle* style, int titleHeight = MSGDLG_TITLE_27);
