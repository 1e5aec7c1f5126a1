/*
 * Checks the rectangle, point and size types and their operators against exact expected edges.
 * Table-driven slots take their rows from the slot of the same name ending in _data, and Qt Test
 * runs the body once per row. The other slots work through small fixed cases, some of which carry
 * one rectangle through several changes, so their checks depend on the order of the lines above
 * them.
 */
#include "tests/TestRegistry.h"

#include "ui/VXGeometry.h"

#include <QTest>

// Lets RECT be the type of a test data column, which addColumn<RECT> and QFETCH(RECT, ...) below
// depend on.
Q_DECLARE_METATYPE(RECT)

namespace {

// Compares the edges exactly, not the area covered: {3,3,3,3} and {0,0,0,0} are both empty but
// differ here, so the rows with an empty result also pin down that it is all zeros.
bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

QByteArray Text(const RECT& r)
{
    return QByteArray::number(r.left) + "," + QByteArray::number(r.top) + "," + QByteArray::number(r.right) + "," +
           QByteArray::number(r.bottom);
}

}  // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void packedValuesReadSigned16BitHalves()
    {
        // The low 16 bits hold x and the high 16 bits y, each sign-extended: 0x0001 gives 1 and
        // 0xFFFF gives -1.
        const CVXPoint p(static_cast<DWORD>(0xFFFF0001u));
        QCOMPARE(p.x, 1);
        QCOMPARE(p.y, -1);
        const CVXSize s(static_cast<DWORD>(0x8000FFFFu));
        QCOMPARE(s.cx, -1);
        QCOMPARE(s.cy, -32768);
    }

    // The rectangle under test is {0,0,10,30}, so x may run from 0 to 9 and y from 0 to 29. Each
    // edge row keeps the other coordinate inside, so that only one edge decides the answer.
    void pointInRectExcludesRightAndBottom_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("inside");
        QTest::newRow("right edge") << 10 << 20 << false;
        QTest::newRow("last pixel") << 9 << 29 << true;
        QTest::newRow("bottom edge") << 5 << 30 << false;
        QTest::newRow("top-left corner") << 0 << 0 << true;
        QTest::newRow("left of it") << -1 << 5 << false;
    }
    void pointInRectExcludesRightAndBottom()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, inside);
        QCOMPARE(CVXRect(0, 0, 10, 30).PtInRect(POINT{x, y}), inside);
    }

    void combinations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<RECT>("a");
        QTest::addColumn<RECT>("b");
        QTest::addColumn<RECT>("expected");
        QTest::addColumn<bool>("nonEmpty");
        QTest::newRow("touching edges do not intersect")
            << "intersect" << RECT{0, 0, 10, 10} << RECT{10, 0, 20, 10} << RECT{0, 0, 0, 0} << false;
        QTest::newRow("overlap intersects")
            << "intersect" << RECT{0, 0, 10, 10} << RECT{5, 2, 20, 8} << RECT{5, 2, 10, 8} << true;
        QTest::newRow("empty input intersects nothing")
            << "intersect" << RECT{0, 0, 0, 10} << RECT{0, 0, 10, 10} << RECT{0, 0, 0, 0} << false;
        // An empty operand adds nothing, so its corner at 0,0 must not stretch the result to
        // {0,0,3,4}.
        QTest::newRow("union ignores an empty rectangle")
            << "union" << RECT{0, 0, 0, 0} << RECT{1, 2, 3, 4} << RECT{1, 2, 3, 4} << true;
        QTest::newRow("union of two") << "union" << RECT{0, 0, 2, 2} << RECT{5, 5, 6, 7} << RECT{0, 0, 6, 7} << true;
        QTest::newRow("union of two empties")
            << "union" << RECT{3, 3, 3, 3} << RECT{1, 1, 1, 0} << RECT{0, 0, 0, 0} << false;
        // The second rectangle spans the full height, -1 to 11, and covers x up to 4, so what
        // remains is still a rectangle and only the left edge moves.
        QTest::newRow("subtract cuts the covered left end")
            << "subtract" << RECT{0, 0, 10, 10} << RECT{-5, -1, 4, 11} << RECT{4, 0, 10, 10} << true;
        QTest::newRow("subtract cuts the covered bottom end")
            << "subtract" << RECT{0, 0, 10, 10} << RECT{0, 6, 10, 20} << RECT{0, 0, 10, 6} << true;
        // Taking a hole out of the middle leaves a shape that no single rectangle can describe, so
        // the first operand comes back whole.
        QTest::newRow("subtract of a partial cover keeps the rectangle")
            << "subtract" << RECT{0, 0, 10, 10} << RECT{2, 2, 4, 4} << RECT{0, 0, 10, 10} << true;
        QTest::newRow("subtract of a full cover is empty")
            << "subtract" << RECT{0, 0, 10, 10} << RECT{-1, -1, 11, 11} << RECT{0, 0, 0, 0} << false;
    }
    void combinations()
    {
        QFETCH(QString, op);
        QFETCH(RECT, a);
        QFETCH(RECT, b);
        QFETCH(RECT, expected);
        QFETCH(bool, nonEmpty);
        // Starts from values that no row expects, so an operation that returns without writing its
        // result fails the comparison.
        CVXRect r(99, 99, 99, 99);
        bool result = false;
        // Op texts other than "intersect" and "union" run SubtractRect, so a misspelt name in a
        // new row would test subtraction.
        if (op == "intersect")
            result = r.IntersectRect(&a, &b);
        else if (op == "union")
            result = r.UnionRect(&a, &b);
        else
            result = r.SubtractRect(&a, &b);
        QVERIFY2(Same(r, expected), Text(r).constData());
        QCOMPARE(result, nonEmpty);
    }

    void operatorsUseThisAsFirstOperand()
    {
        // The two compound operators change r, which ends as {0,0,10,10} again; the binary
        // operators below return new values and leave it so.
        CVXRect r(0, 0, 10, 10);
        r &= RECT{5, 5, 20, 20};
        QVERIFY(Same(r, RECT{5, 5, 10, 10}));
        r |= RECT{0, 0, 1, 1};
        QVERIFY(Same(r, RECT{0, 0, 10, 10}));
        const RECT inflate{1, 2, 3, 4};
        // A RECT pointer is taken as four margins, not as a position: left 0-1, top 0-2, right
        // 10+3, bottom 10+4.
        QVERIFY(Same(r + &inflate, RECT{-1, -2, 13, 14}));
        QVERIFY(Same(r - CVXPoint(1, 1), RECT{-1, -1, 9, 9}));
        QVERIFY(Same(CVXSize(2, 3) + static_cast<const RECT*>(r), RECT{2, 3, 12, 13}));
        QVERIFY(CVXPoint(5, 7) - CVXPoint(2, 3) == CVXSize(3, 4));
        // A non-const RECT pointer deflates, as the const one does.
        RECT deflate{1, 2, 3, 4};
        QVERIFY(Same(r - &deflate, RECT{1, 2, 7, 6}));
        QVERIFY(Same(r - static_cast<const RECT*>(&deflate), RECT{1, 2, 7, 6}));
    }

    void shapeOperations()
    {
        CVXRect r(10, 20, 0, 5);
        r.NormalizeRect();
        QVERIFY(Same(r, RECT{0, 5, 10, 20}));
        // The midpoint is -1.5 and is cut towards zero to -1; rounding down would give -2.
        QCOMPARE(CVXRect(-3, -3, 0, 0).CenterPoint(), CVXPoint(-1, -1));
        CVXRect m(1, 2, 11, 12);
        m.MoveToXY(100, 200);
        QVERIFY(Same(m, RECT{100, 200, 110, 210}));
        m.InflateRect(1, 2);
        QVERIFY(Same(m, RECT{99, 198, 111, 212}));
        // With four arguments each edge has its own amount: 99+1, 198+2, 111-3 and 212-4 give
        // {100,200,108,208}.
        m.DeflateRect(1, 2, 3, 4);
        QVERIFY(Same(m, RECT{100, 200, 108, 208}));
        // Empty needs just one side without extent, while null needs all four edges to be zero.
        QVERIFY(CVXRect(0, 0, 0, 5).IsRectEmpty());
        QVERIFY(CVXRect(0, 0, 0, 0).IsRectNull());
        QVERIFY(!CVXRect(0, 0, 0, 1).IsRectNull());
        QVERIFY(Same(CVXRect(CVXPoint(1, 2), CVXSize(3, 4)), RECT{1, 2, 4, 6}));
        CVXRect swap(1, 2, 3, 4);
        swap.SwapLeftRight();
        QVERIFY(Same(swap, RECT{3, 2, 1, 4}));
    }

    void mulDivRoundsHalfAwayFromZero()
    {
        // The halves are 0.5, 1.5, -0.5 and -1.5, which become 1, 2, -1 and -2.
        QVERIFY(Same(CVXRect(1, 3, -1, -3).MulDiv(1, 2), RECT{1, 2, -1, -2}));
        // A zero divisor does not trap; it yields -1 for each edge, as the Windows MulDiv function
        // does.
        QVERIFY(Same(CVXRect(5, 6, 7, 8).MulDiv(3, 0), RECT{-1, -1, -1, -1}));
        // The product 6000000000 does not fit in 32 bits, so the multiplication needs a wider
        // intermediate.
        QVERIFY(Same(CVXRect(2000000000, 0, 0, 0).MulDiv(3, 3), RECT{2000000000, 0, 0, 0}));
    }

    void topLeftAndBottomRightAreViewsOfTheRectangle()
    {
        // Both accessors must return references into r: a returned copy would take the change and
        // leave r at {1,2,3,4}.
        CVXRect r(1, 2, 3, 4);
        r.TopLeft().Offset(10, 10);
        r.BottomRight() = CVXPoint(50, 60);
        QVERIFY(Same(r, RECT{11, 12, 50, 60}));
    }
};

// Registers a factory during static initialization; the test object itself is created only when
// that factory is called.
UI_REGISTER_TEST(GeometryTest);
#include "GeometryTest.moc"
