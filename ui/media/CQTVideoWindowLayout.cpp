/*
 * Models a grid of video panes as a map of splitter segments, from which cell blocks and pane
 * rectangles are derived. Segment ids pack a direction and two grid indexes, so an id names the
 * same place when the grid grows or shrinks. LabelCells joins cells across hidden segments, and
 * RebuildPanes and IsWellFormed build on its numbering. Editing takes two steps: HighlightAt
 * collects the segments that must change together, then ToggleHighlighted flips them and takes the
 * flip back if a pane would stop being a rectangle.
 */
#include "ui/media/CQTVideoWindowLayout.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A size beyond this cannot be a screen area; it would also overflow the band arithmetic.
constexpr int kMaxSide = 1000000;

bool InRange(int n) { return n >= 1 && n <= CQTVideoWindowLayout::kMaxCount; }

// toInt yields 0 for text that is not a number, so a bad count or side fails the range checks in
// ParseText, while a bad visibility reads as hidden.
int ReadInt(const QString& s) { return s.toInt(nullptr, 10); }

// Finds the representative of i's block, pointing nodes at their grandparents on the way to
// shorten later lookups. It ends because join hangs a root under a smaller index.
int Root(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

// The segment map is still empty when Regrid runs, so every segment starts shown and each cell is
// its own pane: 2 rows by 3 columns give 7 segments and 6 panes.
CQTVideoWindowLayout::CQTVideoWindowLayout(int rows, int cols, int width, int height)
    : m_nRows(std::clamp(rows, 1, kMaxCount)), m_nCols(std::clamp(cols, 1, kMaxCount)), m_nWidth(width),
      m_nHeight(height)
{
    Regrid(m_nRows, m_nCols);
    RebuildPanes();
}

namespace {

// Cell i of count along a side of total pixels; the last cell takes the remainder.
std::pair<int, int> CellSpan(int i, int count, int total)
{
    // With 1000 pixels and 3 cells, size is 333 and the spans are 0-332, 333-665 and 666-999.
    const int size = total / count;
    return {i * size, (i + 1) * size - 1 + (i == count - 1 ? total % count : 0)};
}

// The ten-pixel splitter after cell g along a side of total pixels.
std::pair<int, int> SplitterSpan(int g, int count, int total)
{
    // Five pixels lie on each side of the boundary: for size 333 and g 0 the span is 328-337,
    // overlapping both cells.
    const int size = total / count;
    return {(g + 1) * size - 5, (g + 1) * size + 4};
}

CQTVideoWindowLayout::Rect MakeRect(std::pair<int, int> x, std::pair<int, int> y)
{
    CQTVideoWindowLayout::Rect rc;
    rc.left = x.first;
    rc.right = x.second;
    rc.top = y.first;
    rc.bottom = y.second;
    return rc;
}

} // namespace

CQTVideoWindowLayout::Rect CQTVideoWindowLayout::CellRect(int r, int c, int rows, int cols, int width,
                                                          int height) const
{
    return MakeRect(CellSpan(c, cols, width), CellSpan(r, rows, height));
}

CQTVideoWindowLayout::Rect CQTVideoWindowLayout::VerticalRect(int r, int g, int rows, int cols, int width,
                                                              int height) const
{
    return MakeRect(SplitterSpan(g, cols, width), CellSpan(r, rows, height));
}

CQTVideoWindowLayout::Rect CQTVideoWindowLayout::HorizontalRect(int g, int c, int rows, int cols, int width,
                                                                int height) const
{
    return MakeRect(CellSpan(c, cols, width), SplitterSpan(g, rows, height));
}

// The counts are arguments because the members still hold the old ones. Segments outside the new
// grid are dropped with their state, so shrinking and growing again brings them back shown.
void CQTVideoWindowLayout::Regrid(int rows, int cols)
{
    SegmentMap next;
    auto keep = [&](int id, const Rect& rc) {
        const auto it = m_segments.find(id);
        Segment seg;
        seg.visible = it == m_segments.end() ? 1 : it->second.visible;
        seg.rect = rc;
        next.emplace_hint(next.end(), id, seg);
    };
    // Ascending id order: horizontal ids are below 0x10000, vertical ones above.
    for (int g = 0; g < rows - 1; ++g)
        for (int c = 0; c < cols; ++c)
            keep(HorizontalId(g, c), HorizontalRect(g, c, rows, cols, m_nWidth, m_nHeight));
    for (int r = 0; r < rows; ++r)
        for (int g = 0; g < cols - 1; ++g)
            keep(VerticalId(r, g), VerticalRect(r, g, rows, cols, m_nWidth, m_nHeight));
    m_segments.swap(next);
}

bool CQTVideoWindowLayout::IsShown(int id) const
{
    const auto it = m_segments.find(id);
    return it != m_segments.end() && it->second.visible != 0;
}

// A marked segment no longer counts as shown, so the walk sees the grid as it will be once the
// marked ones are hidden.
bool CQTVideoWindowLayout::IsShownUnmarked(int id) const
{
    return IsShown(id) && m_highlights.find(id) == m_highlights.end();
}

// Runs a union-find over cell indexes. In a 2 by 2 grid with only the segment between cells 0 and
// 2 hidden, cells 0 to 3 get panes 0, 1, 0, 2 and the result is 3.
int CQTVideoWindowLayout::LabelCells(std::vector<Cell>& cells) const
{
    const int rows = m_nRows;
    const int cols = m_nCols;
    const int count = rows * cols;
    // One pass over the segments gives which cell boundaries are shown; a missing segment
    // counts as hidden.
    std::vector<char> rightShown(count, 0);
    std::vector<char> bottomShown(count, 0);
    for (const auto& [id, seg] : m_segments) {
        if (!seg.visible)
            continue;
        // Undoes the packing: 0x10203 is vertical with second 2 and third 3. The range tests below
        // keep ids outside the grid, which a text can bring in, from indexing past the vectors.
        const int second = (id >> 8) & 0xFF;
        const int third = id & 0xFF;
        if (IsVertical(id)) {
            if (second < rows && third < cols - 1)
                rightShown[second * cols + third] = 1;
        } else if (second < rows - 1 && third < cols) {
            bottomShown[second * cols + third] = 1;
        }
    }
    cells.assign(count, Cell());
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    auto join = [&](int a, int b) {
        a = Root(parent, a);
        b = Root(parent, b);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            Cell& cell = cells[i];
            cell.rect = CellRect(r, c, rows, cols, m_nWidth, m_nHeight);
            if (c < cols - 1) {
                cell.rightId = VerticalId(r, c);
                cell.rightShown = rightShown[i] != 0;
                if (!rightShown[i])
                    join(i, i + 1);
            }
            if (r < rows - 1) {
                cell.bottomId = HorizontalId(r, c);
                cell.bottomShown = bottomShown[i] != 0;
                if (!bottomShown[i])
                    join(i, i + cols);
            }
        }
    }
    // The root of a block is its first cell in row-major order, so numbering the roots as they
    // come numbers the panes by their first cells.
    int k = 0;
    for (int i = 0; i < count; ++i) {
        const int root = Root(parent, i);
        // A root has the lowest index of its block, so its pane number is already set when the
        // other cells copy it.
        cells[i].pane = root == i ? k++ : cells[root].pane;
    }
    return k;
}

