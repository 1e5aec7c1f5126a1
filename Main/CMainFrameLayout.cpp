#include "Main/CMainFrameLayout.h"

namespace {
constexpr LONG kLeftBarWidth = 68;
constexpr LONG kTopBarBottom = 81;
}

CMainFrameLayout CMainFrameLayout::ForClientSize(int nWidth, int nHeight)
{
    CMainFrameLayout layout;
    layout.rcLeftBar = {0, 1, kLeftBarWidth, nHeight};
    layout.rcTopBar = {kLeftBarWidth, 1, nWidth - 2, kTopBarBottom};
    layout.rcViews = {kLeftBarWidth + 1, kTopBarBottom + 1, nWidth - 2, nHeight - 2};
    return layout;
}
