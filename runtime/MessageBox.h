// The modal message box. The dialog itself belongs to the application shell,
// which installs the handler at start-up; GUI thread only.
// type 0: OK; 1: OK and Cancel; 5: no button. Result 1 for OK, 2 for Cancel,
// close or Escape.
#pragma once

#include <functional>

using MessageBoxHandler = std::function<int(const wchar_t* text, const wchar_t* title, void* parent, int type, char* data)>;

// Shows the box over parent; a null text or title counts as empty. Without a
// handler it writes a debug line and returns 2.
int ShowMessageBox(const wchar_t* text, const wchar_t* title, void* parent, int type, char* data);
// Installs the handler (an empty one removes it) and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
