// What the play-progress time line draws, checked by pixel probes: scale level and ticks,
// record colours by type and mask, cursors, the cut band, day arrows and single-channel mode.
#include "MediaTestRegistry.h"
#include "PlayProgressFixture.h"
#include "TestSkinDir.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

// Renders the time line off screen with grab() and compares single pixels with expected colours.
// Each case builds a fresh PlayProgressFixture, sets channels, filter or position, and grabs last,
// because the image shows the state at that moment. With the default bar a day is 400 pixels wide,
// so an hour takes 16.67 and 06:00 is pixel 100 of the bar. Times written as kDay plus an offset
// presume UTC as the local zone; the daylight-saving tests set their own zone first.
constexpr int kDay = 1488326400; // 2017-03-01 00:00 UTC
using F = PlayProgressFixture;

// Colour of an empty stretch of a row, and the ground on which OverTrack blends.
const QColor kTrack(50, 50, 50);

// colour drawn with alpha 176 over the track
QColor OverTrack(int r, int g, int b, int alpha = 176)
{
    // Plain alpha blending, rounded to the nearest integer: red 66 at alpha 176 gives 66 * 0.69 +
    // 50 * 0.31, about 61.
    const double a = alpha / 255.0;
    return QColor(int(r * a + 50 * (1 - a) + 0.5), int(g * a + 50 * (1 - a) + 0.5), int(b * a + 50 * (1 - a) + 0.5));
}

// Blended colours may differ by 2 per channel, since the painter's rounding need not match the
// floating-point formula. Opaque colours are compared exactly.
bool Near(const QColor& actual, const QColor& want)
{
    return std::abs(actual.red() - want.red()) <= 2 && std::abs(actual.green() - want.green()) <= 2 &&
           std::abs(actual.blue() - want.blue()) <= 2;
}

QColor Pixel(const F& f, int x, int y)
{
    // Renders the whole time line for one pixel, so tests that probe several points grab once and
    // keep the image.
    return f.TimeLine()->grab().toImage().pixelColor(x, y);
}

