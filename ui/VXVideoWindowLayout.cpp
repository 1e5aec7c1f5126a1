// The built-in layouts of the video-pane grid, as layout texts:
// "rows/columns/panes/400:300/bars/panes" with bars and panes joined by "-".
#include "ui/VXVideoWindow.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kRefWidth = 400;
constexpr int kRefHeight = 300;

struct Merge {
    int row, col, rows, cols;
};

struct Preset {
    int rows;
    int cols;
    std::vector<Merge> merges;
};

// Pane number of every cell, panes numbered in row-major order of their top-left cells.
std::vector<std::vector<int>> PaneMap(const Preset& p, int& paneCount)
{
    std::vector<std::vector<int>> owner(p.rows, std::vector<int>(p.cols, -1));
    std::vector<std::vector<int>> mergeOf(p.rows, std::vector<int>(p.cols, -1));
    for (size_t m = 0; m < p.merges.size(); ++m) {
        const Merge& mg = p.merges[m];
        for (int r = mg.row; r < mg.row + mg.rows; ++r)
            for (int c = mg.col; c < mg.col + mg.cols; ++c)
                mergeOf[r][c] = static_cast<int>(m);
    }
    paneCount = 0;
    std::vector<int> mergePane(p.merges.size(), -1);
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            const int m = mergeOf[r][c];
            if (m < 0) {
                owner[r][c] = paneCount++;
            } else {
                if (mergePane[m] < 0)
                    mergePane[m] = paneCount++;
                owner[r][c] = mergePane[m];
            }
        }
    }
    return owner;
}

std::string Join(const std::vector<int>& values)
{
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            s += ':';
        s += std::to_string(values[i]);
    }
    return s;
}

std::string BuildLayout(const Preset& p)
{
    int paneCount = 0;
    const auto owner = PaneMap(p, paneCount);
    const int w = kRefWidth / p.cols;
    const int h = kRefHeight / p.rows;

    std::vector<std::string> bars;
    for (int b = p.rows - 2; b >= 0; --b) {
        for (int c = p.cols - 1; c >= 0; --c) {
            const int flag = owner[b][c] != owner[b + 1][c] ? 1 : 0;
            bars.push_back(Join({b * 256 + c, flag, c * w, (b + 1) * h - 5, (c + 1) * w, (b + 1) * h + 5}));
        }
    }
    for (int r = p.rows - 1; r >= 0; --r) {
        for (int b = p.cols - 2; b >= 0; --b) {
            const int flag = owner[r][b] != owner[r][b + 1] ? 1 : 0;
            bars.push_back(Join({65536 + r * 256 + b, flag, (b + 1) * w - 5, r * h, (b + 1) * w + 5, (r + 1) * h}));
        }
    }

    std::vector<std::array<int, 4>> panes(paneCount, {{kRefWidth, kRefHeight, -1, -1}});
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            auto& rc = panes[owner[r][c]];
            rc[0] = std::min(rc[0], c * w);
            rc[1] = std::min(rc[1], r * h);
            rc[2] = std::max(rc[2], (c + 1) * w);
            rc[3] = std::max(rc[3], (r + 1) * h);
        }
    }

    std::string text = std::to_string(p.rows) + "/" + std::to_string(p.cols) + "/" + std::to_string(paneCount) + "/" +
                       std::to_string(kRefWidth) + ":" + std::to_string(kRefHeight) + "/";
    for (size_t i = 0; i < bars.size(); ++i)
        text += (i ? "-" : "") + bars[i];
    text += "/";
    for (int i = paneCount - 1; i >= 0; --i) {
        text += Join({panes[i][0], panes[i][1], panes[i][2], panes[i][3]});
        if (i)
            text += "-";
    }
    return text;
}

const std::vector<std::string>& Layouts()
{
    static const std::vector<std::string> s_layouts = [] {
        const std::vector<Preset> presets = {
            {1, 1, {}},
            {2, 2, {}},
            {3, 3, {{0, 0, 2, 2}}},
            {4, 4, {{0, 0, 3, 3}}},
            {3, 3, {}},
            {4, 4, {{1, 1, 2, 2}}},
            {4, 4, {}},
            {6, 6, {{0, 0, 3, 3}, {0, 3, 3, 3}}},
            {5, 5, {}},
            {6, 6, {}},
        };
        std::vector<std::string> texts;
        for (const Preset& p : presets)
            texts.push_back(BuildLayout(p));
        return texts;
    }();
    return s_layouts;
}

}  // namespace

const char* CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT type)
{
    const int index = static_cast<int>(type);
    const auto& layouts = Layouts();
    if (index < 0 || index >= static_cast<int>(layouts.size()))
        return nullptr;
    return layouts[index].c_str();
}
