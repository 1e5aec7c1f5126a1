/*
 * Replaces the widget's fade with a new animation on each accepted call, so fade holds one object
 * at most and a restart begins again at 1.0.
 */
#include "ui/controls/FadeAnimation.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QWidget>

namespace vxctl {

void StartFade(QWidget* widget, bool animationOn, QPropertyAnimation*& fade, const char* finishedSlot)
{
    if (!animationOn)
        return;
    if (fade && !widget->isEnabled())
        return;
    if (fade) {
        fade->stop();
        delete fade;
        fade = nullptr;
    }
    fade = new QPropertyAnimation(widget, "picTransparence");
    fade->setDuration(300);
    fade->setKeyValueAt(0.0, 1.0f);
    fade->setKeyValueAt(0.5, 0.5f);
    fade->setKeyValueAt(1.0, 1.0f);
    fade->setEasingCurve(QEasingCurve::OutInBack);
    QObject::connect(fade, SIGNAL(finished()), widget, finishedSlot);
    // With KeepWhenStopped Qt doesn't delete the animation at its end, so fade stays valid for the
    // next call to stop and delete.
    fade->start(QAbstractAnimation::KeepWhenStopped);
}

} // namespace vxctl
