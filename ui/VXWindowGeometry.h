// Rectangles and points of a top-level framework window in the Windows conventions
// (right and bottom inclusive). Shared by the dialog and the main window. GUI thread only.
#pragma once

#include "platform/WinTypes.h"

class QWidget;

void VXScreenToClient(const QWidget* window, POINT* lpPoint);
void VXScreenToClient(const QWidget* window, RECT* lpRect);
void VXClientRect(const QWidget* window, RECT* lpRect);
void VXWindowRect(const QWidget* window, RECT* lpRect);