void CQTVideoWindowLayout::RebuildPanes()
{
    std::vector<Cell> cells;
    m_nPaneCount = LabelCells(cells);
    std::vector<Rect> rects(m_nPaneCount);
    std::vector<char> seen(m_nPaneCount, 0);
    for (const Cell& cell : cells) {
        Rect& rc = rects[cell.pane];
        // In row-major order the first cell of a rectangular pane is its top left corner and the
        // last its bottom right, so overwriting right and bottom is enough.
        if (!seen[cell.pane]) {
            seen[cell.pane] = 1;
            rc = cell.rect;
        } else {
            rc.right = cell.rect.right;
            rc.bottom = cell.rect.bottom;
        }
    }
    m_panes.clear();
    for (int i = 0; i < m_nPaneCount; ++i)
        m_panes.emplace_hint(m_panes.end(), i, rects[i]);
}

// Compares each pane's cell count with the range of rows and columns it touches. An L of three
// cells spans 2 by 2, and 3 differs from 4.
bool CQTVideoWindowLayout::IsWellFormed() const
{
    if (m_nRows < 1 || m_nCols < 1)
        return false;
    std::vector<Cell> cells;
    const int panes = LabelCells(cells);
    struct Box {
        int r0 = INT32_MAX, c0 = INT32_MAX, r1 = -1, c1 = -1, count = 0;
    };
    std::vector<Box> boxes(panes);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            const Cell& cell = cells[r * m_nCols + c];
            Box& b = boxes[cell.pane];
            b.r0 = std::min(b.r0, r);
            b.c0 = std::min(b.c0, c);
            b.r1 = std::max(b.r1, r);
            b.c1 = std::max(b.c1, c);
            ++b.count;
            // A shown segment between two cells of one pane would cut through it.
            if (c < m_nCols - 1 && cells[r * m_nCols + c + 1].pane == cell.pane && cell.rightShown)
                return false;
            // Hiding three of the four segments in a 2 by 2 grid joins all cells into one pane;
            // the count alone would then accept the fourth, still shown.
            if (r < m_nRows - 1 && cells[(r + 1) * m_nCols + c].pane == cell.pane && cell.bottomShown)
                return false;
        }
    }
    for (const Box& b : boxes)
        if (b.count != (b.r1 - b.r0 + 1) * (b.c1 - b.c0 + 1))
            return false;
    return true;
}

