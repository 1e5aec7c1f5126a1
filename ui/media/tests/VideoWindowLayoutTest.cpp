// The layout model of the video grid: geometry, text, regrid, edit mode and refused input.
#include "MediaTestRegistry.h"
#include "ui/VXVideoWindow.h"
#include "ui/media/CQTVideoWindowLayout.h"

#include <QRandomGenerator>
#include <QTest>

using Layout = CQTVideoWindowLayout;
using Rect = Layout::Rect;

// Lets Rect travel through QVariant, which addColumn and QFETCH use for the data tables. It must
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Rect)

namespace {

// The text holds counts, size, segments and panes, so the tests use it as a snapshot: equal texts
// before and after a call mean that none of these changed. Highlights are not part of it.
QString Text(const Layout& l)
{
    QString s;
    l.ToText(s);
    return s;
}

// The window's way of applying a text: parse, then regrid to its own size or rebuild.
Layout Applied(const char* text, int width = 400, int height = 300)
{
    Layout l(1, 1, width, height);
    // Resize returns 0 when the size is already right and then regrids nothing, so the panes have
    // to be built by hand. If the text is refused neither step runs, and the single pane of the 1
    // x 1 start remains for the caller's checks to catch.
    if (l.ParseText(QString::fromLatin1(text)) && l.Resize(width, height) == 0)
        l.RebuildPanes();
    return l;
}

// Clicks the middle of the segment: V(0,0) at 195..204 by 0..149 gives the point (199, 74). The
// toggle flips the state, so the segment must be shown beforehand. A failed QVERIFY leaves this
// helper but not the test that called it.
void Hide(Layout& l, int id)
{
    const auto& seg = l.Segments().at(id);
    QVERIFY(l.HighlightAt(QPoint((seg.rect.left + seg.rect.right) / 2, (seg.rect.top + seg.rect.bottom) / 2)));
    QVERIFY(l.ToggleHighlighted());
}

// Independent of the model's own check: the panes tile the area without overlap.
bool PanesTile(const Layout& l)
{
    // Summed in 64 bits so that width times height cannot overflow an int for large layouts.
    long long area = 0;
    const auto& panes = l.Panes();
    if (static_cast<int>(panes.size()) != l.PaneCount())
        return false;
    for (auto a = panes.begin(); a != panes.end(); ++a) {
        const Rect& r = a->second;
        if (r.right < r.left || r.bottom < r.top)
            return false;
        // Both edges belong to the pane, hence the + 1: 0..199 is 200 pixels wide.
        area += static_cast<long long>(r.right - r.left + 1) * (r.bottom - r.top + 1);
        for (auto b = std::next(a); b != panes.end(); ++b) {
            const Rect& o = b->second;
            // Two inclusive ranges overlap when each begins no later than the other ends.
            // Neighbours such as 0..199 and 200..399 pass, since 200 <= 199 is false.
            if (r.left <= o.right && o.left <= r.right && r.top <= o.bottom && o.top <= r.bottom)
                return false;
        }
    }
    // For panes inside the area, no overlap and an equal sum leave no gap. At 400 x 300 split 2 x
    // 2, four panes of 30000 pixels give 120000.
    return area == static_cast<long long>(l.Width()) * l.Height();
}

} // namespace

class VideoWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // A segment is a band of 10 pixels laid over a cell border, 5 before it and 5 from it on. With
    // two columns in 400 the border is at 200, so V(0,0) covers 195..204; the row border at 150
    // gives 145..154.
    void gridGeometry_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("id");
        QTest::addColumn<Rect>("expected");
        QTest::newRow("2x2 V(0,0)") << 2 << 2 << 400 << Layout::VerticalId(0, 0) << Rect{195, 0, 204, 149};
        QTest::newRow("2x2 H(0,1)") << 2 << 2 << 400 << Layout::HorizontalId(0, 1) << Rect{200, 145, 399, 154};
        QTest::newRow("2x2 V(1,0) last row") << 2 << 2 << 400 << Layout::VerticalId(1, 0) << Rect{195, 150, 204, 299};
        // 401 / 2 is 200, and the pixel left over goes to the last column, which ends at 400
        // instead of 399. The row below shows that the first column does not move.
        QTest::newRow("width 401: right column wider") << 2 << 2 << 401 << Layout::HorizontalId(0, 1)
                                                        << Rect{200, 145, 400, 154};
        QTest::newRow("width 401: left column unchanged") << 2 << 2 << 401 << Layout::HorizontalId(0, 0)
                                                           << Rect{0, 145, 199, 154};
        // 400 / 3 is 133, so the last column starts at 266 and takes the remainder up to 399. The
        // border under row 1 is at 200, which gives 195..204.
        QTest::newRow("3x3 last column ends at 399") << 3 << 3 << 400 << Layout::HorizontalId(1, 2)
                                                      << Rect{266, 195, 399, 204};
    }
    void gridGeometry()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, width);
        QFETCH(int, id);
        QFETCH(Rect, expected);
        const Layout l(rows, cols, width, 300);
        QVERIFY(l.Segments().count(id));
        QCOMPARE(l.Segments().at(id).rect, expected);
        // A new grid starts with its segments shown, which is why it has one pane for each cell.
        QCOMPARE(l.Segments().at(id).visible, 1);
        QCOMPARE(l.PaneCount(), rows * cols);
        QVERIFY(PanesTile(l));
    }

    void singleCellHasOnePaneAndNoSegments()
    {
        const Layout l(1, 1, 400, 300);
        QVERIFY(l.Segments().empty());
        QCOMPARE(l.PaneCount(), 1);
        QCOMPARE(l.Panes().at(0), (Rect{0, 0, 399, 299}));
        // The fields are rows, columns, pane count, width:height, segments and panes. Without
        // segments their field is empty, which leaves the two slashes together.
        QCOMPARE(Text(l), QString("1/1/1/400:300//0:0:399:299"));
    }

    void textListsSegmentsInAscendingOrder()
    {
        const Layout l(2, 2, 400, 300);
        // A segment entry is id:visible:left:top:right:bottom, and '-' separates entries. H(r,c)
        // has the id r * 256 + c, and V(r,c) the same plus 65536, so V(1,0) is 65792 and the
        // horizontal segments come first. Pane entries hold just the four edges, as their order
        // gives the index.
        QCOMPARE(Text(l), QString("2/2/4/400:300/0:1:0:145:199:154-1:1:200:145:399:154-65536:1:195:0:204:149-"
                                  "65792:1:195:150:204:299/0:0:199:149-200:0:399:149-0:150:199:299-200:150:399:299"));
        Layout read(1, 1, 400, 300);
        QCOMPARE(read.ParseText(QString(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_4))), 1);
        const QString again = Text(read);
        // Parsing takes the rectangles as the text has them, here 0..200 by 145..155, where a
        // regrid would give 0..199 by 145..154. The written text differs from the preset's own, so
        // compare two written texts, not a written one with its source.
        QVERIFY(again != QString(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_4)));
        QVERIFY(again.startsWith("2/2/4/400:300/0:1:0:145:200:155-1:1:200:145:400:155-65536:"));
        // What is written reads back to the same layout.
        Layout copy(1, 1, 400, 300);
        QCOMPARE(copy.ParseText(Text(l)), 1);
        QCOMPARE(Text(copy), Text(l));
    }

    // The first pane shows how far cells are merged. For six panes the grid is 3 x 3 with a block
    // of 2 x 2: 400 / 3 = 133, two columns are 266 wide and two rows 200 high, so the block ends
    // at 265, 199. For eight, three of four columns give 300 and three of four rows 225.
    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("panes");
        QTest::addColumn<Rect>("pane0");
        QTest::newRow("1") << 0 << 1 << Rect{0, 0, 399, 299};
        QTest::newRow("4") << 1 << 4 << Rect{0, 0, 199, 149};
        QTest::newRow("6") << 2 << 6 << Rect{0, 0, 265, 199};
        QTest::newRow("8") << 3 << 8 << Rect{0, 0, 299, 224};
        QTest::newRow("9") << 4 << 9 << Rect{0, 0, 132, 99};
        QTest::newRow("13") << 5 << 13 << Rect{0, 0, 99, 74};
        QTest::newRow("16") << 6 << 16 << Rect{0, 0, 99, 74};
        QTest::newRow("20") << 7 << 20 << Rect{0, 0, 197, 149};
        QTest::newRow("25") << 8 << 25 << Rect{0, 0, 79, 59};
        QTest::newRow("36") << 9 << 36 << Rect{0, 0, 65, 49};
    }
    void presets()
    {
        QFETCH(int, preset);
        QFETCH(int, panes);
        QFETCH(Rect, pane0);
        // The table's numbers are cast straight to the enum, so its rows depend on the order of
        // the enum's values.
        const Layout l = Applied(CVXVideoWindow::GetDefaultLayout(static_cast<DEFAULT_LAYOUT>(preset)));
        QCOMPARE(l.PaneCount(), panes);
        QCOMPARE(l.Panes().at(0), pane0);
        QVERIFY(PanesTile(l));
        // At another size the same structure is regridded.
        const Layout wide = Applied(CVXVideoWindow::GetDefaultLayout(static_cast<DEFAULT_LAYOUT>(preset)), 1920, 1080);
        QCOMPARE(wide.PaneCount(), panes);
        QVERIFY(PanesTile(wide));
    }

    void thirteenHasTheCentreBlock()
    {
        const Layout l = Applied(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_13));
        // Row 1: cell (1,0) is pane 4, the centre block pane 5, cell (1,3) pane 6.
        QCOMPARE(l.Panes().at(5), (Rect{100, 75, 299, 224}));
    }

    // Panes are numbered row by row from their top left cell. Once the two upper cells are one
    // pane, the lower ones move from 2 and 3 to 1 and 2, so a pane index is not stable across an
    // edit.
    void hidingOneSegmentMergesTwoCells()
    {
        Layout l(2, 2, 400, 300);
        Hide(l, Layout::VerticalId(0, 0));
        QCOMPARE(l.PaneCount(), 3);
        QCOMPARE(l.Panes().at(0), (Rect{0, 0, 399, 149}));
        QCOMPARE(l.Panes().at(1), (Rect{0, 150, 199, 299}));
        QCOMPARE(l.Panes().at(2), (Rect{200, 150, 399, 299}));
    }

    void clickingTheSplitterUnderAMergedRowMergesAll()
    {
        Layout l(2, 2, 400, 300);
        Hide(l, Layout::VerticalId(0, 0));
        // H(0,0) is shown and meets the hidden V(0,0): the whole splitter line goes with it.
        QVERIFY(l.HighlightAt(QPoint(100, 150)));
        // Hiding H(0,0) alone would join the wide upper pane with one lower cell into an L. Taking
        // H(0,1) and V(1,0) along makes the result a rectangle again.
        QCOMPARE(l.Highlights().size(), size_t(3));
        QVERIFY(l.Highlights().count(Layout::HorizontalId(0, 1)));
        QVERIFY(l.Highlights().count(Layout::VerticalId(1, 0)));
        QVERIFY(l.ToggleHighlighted());
        QCOMPARE(l.PaneCount(), 1);
        QCOMPARE(l.Panes().at(0), (Rect{0, 0, 399, 299}));
        // A hidden segment brings back its whole line: left and right halves.
        QVERIFY(l.HighlightAt(QPoint(200, 50)));
        QCOMPARE(l.Highlights().size(), size_t(2));
        QVERIFY(l.ToggleHighlighted());
        QCOMPARE(l.PaneCount(), 2);
        // Both vertical segments are shown again while the horizontal ones stay hidden, so the
        // left half keeps its full height of 0..299.
        QCOMPARE(l.Panes().at(0), (Rect{0, 0, 199, 299}));
    }

    // (50, 50) lies inside cell (0,0), clear of the bands at 195..204 and 145..154. With nothing
    // highlighted the toggle returns 0 and leaves the four panes.
    void pointOnNoSegment()
    {
        Layout l(2, 2, 400, 300);
        QCOMPARE(l.HighlightAt(QPoint(50, 50)), 0);
        QCOMPARE(l.ToggleHighlighted(), 0);
        QCOMPARE(l.PaneCount(), 4);
    }

    void randomEditsKeepFilledRectangles_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("4x4") << 4;
        QTest::newRow("6x6") << 6;
    }
    void randomEditsKeepFilledRectangles()
    {
        QFETCH(int, n);
        // A fixed seed for each grid size makes the clicks the same in each run, so a failure can
        // be repeated.
        QRandomGenerator rng(1234 + n);
        Layout l(n, n, 400, 300);
        int hits = 0;
        int toggled = 0;
        for (int click = 0; click < 3000; ++click) {
            // bounded() excludes its limit, so the points stay within 0..399 and 0..299.
            const QPoint p(rng.bounded(400), rng.bounded(300));
            if (!l.HighlightAt(p))
                continue;
            ++hits;
            toggled += l.ToggleHighlighted();
            // Checked after each hit, not once at the end, so that the failure names the click
            // which broke the layout, with its point and the layout it left.
            if (!PanesTile(l) || !l.IsWellFormed()) {
                QString s;
                l.ToText(s);
                QFAIL(qPrintable(QString("click %1 at %2,%3 left %4").arg(click).arg(p.x()).arg(p.y()).arg(s)));
            }
        }
        // The clicks did edit the layout; only the few that would cut a pane are refused.
        QVERIFY(toggled * 10 > hits * 9);
    }

    void toggleThatWouldLeaveAStubIsRefused()
    {
        // Row 0 one pane; below it a mix of merged blocks. Clicking H(0,0) highlights, through
        // the order of the walk, the hidden V(0,1) too: toggling would leave it standing alone
        // inside the merged pane.
        Layout l(1, 1, 400, 300);
        // The seven panes are row 0; cells (1,0) and (2,0); cell (1,1); cells (1,2) and (1,3);
        // cells (2,1) to (2,3); cells (3,0) to (3,2); and cell (3,3).
        const char* text =
            "4/4/7/400:300/0:1:0:70:99:79-1:1:100:70:199:79-2:1:200:70:299:79-3:1:300:70:399:79-"
            "256:0:0:145:99:154-257:1:100:145:199:154-258:1:200:145:299:154-259:1:300:145:399:154-"
            "512:1:0:220:99:229-513:1:100:220:199:229-514:1:200:220:299:229-515:1:300:220:399:229-"
            "65536:0:95:0:104:74-65537:0:195:0:204:74-65538:0:295:0:304:74-65792:1:95:75:104:149-"
            "65793:1:195:75:204:149-65794:0:295:75:304:149-66048:1:95:150:104:224-66049:0:195:150:204:224-"
            "66050:0:295:150:304:224-66304:0:95:225:104:299-66305:0:195:225:204:299-66306:1:295:225:304:299/";
        QCOMPARE(l.ParseText(text), 1);
        // The pane field of the text is empty, so the panes have to be worked out from the
        // segments.
        l.RebuildPanes();
        const QString before = Text(l);
        // The point lies in the band of H(0,0), 0..99 by 70..79 in the text.
        QVERIFY(l.HighlightAt(QPoint(40, 72)));
        QVERIFY(l.Highlights().count(Layout::VerticalId(0, 1)));
        QCOMPARE(l.ToggleHighlighted(), 0);
        // A refused toggle must take back whatever it tried, down to the visibility of single
        // segments.
        QCOMPARE(Text(l), before);
        QVERIFY(l.IsWellFormed());
    }

    // Counts from 1 to 255 are accepted. The current count also returns 0, so 0 means that nothing
    // changed, not necessarily that the number was out of range.
    void rowAndColumnCounts_data()
    {
        QTest::addColumn<bool>("rowsNotCols");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::newRow("rows 0") << true << 0 << 0;
        QTest::newRow("rows current") << true << 2 << 0;
        QTest::newRow("rows 256") << true << 256 << 0;
        QTest::newRow("rows 255") << true << 255 << 1;
        QTest::newRow("rows 3") << true << 3 << 1;
        QTest::newRow("columns -1") << false << -1 << 0;
        QTest::newRow("columns 256") << false << 256 << 0;
        QTest::newRow("columns 1") << false << 1 << 1;
    }
    void rowAndColumnCounts()
    {
        QFETCH(bool, rowsNotCols);
        QFETCH(int, n);
        QFETCH(int, result);
        Layout l(2, 2, 400, 300);
        // Starts from a merged row, so that a new count has to cope with a hidden segment and not
        // just with a plain grid.
        Hide(l, Layout::VerticalId(0, 0));
        const QString before = Text(l);
        QCOMPARE(rowsNotCols ? l.SetRowCount(n) : l.SetColumnCount(n), result);
        if (result == 0) {
            QCOMPARE(Text(l), before);
            return;
        }
        QCOMPARE(rowsNotCols ? l.Rows() : l.Cols(), n);
        QVERIFY(l.IsWellFormed());
        // With 255 rows in 300 pixels the rows are one pixel high and the last takes the remaining
        // 46; the panes must still tile the area.
        QVERIFY(PanesTile(l));
    }

    void moreRowsKeepHiddenSegmentsAndAddShownOnes()
    {
        Layout l(2, 2, 400, 300);
        Hide(l, Layout::VerticalId(0, 0));
        QCOMPARE(l.SetRowCount(3), 1);
        QCOMPARE(l.Segments().at(Layout::VerticalId(0, 0)).visible, 0);
        QCOMPARE(l.Segments().at(Layout::VerticalId(2, 0)).visible, 1);
        QCOMPARE(l.Segments().at(Layout::HorizontalId(1, 1)).visible, 1);
        // Three rows in 300 pixels are 100 high each, so the segment that ended at 149 now ends at
        // 99.
        QCOMPARE(l.Segments().at(Layout::VerticalId(0, 0)).rect, (Rect{195, 0, 204, 99}));
        // The merged upper row is one pane and the two rows below have two each.
        QCOMPARE(l.PaneCount(), 5);
        QCOMPARE(l.SetRowCount(1), 1);
        QCOMPARE(l.PaneCount(), 1);
        // V(0,0) is the one segment left in a grid of one row and two columns. It is still hidden,
        // so that row stays a single pane.
        QCOMPARE(l.Segments().size(), size_t(1));
    }

    void resizeRegridsOnlyOnChange()
    {
        Layout l(2, 2, 400, 300);
        QCOMPARE(l.Resize(400, 300), 0);
        QCOMPARE(l.Resize(800, 600), 1);
        // The border moves from 200 to 400, but the band keeps its 10 pixels: a resize lays out
        // the grid anew rather than scaling the rectangles.
        QCOMPARE(l.Segments().at(Layout::VerticalId(0, 0)).rect, (Rect{395, 0, 404, 299}));
        QCOMPARE(l.Panes().at(3), (Rect{400, 300, 799, 599}));
    }

    void assignTakesStructureAtOwnSize()
    {
        Layout other(2, 2, 400, 300);
        Hide(other, Layout::VerticalId(0, 0));
        Layout l(1, 1, 800, 600);
        l.Assign(other);
        QCOMPARE(l.Width(), 800);
        QCOMPARE(l.PaneCount(), 3);
        // The merged upper row is taken over, but measured in the 800 x 600 of the receiver:
        // 0..799 by 0..299.
        QCOMPARE(l.Panes().at(0), (Rect{0, 0, 799, 299}));
        QVERIFY(l.Highlights().empty());
    }

    // Texts from outside: each is refused and the layout stays as it was.
    void refusedTexts_data()
    {
        QTest::addColumn<QString>("text");
        // A text needs exactly six fields, hence five slashes, and the last two may be empty. This
        // one splits into five and the next into seven.
        QTest::newRow("five fields") << "2/2/4/400:300/";
        QTest::newRow("seven fields") << "1/1/1/400:300//0:0:400:300/";
        QTest::newRow("no size separator") << "1/1/1/400//";
        QTest::newRow("no rows") << "0/1/1/400:300//";
        QTest::newRow("negative columns") << "1/-1/1/400:300//";
        QTest::newRow("text rows") << "x/1/1/400:300//";
        QTest::newRow("256 rows") << "256/1/1/400:300//";
        QTest::newRow("256 columns") << "1/256/1/400:300//";
        QTest::newRow("zero width") << "2/2/4/0:300//";
        QTest::newRow("zero height") << "2/2/4/400:0//";
        QTest::newRow("huge width") << "2/2/4/2147483647:300//";
        QTest::newRow("short segment entry") << "2/2/4/400:300/0:1:0:145/";
        QTest::newRow("long segment entry") << "2/2/4/400:300/0:1:0:145:200:155:7/";
        // Two separators in a row leave an empty entry between them, which is refused rather than
        // skipped.
        QTest::newRow("empty segment entry") << "2/2/4/400:300/0:1:0:145:200:155--1:1:200:145:400:155/";
        QTest::newRow("short pane entry") << "1/1/1/400:300//0:0:400";
        // The minus sign is the separator of entries as well, so this splits into pieces that are
        // too short to be panes.
        QTest::newRow("negative pane value") << "1/1/1/400:300//0:0:-1:-1";
        // 2x2 with H(0,1) and V(1,0) hidden: an L of three cells.
        QTest::newRow("L shape")
            << "2/2/3/400:300/0:1:0:145:200:155-1:0:200:145:400:155-65536:1:195:0:205:150-65792:0:195:150:205:300/";
        // 2x3 with the bottom row and both outer columns merged: a U around cell (0,1).
        QTest::newRow("U shape")
            << "2/3/2/400:300/0:0:0:95:133:105-1:1:133:95:266:105-2:0:266:95:399:105-"
               "65536:1:128:0:138:100-65537:1:261:0:271:100-65792:0:128:100:138:300-65793:0:261:100:271:300/";
        // All four cells joined but H(0,0) still shown through the middle of the pane.
        QTest::newRow("shown segment inside a pane")
            << "2/2/1/400:300/0:1:0:145:200:155-1:0:200:145:400:155-65536:0:195:0:205:150-65792:0:195:150:205:300/";
    }
    void refusedTexts()
    {
        QFETCH(QString, text);
        Layout l(2, 2, 400, 300);
        // The hidden segment gives the starting layout three panes. A refused text that reset the
        // layout to a plain 2 x 2 would show up as four.
        Hide(l, Layout::VerticalId(0, 0));
        const QString before = Text(l);
        QCOMPARE(l.ParseText(text), 0);
        QCOMPARE(Text(l), before);
        QCOMPARE(l.PaneCount(), 3);
    }

    // The counterpart of the refused texts: empty segment and pane fields are valid, and the 2 x 2
    // grid is replaced by a single cell.
    void emptySegmentFieldGivesNoSegments()
    {
        Layout l(2, 2, 400, 300);
        QCOMPARE(l.ParseText("1/1/1/400:300//"), 1);
        QVERIFY(l.Segments().empty());
        QCOMPARE(l.Rows(), 1);
    }

    void largestGridStaysApart()
    {
        // 255 x 255: every segment id distinct, every cell its own pane.
        Layout l(255, 255, 2550, 2550);
        // 255 rows of 254 vertical segments and 254 lines of 255 horizontal ones make 129540. A
        // clash of ids would leave fewer entries.
        QCOMPARE(l.Segments().size(), size_t(2 * 255 * 254));
        QCOMPARE(l.PaneCount(), 255 * 255);
        // Cells are 10 x 10 here. The last vertical border is at 254 * 10 = 2540, with a band of
        // 2535..2544, and y = 2549 is in row 254, below the last horizontal band.
        QVERIFY(l.HighlightAt(QPoint(2540, 2549)));
        QVERIFY(l.Highlights().count(Layout::VerticalId(254, 253)));
    }
};
MEDIA_REGISTER_TEST(VideoWindowLayoutTest);

#include "VideoWindowLayoutTest.moc"
