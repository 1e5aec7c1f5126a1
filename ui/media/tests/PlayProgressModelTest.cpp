// The play-progress model: rows, spans, dates, day steps, zoom and conversions, in UTC and in
// a zone with daylight saving time.
#include "MediaTestRegistry.h"
#include "ui/media/PlayProgressModel.h"

#include <QTest>

#include <climits>
#include <ctime>

namespace {

// Sets TZ for the life of the object.
class ZoneGuard {
public:
    // The old value is saved in the initialiser, before TZ is overwritten. tzset() makes the C
    // library read the variable again, so that mktime and its relatives use the new zone.
    explicit ZoneGuard(const char* zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        // Later tests share this process, so the zone is put back and read again here.
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

int LocalTime(int y, int mo, int d, int h, int mi = 0, int s = 0)
{
    struct tm parts {};
    // struct tm counts years from 1900 and months from 0, so 1 July 2017 is stored as 117, 6 and
    // 1.
    parts.tm_year = y - 1900;
    parts.tm_mon = mo - 1;
    parts.tm_mday = d;
    parts.tm_hour = h;
    parts.tm_min = mi;
    parts.tm_sec = s;
    // -1 lets mktime find out whether daylight saving time applies on that date; with 0 a summer
    // time in Berlin would come out one hour off.
    parts.tm_isdst = -1;
    return static_cast<int>(mktime(&parts));
}

PlayProgressChannelInfo Channel(int number, std::vector<PlayProgressRecord> records)
{
    PlayProgressChannelInfo info;
    info.nChannel = number;
    info.vecRecords = std::move(records);
    return info;
}

struct ModelFixture {
    // The model is built on this table and sees channels added later, so the table has to be
    // declared first and outlive it.
    PlayProgressModel::ChannelTable channels;
    PlayProgressModel model{channels};

    // Adds a channel with its day index as the panel does.
    void Add(const PlayProgressChannelInfo& info)
    {
        PlayProgressChannelInfo& copy = channels[info.nChannel] = info;
        // Span with time 0 yields the whole recorded range, so lo is the begin of the earliest
        // record. It sets both the current date and the cursor, which start at the channel's first
        // recording.
        int lo = 0, hi = 0;
        PlayProgressModel::Span(copy, lo, hi, 0);
        model.m_mapDays[info.nChannel] = {PlayProgressModel::DateOf(lo), PlayProgressModel::BuildDates(copy)};
        model.m_mapPositions[info.nChannel] = lo;
    }
    void SetBar(int width)
    {
        // The argument of ApplyWidthChange is a difference, not a width. The bar already has its
        // width here, so 0 just brings the visible width and the totals in line with it.
        model.m_rcBar = QRect(0, 0, width, 20);
        model.ApplyWidthChange(0);
    }
};

} // namespace

// Tests the model without any widget: a ModelFixture fills the channel table, and the tests read
// and write the model's fields directly. Tests that set fields by hand must bring dependent values
// up to date themselves, through RefreshRows, RecomputeTotals or ApplyWidthChange. Fields ending
// in 0 belong to the normal view, those ending in 1 to single-channel mode.
class PlayProgressModelTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFollowTheTableAndClampTheFirstRow()
    {
        struct Case {
            int channels;
            int firstRow;
            int wantFirst;
            int wantRows[4];
        };
        // Four rows are visible. With six channels the first row can be at most 6 - 4 = 2, so 5
        // becomes 2; with three channels it must be 0 and the spare row is -1. An empty table
        // gives -1 throughout.
        const Case cases[] = {
            {0, 3, -1, {-1, -1, -1, -1}},
            {3, 2, 0, {0, 1, 2, -1}},
            {3, -5, 0, {0, 1, 2, -1}},
            {6, 1, 1, {1, 2, 3, 4}},
            {6, 5, 2, {2, 3, 4, 5}},
        };
        for (const Case& c : cases) {
            ModelFixture f;
            for (int i = 0; i < c.channels; ++i)
                f.channels[i] = Channel(i, {});
            f.model.m_nFirstRow = c.firstRow;
            f.model.RefreshRows();
            QCOMPARE(f.model.m_nFirstRow, c.wantFirst);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(f.model.m_nRows[i], c.wantRows[i]);
        }
        ModelFixture f;
        QCOMPARE(f.model.RowOf(3), -1);
        f.channels[2] = Channel(2, {});
        f.channels[7] = Channel(7, {});
        // The row is the place in the table's key order, not the channel number: 7 comes second
        // after 2 and so has index 1.
        QCOMPARE(f.model.RowOf(7), 1);
        QCOMPARE(f.model.RowOf(5), 1); // absent: the last index
    }

