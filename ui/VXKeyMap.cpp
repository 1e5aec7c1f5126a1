#include "ui/VXKeyMap.h"

namespace {

// Keys both windows map the same way.
bool CommonKey(int nQtKey, UINT& nCode)
{
    switch (nQtKey) {
    case Qt::Key_Escape: nCode = 27; return true;
    case Qt::Key_Space: nCode = 32; return true;
    case Qt::Key_Left: nCode = 37; return true;
    case Qt::Key_Right: nCode = 39; return true;
    case Qt::Key_F1: nCode = 112; return true;
    default: return false;
    }
}

}  // namespace

UINT VXModifierCode(Qt::KeyboardModifiers modifiers)
{
    UINT nCode = 0;
    if (modifiers & Qt::ShiftModifier)
        nCode = 16;
    if (modifiers & Qt::ControlModifier)
        nCode |= 17;
    if (modifiers & Qt::AltModifier)
        nCode |= 18;
    return nCode;
}

UINT VXDialogKeyCode(int nQtKey)
{
    UINT nCode = 0;
    if (CommonKey(nQtKey, nCode))
        return nCode;
    return nQtKey == Qt::Key_Return ? 13 : 0;
}

UINT VXMainWindowKeyCode(int nQtKey)
{
    UINT nCode = 0;
    if (CommonKey(nQtKey, nCode))
        return nCode;
    if (nQtKey == Qt::Key_F4)
        return 115;
    return static_cast<UINT>(nQtKey);
}
