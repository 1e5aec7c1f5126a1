// The skin of the program's pop-up dialogs (modify-IP, batch file and password dialogs).
#pragma once

struct DialogStyle;

void FillPopupDlgStyle(DialogStyle* style);