// Writes the six fields ParseText reads. A 1 by 2 grid of 200 x 100 with its segment shown gives
// 1/2/2/200:100/65536:1:95:0:104:99/0:0:99:99-100:0:199:99.
int CQTVideoWindowLayout::ToText(QString& out) const
{
    out.clear();
    out.reserve(32 + static_cast<int>(m_segments.size()) * 28 + static_cast<int>(m_panes.size()) * 20);
    out += QStringLiteral("%1/%2/%3/%4:%5/").arg(m_nRows).arg(m_nCols).arg(m_nPaneCount).arg(m_nWidth).arg(m_nHeight);
    // A grid of one cell has no segments; the slash keeps the number of fields at six.
    if (m_segments.empty()) {
        out += QLatin1Char('/');
    } else {
        for (auto it = m_segments.begin(); it != m_segments.end(); ++it) {
            const Segment& s = it->second;
            out += QString::number(it->first) + QLatin1Char(':') + QString::number(s.visible) + QLatin1Char(':') +
                   QString::number(s.rect.left) + QLatin1Char(':') + QString::number(s.rect.top) + QLatin1Char(':') +
                   QString::number(s.rect.right) + QLatin1Char(':') + QString::number(s.rect.bottom);
            out += std::next(it) == m_segments.end() ? QLatin1Char('/') : QLatin1Char('-');
        }
    }
    bool first = true;
    for (const auto& [index, rc] : m_panes) {
        (void)index;
        if (!first)
            out += QLatin1Char('-');
        first = false;
        out += QString::number(rc.left) + QLatin1Char(':') + QString::number(rc.top) + QLatin1Char(':') +
               QString::number(rc.right) + QLatin1Char(':') + QString::number(rc.bottom);
    }
    return 1;
}

int CQTVideoWindowLayout::ParseText(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('/'));
    if (fields.size() != 6)
        return 0;
    const QStringList size = fields[3].split(QLatin1Char(':'));
    if (size.size() != 2)
        return 0;

    // Read into a copy: a text refused half-way leaves this layout untouched.
    CQTVideoWindowLayout read(*this);
    read.m_nRows = ReadInt(fields[0]);
    read.m_nCols = ReadInt(fields[1]);
    read.m_nPaneCount = ReadInt(fields[2]);
    read.m_nWidth = ReadInt(size[0]);
    read.m_nHeight = ReadInt(size[1]);
    // The counts must pass before IsWellFormed runs, as LabelCells sizes its vectors by their
    // product.
    if (!InRange(read.m_nRows) || !InRange(read.m_nCols))
        return 0;
    if (read.m_nWidth < 1 || read.m_nHeight < 1 || read.m_nWidth > kMaxSide || read.m_nHeight > kMaxSide)
        return 0;

    read.m_segments.clear();
    read.m_panes.clear();
    if (!fields[4].isEmpty()) {
        for (const QString& entry : fields[4].split(QLatin1Char('-'))) {
            const QStringList n = entry.split(QLatin1Char(':'));
            if (n.size() != 6)
                return 0;
            Segment seg;
            seg.visible = ReadInt(n[1]);
            seg.rect = {ReadInt(n[2]), ReadInt(n[3]), ReadInt(n[4]), ReadInt(n[5])};
            read.m_segments[ReadInt(n[0])] = seg;
        }
    }
    if (!fields[5].isEmpty()) {
        const QStringList entries = fields[5].split(QLatin1Char('-'));
        for (int i = 0; i < entries.size(); ++i) {
            const QStringList n = entries[i].split(QLatin1Char(':'));
            if (n.size() != 4)
                return 0;
            // The position in the list becomes the pane key, as ToText writes panes without one.
            read.m_panes[i] = {ReadInt(n[0]), ReadInt(n[1]), ReadInt(n[2]), ReadInt(n[3])};
        }
    }
    if (!read.IsWellFormed())
        return 0;

    m_nRows = read.m_nRows;
    m_nCols = read.m_nCols;
    m_nPaneCount = read.m_nPaneCount;
    m_nWidth = read.m_nWidth;
    m_nHeight = read.m_nHeight;
    m_segments.swap(read.m_segments);
    m_panes.swap(read.m_panes);
    return 1;
}

