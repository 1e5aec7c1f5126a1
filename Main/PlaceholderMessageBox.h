// Stand-in for the framework's modal message box until the runtime provides it: the box is
// not shown; a handler, when set, decides the answer (1 OK, 2 Cancel). GUI thread only.
#pragma once

#include <functional>

class CVXDialog;

using MessageBoxHandler = std::function<int(const wchar_t* text, const wchar_t* title, CVXDialog* parent, int type)>;

inline MessageBoxHandler& PlaceholderMessageBoxHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

inline int ShowMessageBox(const wchar_t* text, const wchar_t* title, CVXDialog* parent, int type, char* /*data*/)
{
    if (PlaceholderMessageBoxHandler())
        return PlaceholderMessageBoxHandler()(text, title, parent, type);
    return 1;
}
