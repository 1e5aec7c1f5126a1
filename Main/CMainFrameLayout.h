// Where the main frame puts its bars and work views for a given client size.
#pragma once

#include "platform/WinTypes.h"

// Rectangles are {left, top, right, bottom} as handed to MoveWindow.
struct CMainFrameLayout {
    RECT rcLeftBar;
    RECT rcTopBar;
    RECT rcViews;

    static CMainFrameLayout ForClientSize(int nWidth, int nHeight);
};