int CQTVideoWindowLayout::SetRowCount(int n)
{
    if (!InRange(n) || n == m_nRows)
        return 0;
    Regrid(n, m_nCols);
    // Regrid works from its arguments, but RebuildPanes reads m_nRows, so the member has to change
    // between the two calls.
    m_nRows = n;
    RebuildPanes();
    return 1;
}

int CQTVideoWindowLayout::SetColumnCount(int n)
{
    if (!InRange(n) || n == m_nCols)
        return 0;
    Regrid(m_nRows, n);
    m_nCols = n;
    RebuildPanes();
    return 1;
}

int CQTVideoWindowLayout::Resize(int width, int height)
{
    if (width == m_nWidth && height == m_nHeight)
        return 0;
    for (auto& [id, seg] : m_segments) {
        const int second = (id >> 8) & 0xFF;
        const int third = id & 0xFF;
        if (IsVertical(id)) {
            if (second < m_nRows && third < m_nCols - 1)
                seg.rect = VerticalRect(second, third, m_nRows, m_nCols, width, height);
        } else if (second < m_nRows - 1 && third < m_nCols) {
            seg.rect = HorizontalRect(second, third, m_nRows, m_nCols, width, height);
        }
    }
    // RebuildPanes takes the cell rectangles from these members, so they must be set first.
    m_nWidth = width;
    m_nHeight = height;
    RebuildPanes();
    return 1;
}

CQTVideoWindowLayout& CQTVideoWindowLayout::Assign(const CQTVideoWindowLayout& other)
{
    const int width = m_nWidth;
    const int height = m_nHeight;
    m_nRows = other.m_nRows;
    m_nCols = other.m_nCols;
    m_nPaneCount = other.m_nPaneCount;
    // The other's size is held for a moment to match the copied segment rectangles; Resize then
    // sees a real difference and recomputes them for this object's own size.
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_highlights.clear();
    m_segments = other.m_segments;
    // With equal sizes Resize returns early, and the panes would still be those of the old grid.
    if (Resize(width, height) == 0)
        RebuildPanes();
    return *this;
}

int CQTVideoWindowLayout::HighlightAt(QPoint p)
{
    m_highlights.clear();
    // Splitter rectangles overlap near crossings; the first hit in id order wins, so a horizontal
    // segment goes before a vertical one. Hidden segments can be hit too.
    for (const auto& [id, seg] : m_segments) {
        if (seg.rect.Contains(p.x(), p.y())) {
            m_highlights.emplace(id, seg.rect);
            ExtendHighlight(id, seg.visible != 0);
            return 1;
        }
    }
    return 0;
}

