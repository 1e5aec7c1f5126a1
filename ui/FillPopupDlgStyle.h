// The skin of the pop-up dialogs (the batch modify-IP and batch upgrade file dialogs): frame,
// background, title strip and font.
#pragma once

struct DialogStyle;

void FillPopupDlgStyle(DialogStyle* style);
