/*
 * Feeds three client sizes to CMainFrameLayout::ForClientSize and compares the rectangles it
 * returns for the left bar, the top bar and the view area.
 */
#include "Main/CMainFrameLayout.h"
#include "Main/tests/ShellTests.h"

class TestMainFrameLayout : public QObject {
    Q_OBJECT
private slots:
    void placesBarsAndViews_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<RECT>("left");
        QTest::addColumn<RECT>("top");
        QTest::addColumn<RECT>("views");
        // The left bar reaches the full client height. The top bar and the views stop 2 pixels
        // short of the right edge (1000 - 2 = 998), the views also 2 short of the bottom (698).
        QTest::newRow("start size") << 1000 << 700 << RECT{0, 1, 68, 700} << RECT{68, 1, 998, 81}
                                    << RECT{69, 82, 998, 698};
        QTest::newRow("wide screen") << 1920 << 1040 << RECT{0, 1, 68, 1040} << RECT{68, 1, 1918, 81}
                                     << RECT{69, 82, 1918, 1038};
        // The bars keep their thickness when space runs out, so the views get only 29 by 6 pixels.
        QTest::newRow("tiny window") << 100 << 90 << RECT{0, 1, 68, 90} << RECT{68, 1, 98, 81}
                                     << RECT{69, 82, 98, 88};
    }
    void placesBarsAndViews()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(RECT, left);
        QFETCH(RECT, top);
        QFETCH(RECT, views);
        const CMainFrameLayout layout = CMainFrameLayout::ForClientSize(w, h);
        QCOMPARE(layout.rcLeftBar, left);
        QCOMPARE(layout.rcTopBar, top);
        QCOMPARE(layout.rcViews, views);
    }
};
SHELL_TEST(TestMainFrameLayout);

#include "TestMainFrameLayout.moc"