// Each end of a segment meets two crossing ones, p1 and p2, and its continuation k. Take a 2 by 2
// grid with VerticalId(0, 0) hidden, starting at HorizontalId(0, 0): p1 is hidden and p2 shown, so
// HorizontalId(0, 1) and VerticalId(1, 0) join the highlight, and a toggle merges all four cells.
void CQTVideoWindowLayout::ExtendHighlight(int id, bool fromShown)
{
    // The walk along a line of segments can be as long as the grid; it runs on a work list that
    // keeps the order of a depth-first walk: each segment's first end, with all it adds, before
    // its second end.
    struct Frame {
        int id;
        int end;   // next end to treat (0, 1; 2 = done)
        int next;  // next entry of adds
        int count; // entries in adds
        int adds[3];
    };
    // Loads the additions of the next end that has any, skipping ends on the grid border. If none
    // remain, end is 2 and count 0, and the main loop drops the frame.
    auto prepare = [&](Frame& f) {
        f.next = 0;
        f.count = 0;
        while (f.end < 2 && f.count == 0) {
            const int end = f.end++;
            const int second = (f.id >> 8) & 0xFF;
            const int third = f.id & 0xFF;
            int p1 = 0, p2 = 0, k = 0;
            if (IsVertical(f.id)) {
                const int r = second, g = third;
                if (end == 0) {
                    if (r <= 0)
                        continue;
                    p1 = HorizontalId(r - 1, g);
                    p2 = HorizontalId(r - 1, g + 1);
                    k = VerticalId(r - 1, g);
                } else {
                    if (r >= m_nRows - 1)
                        continue;
                    p1 = HorizontalId(r, g);
                    p2 = HorizontalId(r, g + 1);
                    k = VerticalId(r + 1, g);
                }
            } else {
                const int g = second, c = third;
                if (end == 0) {
                    if (c <= 0)
                        continue;
                    p1 = VerticalId(g, c - 1);
                    p2 = VerticalId(g + 1, c - 1);
                    k = HorizontalId(g, c - 1);
                } else {
                    if (c >= m_nCols - 1)
                        continue;
                    p1 = VerticalId(g, c);
                    p2 = VerticalId(g + 1, c);
                    k = HorizontalId(g, c + 1);
                }
            }
            if (fromShown) {
                // Tested only when the end is treated, so marks made while walking from the first
                // end already count for the second.
                const bool s1 = IsShownUnmarked(p1);
                const bool s2 = IsShownUnmarked(p2);
                // A single crossing segment would be left forming a corner with k, which no
                // rectangular pane has, so both go. Two crossing segments form a straight border
                // that can stay.
                if (s1 != s2) {
                    f.adds[f.count++] = k;
                    f.adds[f.count++] = s1 ? p1 : p2;
                } else if (!s1 && IsShownUnmarked(k)) {
                    // With neither crossing segment left, k would end loose inside a pane, so it
                    // goes too.
                    f.adds[f.count++] = k;
                }
            } else if (!IsShown(p1) && !IsShown(p2) && !IsShown(k)) {
                // A line to be shown runs on through a merged pane until a shown segment meets its
                // end.
                f.adds[f.count++] = k;
            }
        }
    };

    std::vector<Frame> stack;
    stack.push_back(Frame{id, 0, 0, 0, {0, 0, 0}});
    prepare(stack.back());
    while (!stack.empty()) {
        // Frames are reached by index because push_back may move them and leave references
        // dangling.
        const size_t top = stack.size() - 1;
        if (stack[top].next < stack[top].count) {
            const int s = stack[top].adds[stack[top].next++];
            const auto seg = m_segments.find(s);
            // An addition may have been marked since it was listed. Marking on entry stops a
            // segment from being pushed again, so the walk ends.
            if (seg != m_segments.end() && m_highlights.find(s) == m_highlights.end()) {
                m_highlights.emplace(s, seg->second.rect);
                stack.push_back(Frame{s, 0, 0, 0, {0, 0, 0}});
                prepare(stack.back());
            }
            continue;
        }
        if (stack[top].end < 2)
            prepare(stack[top]);
        else
            stack.pop_back();
    }
}

// Flips the whole highlight before testing, as a state half-way through need not be well formed.
// The highlight stays, so another call flips the same segments back.
int CQTVideoWindowLayout::ToggleHighlighted()
{
    if (m_highlights.empty())
        return 0;
    auto flip = [this] {
        for (const auto& entry : m_highlights) {
            const auto it = m_segments.find(entry.first);
            if (it != m_segments.end())
                it->second.visible = it->second.visible ? 0 : 1;
        }
    };
    flip();
    // The walk's order can take in a hidden segment that would then stand alone inside a
    // merged pane; such a toggle is refused like any layout whose panes are not rectangles.
    if (!IsWellFormed()) {
        // A second flip restores what was shown or hidden; the panes were not rebuilt yet and
        // still match.
        flip();
        return 0;
    }
    RebuildPanes();
    return 1;
}
