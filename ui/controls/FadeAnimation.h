// The hover and press fade shared by the image button and the radio box: the widget's
// picTransparence property dips to half and back within 300 ms. GUI thread only.
#pragma once

class QPropertyAnimation;
class QWidget;

namespace vxctl {

// Starts (or restarts) the fade on widget's picTransparence property. fade is the widget's
// field holding the running animation; finishedSlot is connected to the animation's finished().
void StartFade(QWidget* widget, bool animationOn, QPropertyAnimation*& fade, const char* finishedSlot);

} // namespace vxctl
