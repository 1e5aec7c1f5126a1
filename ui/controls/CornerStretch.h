// Corner-preserving stretch of a skin image: corners stay unscaled, edges repeat their middle
// column or row, the centre takes the middle pixel's colour.
#pragma once

#include <QPixmap>

namespace vxctl {

QPixmap StretchKeepCorners(const QPixmap& source, int width, int height);

} // namespace vxctl
