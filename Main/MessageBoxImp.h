// The message box behind ShowMessageBox: builds a CMsgDlgEventImp, runs it modally
// over parent (a UI window, may be null) and returns 1 (OK, Return) or 2 (Cancel,
// close, Escape). GUI thread only; other threads post UI message 1117 instead.
#pragma once

int ShowVXMessageBox(const wchar_t* text, const wchar_t* title, void* parent, int type, char* data);

// Makes ShowMessageBox show ShowVXMessageBox; main calls it once at start-up.
void InstallMessageBox();