    void spanMatchesOnlyStrictlyInsideARecord()
    {
        const PlayProgressChannelInfo info = Channel(1, {{2, 100, 200, 0}, {4, 300, 400, 0}});
        struct Case {
            int t;
            int wantSpan;
            int wantMin;
        };
        // Time 0 asks for the whole range, 400 - 100 = 300. 150 and 350 lie inside a record and
        // give that record's length and begin. The edges 100 and 200 and the gap at 250 match
        // nothing, which shows as the largest int in lo and its negative as the result.
        const Case cases[] = {
            {0, 300, 100}, {150, 100, 100}, {350, 100, 300}, {100, -2147483647, 2147483647},
            {200, -2147483647, 2147483647}, {250, -2147483647, 2147483647},
        };
        for (const Case& c : cases) {
            int lo = 0, hi = 0;
            QCOMPARE(PlayProgressModel::Span(info, lo, hi, c.t), c.wantSpan);
            QCOMPARE(lo, c.wantMin);
        }
        QCOMPARE(PlayProgressModel::RecordedTotal(info), 200);
        // The first record counts in full and the second up to the given time: 100 + (350 - 300) =
        // 150.
        QCOMPARE(PlayProgressModel::RecordedBefore(info, 350), 150);
        QCOMPARE(PlayProgressModel::RecordedBefore(info, 250), 200);
    }

    void recordsAreListedUnderTheDatesTheyTouch_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("daylight saving") << QByteArray("Europe/Berlin");
    }

    void recordsAreListedUnderTheDatesTheyTouch()
    {
        QFETCH(QByteArray, zone);
        ZoneGuard guard(zone.constData());
        // Two hours from 23:00 run until 01:00 on 2 July, so this record touches two dates, while
        // the other stays within 3 July.
        const int crossing = LocalTime(2017, 7, 1, 23);
        const PlayProgressChannelInfo info =
            Channel(1, {{2, crossing, crossing + 2 * 3600, 0}, {2, LocalTime(2017, 7, 3, 8), LocalTime(2017, 7, 3, 9), 0}});
        const auto dates = PlayProgressModel::BuildDates(info);
        QCOMPARE(dates.size(), size_t(3));
        QCOMPARE(dates.at({2017, 7, 1}).size(), size_t(1));
        QCOMPARE(dates.at({2017, 7, 2}).size(), size_t(1));
        QCOMPARE(dates.at({2017, 7, 3}).size(), size_t(1));
        // The record is listed whole under both dates, not split at midnight.
        QVERIFY(dates.at({2017, 7, 1})[0] == dates.at({2017, 7, 2})[0]);
        // Day 31 is greater than day 1, so this holds only if the month is compared before the
        // day.
        QVERIFY(PlayProgressDate({2017, 1, 31}) < PlayProgressDate({2017, 2, 1}));
        QVERIFY(PlayProgressDate({2017, 2, 1}) > PlayProgressDate({2017, 1, 31}));
        QVERIFY(PlayProgressDate({2017, 1, 31}) != PlayProgressDate({2017, 2, 1}));
    }

