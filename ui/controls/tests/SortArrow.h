// Reads which way a header section's sort arrow points from the drawn header.
#pragma once

#include <QColor>
#include <QHeaderView>
#include <QImage>

#include <cstdlib>
#include <vector>

// +1 when the section's sort arrow points up (narrow end on top), -1 when it points down, 0 when
// none is drawn. The arrow is the ink in the section's right half, where the caption does not
// reach.
inline int ArrowDirection(QHeaderView* header, int col)
{
    const QImage shown = header->viewport()->grab().toImage();
    const int left = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
    const int right = header->sectionViewportPosition(col) + header->sectionSize(col) - 3;
    const QColor back = shown.pixelColor(left, 2);
    std::vector<int> widths;
    for (int y = 2; y < shown.height() - 2; ++y) {
        int ink = 0;
        for (int x = left; x < right; ++x) {
            const QColor c = shown.pixelColor(x, y);
            ink += std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 120;
        }
        if (ink > 0)
            widths.push_back(ink);
    }
    if (widths.size() < 2 || widths.front() == widths.back())
        return 0;
    return widths.front() < widths.back() ? 1 : -1;
}
