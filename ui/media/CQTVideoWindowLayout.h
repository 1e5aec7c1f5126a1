// The geometry model of the video-pane grid: a W x H area split into rows x cols cells, the
// splitter segments between them (a hidden segment merges the cells on its sides) and the pane
// rectangles that result. Plain data, no widgets; GUI thread only (owned by the video window).
//
// Every layout it holds is well formed: 1 to 255 rows and columns, a positive size, and panes
// that are filled rectangles of cells with only hidden segments inside. Texts and counts that
// would break this are refused and leave the layout as it was.
#pragma once

#include <QPoint>
#include <QString>

#include <map>
#include <vector>

class CQTVideoWindowLayout
{
public:
    // Four integers; right and bottom are the last pixel inside.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
        bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
        bool operator==(const Rect& o) const
        {
            return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };
    struct Segment {
        int visible = 1; // 1 shown, 0 hidden
        Rect rect;
    };
    using SegmentMap = std::map<int, Segment>;
    using PaneMap = std::map<int, Rect>;
    using HighlightMap = std::map<int, Rect>;

    static constexpr int kMaxCount = 255;

    CQTVideoWindowLayout(int rows, int cols, int width, int height);

    // Horizontal segment between grid rows g and g+1 in column c; vertical one in row r
    // between columns g and g+1.
    static int HorizontalId(int g, int c) { return (g << 8) | c; }
    static int VerticalId(int r, int g) { return 0x10000 | (r << 8) | g; }
    static bool IsVertical(int id) { return (id & 0xFFFFFF) >= 0x10000; }

    void GetSize(int& width, int& height) const
    {
        width = m_nWidth;
        height = m_nHeight;
    }
    int ToText(QString& out) const;
    // 1 read; 0 rejected, the layout unchanged.
    int ParseText(const QString& text);
    void RebuildPanes();
    int SetRowCount(int n);
    int SetColumnCount(int n);
    int Resize(int width, int height);
    CQTVideoWindowLayout& Assign(const CQTVideoWindowLayout& other);

    // Layout-edit mode: the segment under p and those that change with it.
    int HighlightAt(QPoint p);
    // 1 when the highlighted segments changed state; 0 with none, or when the change would cut
    // a pane (the layout then stays as it was).
    int ToggleHighlighted();
    void ExtendHighlight(int id, bool fromShown);

    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int PaneCount() const { return m_nPaneCount; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const SegmentMap& Segments() const { return m_segments; }
    const PaneMap& Panes() const { return m_panes; }
    const HighlightMap& Highlights() const { return m_highlights; }

    // Whether the panes of the segments are filled rectangles with only hidden segments inside
    // (the counts are checked where they are set).
    bool IsWellFormed() const;

private:
    struct Cell {
        int pane = -1;
        int rightId = -1;
        int bottomId = -1;
        bool rightShown = false;
        bool bottomShown = false;
        Rect rect;
    };

    Rect CellRect(int r, int c, int rows, int cols, int width, int height) const;
    Rect VerticalRect(int r, int g, int rows, int cols, int width, int height) const;
    Rect HorizontalRect(int g, int c, int rows, int cols, int width, int height) const;
    // Cells of the current grid, each with the pane of its connected block (row-major numbering
    // by the block's first cell); returns the number of panes.
    int LabelCells(std::vector<Cell>& cells) const;
    bool IsShown(int id) const;
    bool IsShownUnmarked(int id) const;
    // Regrids to rows x cols: segments of the new grid keep their visibility, new ones are shown.
    void Regrid(int rows, int cols);

    int m_nRows = 1;
    int m_nCols = 1;
    int m_nPaneCount = 0;
    int m_nWidth = -1;
    int m_nHeight = -1;
    SegmentMap m_segments;
    PaneMap m_panes;
    HighlightMap m_highlights;
};
