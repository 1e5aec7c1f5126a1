// Mouse moves for the media tests, sent straight to the widget (no cursor or window system).
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouseMove(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
