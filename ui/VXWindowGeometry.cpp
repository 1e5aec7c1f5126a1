#include "ui/VXWindowGeometry.h"

#include <QPoint>
#include <QWidget>

void VXScreenToClient(const QWidget* window, POINT* lpPoint)
{
    if (!lpPoint)
        return;
    const QPoint p = window->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = p.x();
    lpPoint->y = p.y();
}

void VXScreenToClient(const QWidget* window, RECT* lpRect)
{
    if (!lpRect)
        return;
    const QPoint tl = window->mapFromGlobal(QPoint(lpRect->left, lpRect->top));
    const QPoint br = window->mapFromGlobal(QPoint(lpRect->right, lpRect->bottom));
    *lpRect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

void VXClientRect(const QWidget* window, RECT* lpRect)
{
    if (lpRect)
        *lpRect = RECT{0, 0, window->width() - 1, window->height() - 1};
}

void VXWindowRect(const QWidget* window, RECT* lpRect)
{
    if (!lpRect)
        return;
    const QPoint tl = window->mapToGlobal(QPoint(0, 0));
    const QPoint br = window->mapToGlobal(QPoint(window->width() - 1, window->height() - 1));
    *lpRect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}