class ZoneGuard {
public:
    // The guard must exist before a test computes its times and stay until the image is grabbed,
    // because both depend on the local zone.
    explicit ZoneGuard(const char* zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

class PlayProgressPaintTest : public QObject {
    Q_OBJECT

private slots:
    void scaleLevelFollowsPixelsPerHour()
    {
        struct Case {
            double pph;
            int level;
        };
        // A limit value belongs to the coarser level: 3601 pixels per hour is level 1, but 3600 is
        // already level 2. Zero, as for a bar without a width, has a level of its own, 0.
        const Case cases[] = {{3601, 1}, {3600, 2}, {2401, 2}, {2400, 3}, {801, 3}, {800, 4}, {401, 4},
                              {400, 5}, {161, 5}, {160, 6}, {100, 6}, {61, 6}, {60, 7}, {1, 7}, {0, 0}};
        for (const Case& c : cases)
            QCOMPARE(VXQtPlayProgressPanel::ScaleLevel(c.pph), c.level);
        // The number counts in a unit that depends on the level: 28 quarter hours at level 7 and
        // 420 minutes at level 6 are both 7 o'clock, and 25261 seconds at level 1 are 07:01:01.
        QCOMPARE(VXQtPlayProgressPanel::ScaleLabel(7, 28), QStringLiteral(" 7"));
        QCOMPARE(VXQtPlayProgressPanel::ScaleLabel(6, 420), QStringLiteral("07"));
        QCOMPARE(VXQtPlayProgressPanel::ScaleLabel(5, 425), QStringLiteral("07:05:00"));
        QCOMPARE(VXQtPlayProgressPanel::ScaleLabel(3, 2527), QStringLiteral("07:01:00"));
        QCOMPARE(VXQtPlayProgressPanel::ScaleLabel(1, 25261), QStringLiteral("07:01:01"));
    }

    void aDayOn2400PixelsHasHourTicksAndTenMinuteDots()
    {
        F f(2400);
        QCOMPARE(f.Model().m_nTotal0, 2400);
        // 2400 / 24 = 100 pixels per hour, which falls between the limits 60 and 160 of level 6.
        QCOMPARE(VXQtPlayProgressPanel::ScaleLevel(f.Model().m_nTotal0 / 24.0), 6);
        const QImage image = f.TimeLine()->grab().toImage();
        // x is stepped in fractions of a pixel: a tick may land one pixel early.
        for (int hour : {1, 7, 12, 23}) {
            const int x = F::kLeft + 100 * hour;
            QVERIFY(image.pixelColor(x, 50) == QColor(Qt::darkGray) || image.pixelColor(x - 1, 50) == QColor(Qt::darkGray));
        }
        // Half past one lies between two hour ticks, so the bare track shows there.
        QCOMPARE(image.pixelColor(F::kLeft + 150, 50), kTrack);
        // Ten minutes are 100 / 6 = 16.67 pixels, drawn at 16; the second probe is the same dot
        // one hour later.
        QCOMPARE(image.pixelColor(F::kLeft + 16, 9), QColor(Qt::black));
        QCOMPARE(image.pixelColor(F::kLeft + 116, 9), QColor(Qt::black));
    }

    void recordsAreColouredByTypeAndFilteredByMask()
    {
        struct Case {
            int type;
            int mask;
            QColor want;
        };
        const QColor green = OverTrack(66, 208, 23), red = OverTrack(213, 17, 17), yellow = OverTrack(196, 175, 0);
        // Mask 1 lets each of these types through. Otherwise the mask must contain all bits of the
        // type: type 6 passes mask 6 but not mask 2, and type 4 passes mask 12. Type 6 takes the
        // colour of type 2.
        const Case cases[] = {
            {2, 1, green}, {4, 1, red}, {8, 1, yellow}, {6, 1, green}, {6, 2, kTrack}, {6, 6, green},
            {2, 0, kTrack}, {4, 12, red}, {8, 4, kTrack},
        };
        for (const Case& c : cases) {
            F f;
            f.panel->SetChannelInfo(F::Channel(0, {{c.type, kDay + 6 * 3600, kDay + 12 * 3600, 0}}));
            f.panel->SetRecordTypeFilter(c.mask);
            // The record covers pixels 100 to 200. Pixel 158 avoids the ticks for 09:00 at 150 and
            // 10:00 at 166.
            const QColor actual = Pixel(f, F::kLeft + 158, F::RowY(0)); // between hour ticks
            QVERIFY2(Near(actual, c.want), qPrintable(QStringLiteral("type %1 mask %2: %3").arg(c.type).arg(c.mask).arg(actual.name())));
        }
    }

    void rowCursorIsDrawnOnlyOnTheCurrentDay()
    {
        struct Case {
            int position;
            bool drawn;
        };
        // Both positions are 09:00 and would fall on pixel 150; they differ just in the day, and
        // the panel shows the first one.
        const Case cases[] = {{kDay + 9 * 3600, true}, {kDay + 86400 + 9 * 3600, false}};
        for (const Case& c : cases) {
            F f;
            f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 900, 0}, {2, kDay + 86400, kDay + 2 * 86400 - 60, 0}}));
            f.panel->SetPosition(0, c.position);
            // Proves that the position was stored, so a missing cursor in the second case is due
            // to the day and not to a refused value.
            QCOMPARE(f.panel->GetPosition(0), c.position);
            QCOMPARE(Pixel(f, F::kLeft + 150, F::RowY(0)) == QColor(Qt::white), c.drawn);
        }
    }

    void cursorSitsOnItsRecordWhenDaylightSavingTimeIsOn()
    {
        ZoneGuard zone("Europe/Berlin");
        struct tm parts {};
        parts.tm_year = 117;
        parts.tm_mon = 6;
        parts.tm_mday = 1;
        parts.tm_hour = 10;
        parts.tm_isdst = -1;
        const int tenOClock = static_cast<int>(mktime(&parts));
        F f;
        // SetPosition is not called: the cursor starts at the begin of the first record, which is
        // where the test looks for it. Berlin is two hours ahead of UTC in July, so a position
        // computed in UTC would be 08:00, pixel 133.
        f.panel->SetChannelInfo(F::Channel(0, {{2, tenOClock, tenOClock + 7200, 0}}));
        f.panel->SetRecordTypeFilter(1);
        const QImage image = f.TimeLine()->grab().toImage();
        // 10:00 of a 400-pixel day is pixel 166.
        QCOMPARE(image.pixelColor(F::kLeft + 166, F::RowY(0) + 8), QColor(Qt::white));
        // Pixel 180 is about 10:48, inside the record and clear of the cursor.
        QVERIFY(Near(image.pixelColor(F::kLeft + 180, F::RowY(0)), OverTrack(66, 208, 23)));
    }

    void recordsFollowTheClockOnTheDayItChanges_data()
    {
        QTest::addColumn<int>("day");
        QTest::newRow("summer day") << 1;
        // On 26 March 2017 the Berlin clock jumps from 02:00 to 03:00, so this day has 23 hours.
        QTest::newRow("clocks go forward") << 26;
    }

    void recordsFollowTheClockOnTheDayItChanges()
    {
        QFETCH(int, day);
        ZoneGuard zone("Europe/Berlin");
        struct tm parts {};
        parts.tm_year = 117;
        // The day number also picks the month: 1 stands for 1 July, 26 for 26 March.
        parts.tm_mon = day == 1 ? 6 : 2;
        parts.tm_mday = day;
        parts.tm_hour = 10;
        parts.tm_isdst = -1;
        const int tenOClock = static_cast<int>(mktime(&parts));
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{2, tenOClock, tenOClock + 7200, 0}}));
        f.panel->SetRecordTypeFilter(1);
        f.panel->SetGlobalCursor(true); // no row cursors over the record
        const QImage image = f.TimeLine()->grab().toImage();
        // 10:00 to 12:00 of the local clock: pixels 166 to 200 of a 400-pixel day.
        QVERIFY(Near(image.pixelColor(F::kLeft + 175, F::RowY(0)), OverTrack(66, 208, 23)));
        // On the short day just nine hours have passed since midnight at 10:00. Placing the record
        // by elapsed seconds would start it at pixel 150 and cover this probe at 158.
        QCOMPARE(image.pixelColor(F::kLeft + 158, F::RowY(0)), kTrack);
    }

    void cutBandIsFilledBetweenWhiteBorders()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 12 * 3600, kDay + 13 * 3600, 0}}));
        f.panel->SetCutMode(true);
        // Position 1 is the earlier end, 03:00 at pixel 50, and position 0 the later one, 06:00 at
        // pixel 100.
        f.panel->SetCutPosition(1, kDay + 3 * 3600);
        f.panel->SetCutPosition(0, kDay + 6 * 3600);
        const QImage image = f.TimeLine()->grab().toImage();
        // Row 1 has no channel, so the band is blended onto the bare track and no record disturbs
        // the colour.
        const int y = F::RowY(1);
        // The borders are probed at 50 and 51 on the left and 98 on the right; 75 is in the
        // filling and 110 outside the band.
        QCOMPARE(image.pixelColor(F::kLeft + 50, y), QColor(Qt::white));
        QCOMPARE(image.pixelColor(F::kLeft + 51, y), QColor(Qt::white));
        QVERIFY(Near(image.pixelColor(F::kLeft + 75, y), OverTrack(255, 165, 59, 76)));
        QCOMPARE(image.pixelColor(F::kLeft + 98, y), QColor(Qt::white));
        QCOMPARE(image.pixelColor(F::kLeft + 110, y), kTrack);
    }

    void dayArrowsShowWhetherAnotherDayExists()
    {
        TestSkinDir skinDir;
        PlayProgressSkin skin;
        // Four different colours let one pixel tell which of the images was drawn.
        const QColor backOff(0, 0, 200), backOn(0, 200, 200), forwardOff(200, 0, 200), forwardOn(200, 200, 0);
        skin.strItem[45] = skinDir.Image(QStringLiteral("back_off.png"), 12, 12, backOff);
        skin.strItem[46] = skinDir.Image(QStringLiteral("back_on.png"), 12, 12, backOn);
        skin.strItem[47] = skinDir.Image(QStringLiteral("fwd_off.png"), 12, 12, forwardOff);
        skin.strItem[48] = skinDir.Image(QStringLiteral("fwd_on.png"), 12, 12, forwardOn);
        struct Case {
            bool twoDays;
            bool stepForward;
            QColor back;
            QColor forward;
        };
        // With a single date no arrow is drawn at all. With two dates the panel starts on the
        // first, so forward is lit and back is not, and a step forward swaps them.
        const Case cases[] = {
            {false, false, QColor(), QColor()},
            {true, false, backOff, forwardOn},
            {true, true, backOn, forwardOff},
        };
        for (const Case& c : cases) {
            F f;
            f.panel->SetSkin(skin);
            std::vector<PlayProgressRecord> records{{2, kDay + 600, kDay + 900, 0}};
            if (c.twoDays)
                records.push_back({2, kDay + 86400 + 600, kDay + 86400 + 900, 0});
            f.panel->SetChannelInfo(F::Channel(0, records));
            if (c.stepForward)
                QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kRight + 10, 7));
            const QImage image = f.TimeLine()->grab().toImage();
            // Both points lie inside the 12-pixel arrow rectangles of the fixture, which start at
            // x 80 and x 505.
            const QColor back = image.pixelColor(85, 7), forward = image.pixelColor(F::kRight + 10, 7);
            if (c.back.isValid()) {
                QCOMPARE(back, c.back);
                QCOMPARE(forward, c.forward);
            } else {
                for (const QColor& arrow : {backOff, backOn, forwardOff, forwardOn}) {
                    QVERIFY(back != arrow);
                    QVERIFY(forward != arrow);
                }
            }
        }
    }

    void singleChannelModeDrawsThePositionInItsRecord()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(3, {{2, kDay, kDay + 1000, 0}, {4, kDay + 2000, kDay + 3000, 0}}));
        // 500 of the 1000 seconds of the first record. The second record plays no part, since the
        // bar stands for the record that holds the position.
        f.panel->SetPosition(3, kDay + 500);
        f.panel->SetSingleChannelMode(3, true);
        const QImage image = f.TimeLine()->grab().toImage();
        // Half-way through its record: half-way across the bar, a line two pixels wide.
        QCOMPARE(image.pixelColor(F::kLeft + 200, 90), QColor(Qt::darkGray));
        QCOMPARE(image.pixelColor(F::kLeft + 201, 90), QColor(Qt::darkGray));
        QVERIFY(image.pixelColor(F::kLeft + 210, 90) != QColor(Qt::darkGray));
    }

    void singleChannelModeWithoutASpanDrawsNoPosition_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("position");
        // The rows cover the two ways to have no span: a record that ends where it begins, and a
        // channel number that was never added.
        QTest::newRow("record of no length") << 3 << false << false;
        QTest::newRow("record of no length, cut mode") << 3 << true << false;
        QTest::newRow("record of no length, position set") << 3 << true << true;
        QTest::newRow("channel not in the table") << 42 << true << false;
    }

    void singleChannelModeWithoutASpanDrawsNoPosition()
    {
        QFETCH(int, channel);
        QFETCH(bool, cut);
        QFETCH(bool, position);
        F f;
        // Begin equals end, so there is no length by which a position could be turned into a share
        // of the bar.
        f.panel->SetChannelInfo(F::Channel(3, {{2, kDay + 100, kDay + 100, 0}}));
        if (position)
            f.panel->SetPosition(3, kDay + 100);
        // Without SetPosition the position stays 0, because a record of no length does not supply
        // a starting position.
        QCOMPARE(f.panel->GetPosition(3), position ? kDay + 100 : 0);
        f.panel->SetCutMode(cut);
        f.panel->SetSingleChannelMode(channel, true);
        const QImage image = f.TimeLine()->grab().toImage();
        // A valid image shows that painting got through without a span.
        QVERIFY(!image.isNull());
        // These two pixels are at the very left of the bar, where a position line at share 0 would
        // show.
        QVERIFY(image.pixelColor(F::kLeft + 1, 90) != QColor(Qt::darkGray));
        QVERIFY(image.pixelColor(F::kLeft + 2, 90) != QColor(Qt::darkGray));
    }
};
MEDIA_REGISTER_TEST(PlayProgressPaintTest);

#include "PlayProgressPaintTest.moc"
