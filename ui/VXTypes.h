// Small records and enumerations shared by the control interfaces.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

typedef unsigned char uchar;

// Notification header handed to OnNotifyClick.
typedef struct tagNMHDR {
    HWND hwndFrom;
    uintptr_t idFrom;
    UINT code;
} NMHDR;

// Date and time in the layout of the Windows SYSTEMTIME record.
struct _VX_SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
static_assert(sizeof(_VX_SYSTEMTIME) == 16, "_VX_SYSTEMTIME is eight 16-bit values");

// The button ignores the icon position.
enum ICON_POS { ICON_POS_LEFT = 0, ICON_POS_TOP = 1, ICON_POS_RIGHT = 2, ICON_POS_BOTTOM = 3 };

// Kind of parent passed to CVXView::SetParentWindow (unused by the views).
enum WINDOW_TYPE { WINDOW_TYPE_DIALOG = 0, WINDOW_TYPE_VIEW = 1, WINDOW_TYPE_OTHER = 2 };

// 0: the slider reports while its value changes; 1: once on release.
enum SLIDER_RESPONSE_MODE { SLIDER_RESPONSE_CHANGING = 0, SLIDER_RESPONSE_RELEASE = 1 };

// Media controls: the widgets give these values their meaning.
enum DEFAULT_LAYOUT {
    DEFAULT_LAYOUT_1 = 0,
    DEFAULT_LAYOUT_4 = 1,
    DEFAULT_LAYOUT_6 = 2,
    DEFAULT_LAYOUT_8 = 3,
    DEFAULT_LAYOUT_9 = 4,
    DEFAULT_LAYOUT_13 = 5,
    DEFAULT_LAYOUT_16 = 6,
    DEFAULT_LAYOUT_20 = 7,
    DEFAULT_LAYOUT_25 = 8,
    DEFAULT_LAYOUT_36 = 9
};
enum VIDEOWINDOWMODE { VIDEOWINDOWMODE_NORMAL = 0, VIDEOWINDOWMODE_EDIT = 1 };
// Frames are always 32-bit RGB; the type says whether the pane repaints with the new frame.
enum RENDER_DATA_TYPE { RENDER_DATA_RGB32_DRAW = 1, RENDER_DATA_RGB32_STORE = 2 };
enum DISPLAY_TYPE { DISPLAY_TYPE_HORIZONTAL = 0, DISPLAY_TYPE_VERTICAL = 1 };
enum VIDEOCUT_TYPE { VIDEOCUT_START = 0, VIDEOCUT_END = 1 }; // the first and the second cut mark
enum ControlIdentifier { CONTROL_ID_NONE = 0 };
enum ControlStatus { CONTROL_STATUS_NORMAL = 0 };
