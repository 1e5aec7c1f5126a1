// Stretching of skin images to a control's size.
#pragma once

#include <QPixmap>

class QPainter;
class QRect;

namespace vxctl {

// Corner-preserving stretch: corners stay unscaled, edges repeat their middle column or row,
// the centre takes the middle pixel's colour.
QPixmap StretchKeepCorners(const QPixmap& source, int width, int height);

// Nine-slice drawing of a framed image (a field's background) into target: a band of margin
// pixels along each side keeps its thickness, the edges and the centre stretch. Margins shrink
// to fit small images and targets, so any size draws without seams.
void DrawBorderImage(QPainter& painter, const QRect& target, const QPixmap& source, int margin);
// Frame band of the field skins (edits and address fields): a rounded one-pixel line.
constexpr int kFieldFrameMargin = 4;
// The same into a new image of width x height; a null source gives a null image.
QPixmap BorderImageOfSize(const QPixmap& source, int width, int height, int margin);

} // namespace vxctl
