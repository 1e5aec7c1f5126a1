// Qt keys to the Windows virtual-key codes that the window sinks compare with.
#pragma once

#include "platform/WinTypes.h"

#include <Qt>

// 0 none, 16 Shift, then Control ORs 17 and Alt ORs 18.
UINT VXModifierCode(Qt::KeyboardModifiers modifiers);
// Escape 27, Space 32, Left 37, Right 39, F1 112, Return 13; every other key 0.
UINT VXDialogKeyCode(int nQtKey);
// As the dialog, but F4 is 115 and every other key keeps its Qt value.
UINT VXMainWindowKeyCode(int nQtKey);