    void dayStartIsLocalMidnightInSummerAndWinter_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("month");
        QTest::newRow("UTC summer") << QByteArray("UTC") << 7;
        QTest::newRow("Berlin summer") << QByteArray("Europe/Berlin") << 7;
        QTest::newRow("Berlin winter") << QByteArray("Europe/Berlin") << 1;
        QTest::newRow("New York summer") << QByteArray("America/New_York") << 8;
    }

    void dayStartIsLocalMidnightInSummerAndWinter()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, month);
        ZoneGuard guard(zone.constData());
        const int start = PlayProgressModel::DayStart({2017, month, 15});
        // Local midnight is a different instant in each zone and season: on 15 July in Berlin it
        // is 22:00 UTC of the day before, in January 23:00 UTC.
        QCOMPARE(start, LocalTime(2017, month, 15, 0));
        QCOMPARE(PlayProgressModel::TimeOfDay(start), 0);
        // The result is seconds on the local clock: 36000 + 1800 + 5 = 37805.
        QCOMPARE(PlayProgressModel::TimeOfDay(LocalTime(2017, month, 15, 10, 30, 5)), 10 * 3600 + 30 * 60 + 5);
    }

    void daysStepForwardAndBack()
    {
        ModelFixture f;
        const int day1 = LocalTime(2017, 3, 1, 10), day2 = LocalTime(2017, 3, 4, 10), day3 = LocalTime(2017, 3, 9, 10);
        f.Add(Channel(1, {{2, day1, day1 + 60, 0}, {2, day2, day2 + 60, 0}, {2, day3, day3 + 60, 0}}));
        f.Add(Channel(2, {{2, day2, day2 + 60, 0}}));
        QCOMPARE(f.model.CurrentDate(1), PlayProgressDate({2017, 3, 1}));
        QVERIFY(f.model.HasLaterDay(1));
        QVERIFY(!f.model.HasEarlierDay(1));
        QVERIFY(!f.model.HasLaterDay(2)); // a single date has no other day
        QVERIFY(!f.model.StepToLaterDay(2));
        // A step goes to the next date that has records, here from 1 to 4 March, and not to the
        // next calendar day.
        QVERIFY(f.model.StepToLaterDay(1));
        QCOMPARE(f.model.CurrentDate(1), PlayProgressDate({2017, 3, 4}));
        QVERIFY(f.model.StepToLaterDay(1));
        // At the last date the step returns false and the date stays, which is why one step back
        // leads to 4 March.
        QVERIFY(!f.model.StepToLaterDay(1));
        QVERIFY(f.model.StepToEarlierDay(1));
        QCOMPARE(f.model.CurrentDate(1), PlayProgressDate({2017, 3, 4}));
        QCOMPARE(f.model.NthDate(1, 0), PlayProgressDate({2017, 3, 1}));
        QCOMPARE(f.model.NthDate(1, 2), PlayProgressDate({2017, 3, 9}));
        // An index outside the list is clamped: 9 gives the last of three dates and -1 the first.
        QCOMPARE(f.model.NthDate(1, 9), PlayProgressDate({2017, 3, 9}));
        QCOMPARE(f.model.NthDate(1, -1), PlayProgressDate({2017, 3, 1}));
        // A channel that is not in the index yields 1 January 1970 instead of failing.
        QCOMPARE(f.model.NthDate(5, 0), PlayProgressDate({1970, 1, 1}));
        QCOMPARE(f.model.CurrentDate(5), PlayProgressDate({1970, 1, 1}));
    }

    void syncBringsEveryChannelToTheCursorDay()
    {
        ModelFixture f;
        f.SetBar(2400);
        const int day1 = LocalTime(2017, 3, 1, 10), day2 = LocalTime(2017, 3, 2, 12);
        f.Add(Channel(1, {{2, day1, day1 + 60, 0}, {2, day2, day2 + 60, 0}}));
        f.Add(Channel(2, {{2, day1, day1 + 60, 0}, {2, day2, day2 + 60, 0}}));
        // Add left the cursor on 1 March. SyncDaysTo takes the day from this channel's cursor, so
        // the cursor has to be moved before the call.
        f.model.m_mapPositions[1] = day2 + 30;
        f.model.SyncDaysTo(1);
        QCOMPARE(f.model.m_nDayOffset, 1);
        QCOMPARE(f.model.CurrentDate(1), PlayProgressDate({2017, 3, 2}));
        QCOMPARE(f.model.CurrentDate(2), PlayProgressDate({2017, 3, 2}));
        QCOMPARE(f.model.m_mapDayShift[1], 1);
        // The second of two dates is current, so there is a day to go back to and none ahead.
        QVERIFY(f.model.m_bCanGoBack);
        QVERIFY(!f.model.m_bCanGoForward);
        // 12:00:30 centred on a 2400-pixel day at zoom 1 is clamped to offset 0.
        QCOMPARE(f.model.m_nOffset0, 0);
    }

    void wheelZoomStepsTwiceAboveFifty()
    {
        struct Case {
            int from;
            bool in;
            int want;
        };
        // Up to 50 a wheel step changes the zoom by one, beyond it by two: 50 becomes 52 and 53
        // becomes 51. Near a limit the second step is cut off, so 99 ends at 100 and 51 at 50.
        const Case cases[] = {{49, true, 50}, {50, true, 52}, {99, true, 100}, {100, true, 100},
                              {53, false, 51}, {51, false, 50}, {50, false, 49}, {1, false, 1}};
        for (const Case& c : cases) {
            ModelFixture f;
            f.SetBar(600);
            f.model.m_nZoom0 = c.from;
            // The zoom was written directly, so the total must be recomputed before the wheel step
            // uses it to place the anchor.
            f.model.RecomputeTotals();
            c.in ? f.model.WheelZoomIn(300) : f.model.WheelZoomOut(300);
            QCOMPARE(f.model.m_nZoom0, c.want);
            QCOMPARE(f.model.m_nTotal0, c.want * 600);
        }
    }

    void setZoomClampsToOneThroughHundredAndKeepsTheAnchor()
    {
        struct Case {
            int value;
            int want;
        };
        const Case cases[] = {{-5, 1}, {0, 1}, {1, 1}, {50, 50}, {100, 100}, {101, 100}, {1000, 100}};
        for (const Case& c : cases) {
            ModelFixture f;
            f.SetBar(600);
            f.model.SetZoom(c.value, 300);
            QCOMPARE(f.model.m_nZoom0, c.want);
            QCOMPARE(f.model.m_nTotal0, c.want * 600);
            // The pixel under the anchor (the middle of the day) stays in place.
            QCOMPARE(f.model.m_nOffset0, 300 * c.want - 300);
        }
        ModelFixture f;
        f.SetBar(600);
        // SetZoom accepts each whole value, including 51 and 53, which wheel steps up from 50
        // skip.
        for (int value = 1; value <= 100; ++value) {
            f.model.SetZoom(value, 0);
            QCOMPARE(f.model.m_nZoom0, value);
        }
    }

    void zoomWithoutAWidthLeavesTheOffsetAtZero()
    {
        // Before any layout the bar has no width and the totals are 0.
        ModelFixture f;
        // With a total of 0 there is no share of the day under the anchor to preserve, so the
        // offset must stay 0 for SetZoom and both wheel directions.
        f.model.SetZoom(10, 50);
        QCOMPARE(f.model.m_nOffset0, 0);
        f.model.WheelZoomIn(50);
        QCOMPARE(f.model.m_nOffset0, 0);
        f.model.WheelZoomOut(50);
        QCOMPARE(f.model.m_nOffset0, 0);
        // The flag is set without choosing a channel, so there is no span to map a time onto and
        // TimeToPixel answers -1.
        f.model.m_bSingleMode = true;
        f.model.SetZoom(10, 50);
        f.model.WheelZoomIn(50);
        QCOMPARE(f.model.m_nOffset1, 0);
        QCOMPARE(f.model.TimeToPixel(1000), -1);
    }

    void singleChannelModeKeepsZoomOne()
    {
        ModelFixture f;
        f.SetBar(500);
        f.Add(Channel(3, {{2, 1000, 2000, 0}}));
        f.model.SetSingleChannelMode(3, true);
        QCOMPARE(f.model.m_nTotal1, 500);
        // The bar shows just the record's span in this mode: 1500 is half-way from 1000 to 2000
        // and lands on 500 / 2 = 250.
        QCOMPARE(f.model.TimeToPixel(1500), 250);
        // Zoom requests are ignored in single-channel mode, so zoom and offset keep their values.
        f.model.SetZoom(40, 100);
        f.model.WheelZoomIn(100);
        QCOMPARE(f.model.m_nZoom1, 1);
        QCOMPARE(f.model.m_nOffset1, 0);
        // Channel 9 is not in the table; the mode can still be set, but no time has a pixel.
        f.model.SetSingleChannelMode(9, true);
        QCOMPARE(f.model.TimeToPixel(1500), -1);
    }

    void widthChangeScalesTheOffset()
    {
        ModelFixture f;
        f.SetBar(400);
        f.model.SetZoom(4, 0);
        f.model.m_nOffset0 = 200;
        f.model.m_rcNextDay = QRect(410, 0, 10, 10);
        // The bar grows by 400 to 800, twice its width, so the offset doubles from 200 to 400 and
        // the total becomes 4 * 800 = 3200. The arrow right of the bar is moved by the same 400,
        // from 410 to 810.
        f.model.ApplyWidthChange(400);
        QCOMPARE(f.model.m_nVisibleWidth, 800);
        QCOMPARE(f.model.m_nOffset0, 400);
        QCOMPARE(f.model.m_nTotal0, 3200);
        QCOMPARE(f.model.m_rcNextDay.left(), 810);
    }
};
MEDIA_REGISTER_TEST(PlayProgressModelTest);

#include "PlayProgressModelTest.moc"
