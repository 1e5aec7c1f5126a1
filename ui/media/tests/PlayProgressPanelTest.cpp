// The play-progress panel: its operations, and mouse input through QTest reaching a recording
// sink.
#include "MediaTestRegistry.h"
#include "PlayProgressFixture.h"

#include "ui/controls/CVXQTSliderCtrl.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <climits>

namespace {

constexpr int kDay = 1488326400; // 2017-03-01 00:00 UTC
using F = PlayProgressFixture;

// A move with no button held, as the pointer passes over the time line.
void Hover(QWidget* widget, const QPoint& at)
{
    // sendEvent delivers the event before it returns and takes no ownership, so a stack object is
    // enough and the sink can be checked straight after the call.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// Drives the panel through its public calls and through synthetic mouse, wheel and leave events.
// Results are read back as positions from the panel, as fields of the model and as strings in the
// recording sink. Each slot builds its own PlayProgressFixture, so no state passes from one test
// to the next. The pixel arithmetic rests on a bar 400 pixels wide that starts at kLeft: at zoom 1
// it shows one day, so one pixel is 86400 / 400 = 216 seconds.
class PlayProgressPanelTest : public QObject {
    Q_OBJECT

private slots:
    void setPositionAcceptsTenSecondsAroundTheRecords()
    {
        struct Case {
            int time;
            bool accepted;
        };
        const int first = kDay + 3600, last = kDay + 7200;
        // The limits are inclusive and are measured from the first record's start and the last
        // record's end: kDay + 3590 is taken, while kDay + 3589 is refused.
        const Case cases[] = {{first - 10, true}, {first - 11, false}, {last + 10, true}, {last + 11, false}, {first + 5, true}};
        for (const Case& c : cases) {
            // A fresh panel per case, because a refused time is recognised by the position still
            // being the first record's start, where SetChannelInfo put it.
            F f;
            f.panel->SetChannelInfo(F::Channel(1, {{2, first, first + 600, 0}, {2, last - 600, last, 0}}));
            QCOMPARE(f.panel->GetPosition(1), first);
            f.panel->SetPosition(1, c.time);
            QCOMPARE(f.panel->GetPosition(1), c.accepted ? c.time : first);
        }
        F f;
        // Key -1 belongs to no channel and has no records to be checked against, so even 1234 is
        // stored. Channel 9 was never added: its position is dropped and reads back as 0.
        f.panel->SetPosition(-1, 1234);
        QCOMPARE(f.panel->GetPosition(-1), 1234);
        f.panel->SetPosition(9, kDay);
        QCOMPARE(f.panel->GetPosition(9), 0);
    }

    void positionBoundsHoldNearTheEndsOfTheTimeRange()
    {
        F f;
        // The upper limit is INT_MAX - 5 + 10, which does not fit in an int. Wrapped to a negative
        // number it would refuse INT_MAX - 1, which lies within ten seconds of the end.
        f.panel->SetChannelInfo(F::Channel(1, {{2, INT_MAX - 100, INT_MAX - 5, 0}}));
        f.panel->SetPosition(1, INT_MAX - 1);
        QCOMPARE(f.panel->GetPosition(1), INT_MAX - 1);
        // The mirror case: INT_MIN + 5 - 10 lies below the int range, and INT_MIN + 1 must still
        // be accepted.
        f.panel->SetChannelInfo(F::Channel(2, {{2, INT_MIN + 5, INT_MIN + 100, 0}}));
        f.panel->SetPosition(2, INT_MIN + 1);
        QCOMPARE(f.panel->GetPosition(2), INT_MIN + 1);
        f.panel->SetChannelInfo(F::Channel(3, {{2, 2000000000, 2000000100, 0}}));
        // Start plus offset would be 4000000000, beyond INT_MAX, so the position stays at the
        // record's start.
        f.panel->SetPositionOffset(3, 2000000000);
        QCOMPARE(f.panel->GetPosition(3), 2000000000);
        f.panel->SetPositionOffset(3, 50);
        QCOMPARE(f.panel->GetPosition(3), 2000000050);
        // A step of -1 would land inside the accepted range, so it is the negative offset itself
        // that is refused.
        f.panel->SetPositionOffset(3, -1);
        QCOMPARE(f.panel->GetPosition(3), 2000000050);
    }

    void unsupportedOperationsDoNothing()
    {
        F f;
        CVXPlayProgressPanel* panel = f.panel.get();
        // The catch turns an exception into an ordinary test failure with a message, instead of
        // letting it escape from the test function.
        try {
            panel->UnsupportedFiveArgs(1, 2, 3, 4, 5);
            panel->UnsupportedFiveArgs2(1, 2, 3, 4, 5);
            panel->UnsupportedNoArgs();
            panel->UnsupportedTwoArgs(1, 2);
            panel->UnsupportedOneArg(1);
            panel->UnsupportedOneArg2(1);
        } catch (...) {
            QFAIL("an unsupported operation threw");
        }
        QVERIFY(f.sink.calls.isEmpty());
    }

    void pressOnARowMovesItsCursorAndHighlightsIt()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 86000, 0}}));
        f.panel->SetChannelInfo(F::Channel(1, {{2, kDay + 600, kDay + 86000, 0}}));
        QWidget* line = f.TimeLine();
        // 200 of 400 pixels is half the day, hence 43200 seconds. The press reports only the
        // highlight; the position is reported on release.
        QTest::mousePress(line, Qt::LeftButton, {}, QPoint(F::kLeft + 200, F::RowY(1)));
        QCOMPARE(f.sink.calls, QStringList{QStringLiteral("highlight 7 1")});
        QCOMPARE(f.panel->GetPosition(1), kDay + 43200);
        // Key -1 follows the cursor of the row that was pressed.
        QCOMPARE(f.panel->GetPosition(-1), kDay + 43200);
        QCOMPARE(f.Model().m_nHighlighted, 1);
        QTest::mouseMove(line, QPoint(F::kLeft + 300, F::RowY(1)));
        QCOMPARE(f.panel->GetPosition(1), kDay + 64800);
        // Released below the rows: the end of a drag.
        QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(F::kLeft + 100, 130));
        QCOMPARE(f.sink.calls.last(), QStringLiteral("position 7 1 -1 %1 1 0").arg(kDay + 21600));
        // The other row keeps its first record's start: a drag moves only the row it began on.
        QCOMPARE(f.panel->GetPosition(0), kDay + 600);
        QVERIFY(!f.TimeLine()->IsDragging());
    }

    void pressOffTheRowsMovesNoCursor()
    {
        struct Case {
            const char* what;
            QPoint press;
        };
        // The pixel on the boundary between two rows belongs to neither of them.
        const Case cases[] = {
            {"row boundary", QPoint(F::kLeft + 200, F::kRowsTop + 20)},
            {"left of the bar", QPoint(50, F::RowY(0))},
            {"above the rows", QPoint(F::kLeft + 200, 5)},
        };
        for (const Case& c : cases) {
            F f;
            f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 86000, 0}}));
            f.panel->SetChannelInfo(F::Channel(1, {{2, kDay + 600, kDay + 86000, 0}}));
            QWidget* line = f.TimeLine();
            QTest::mousePress(line, Qt::LeftButton, {}, c.press);
            // The pointer now passes over a valid row. Had the press started a drag, channel 0
            // would move to kDay + 64800.
            QTest::mouseMove(line, QPoint(F::kLeft + 300, F::RowY(0)));
            QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(F::kLeft + 300, 130));
            QVERIFY2(f.panel->GetPosition(0) == kDay + 600, c.what);
            QVERIFY2(f.panel->GetPosition(1) == kDay + 600, c.what);
            QVERIFY2(f.sink.calls.isEmpty(), c.what);
        }
    }

    void dragsAreClampedToTheBar()
    {
        {
            F f;
            f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 86000, 0}}));
            QTest::mousePress(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kLeft + 100, F::RowY(0)));
            QTest::mouseMove(f.TimeLine(), QPoint(900, F::RowY(0)));
            // Clamped to the last pixel, 399, which is 86184 seconds; pixel 400 would already be
            // the next midnight. This is 184 seconds after the record's end, so a drag is not held
            // to the ten-second limit of SetPosition.
            QCOMPARE(f.panel->GetPosition(0), kDay + 399 * 86400 / 400);
        }
        {
            F f;
            f.panel->SetChannelInfo(F::Channel(5, {{2, kDay, kDay + 1000, 0}}));
            // In this mode the bar spans the channel's own records instead of a day: 1000 seconds
            // over 400 pixels is 2.5 seconds a pixel, so pixel 200 is 500 seconds.
            f.panel->SetSingleChannelMode(5, true);
            QTest::mousePress(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kLeft + 200, F::RowY(1)));
            QCOMPARE(f.panel->GetPosition(5), kDay + 500);
            // Ends left of the bar: taken as its left edge.
            QTest::mouseRelease(f.TimeLine(), Qt::LeftButton, {}, QPoint(10, F::RowY(1)));
            QCOMPARE(f.panel->GetPosition(5), kDay);
            // The reported time is 0 while the position is kDay, so in single-channel mode the
            // sink gets seconds from the start of the records. The press adds no highlight call
            // here.
            QCOMPARE(f.sink.calls, QStringList{QStringLiteral("position 7 5 2 0 1 0")});
        }
    }

    void hoverAndLeaveReachTheSink()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 86000, 0}}));
        Hover(f.TimeLine(), QPoint(F::kLeft + 100, F::RowY(0)));
        // Hovering reports the second within the day, 100 * 216, and not the absolute time that a
        // release reports.
        QCOMPARE(f.sink.calls, QStringList{QStringLiteral("over 7 0 21600")});
        // Row 2 holds no channel, so the sink hears nothing.
        Hover(f.TimeLine(), QPoint(F::kLeft + 100, F::RowY(2)));
        QCOMPARE(f.sink.calls.size(), 1);
        // Leaving is handled by the panel itself, so the event goes there and not to the time
        // line.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.panel.get(), &leave);
        QCOMPARE(f.sink.calls.last(), QStringLiteral("leave 7"));
    }

    void cutMarksReportWhichMarkMoved()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{4, kDay, kDay + 86399, 0}}));
        f.panel->SetCutPosition(0, kDay + 100);
        QCOMPARE(f.Model().m_nCut[0], 0); // ignored while cut mode is off
        f.panel->SetCutMode(true);
        f.panel->SetCutPosition(0, kDay + 3600);
        f.panel->SetCutPosition(1, kDay + 80000);
        // The first argument picks the mark, 0 for the start and 1 for the end. Index 2 names no
        // mark and must leave both as they are.
        f.panel->SetCutPosition(2, kDay + 5);
        QCOMPARE(f.Model().m_nCut[0], kDay + 3600);
        QCOMPARE(f.Model().m_nCut[1], kDay + 80000);
        // Pixel 50 is 10800 seconds, nearer to the start mark at 3600 than to the end mark at
        // 80000, so the start moves and the fifth number in the report is 0.
        QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kLeft + 50, F::RowY(0)));
        QCOMPARE(f.sink.calls.first(), QStringLiteral("position 7 0 4 %1 0 0").arg(kDay + 10800));
        QCOMPARE(f.Model().m_nCut[0], kDay + 10800);
        f.sink.calls.clear();
        // Pixel 350 is 75600 seconds, close to the end mark, so this time the report carries 1.
        QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kLeft + 350, F::RowY(0)));
        QCOMPARE(f.sink.calls.first(), QStringLiteral("position 7 0 4 %1 1 0").arg(kDay + 75600));
        // The mark numbers in the sink strings above are these constants, so their values must not
        // change.
        QCOMPARE(int(VIDEOCUT_START), 0);
        QCOMPARE(int(VIDEOCUT_END), 1);
    }

    void highlightingScrollsTheChannelIntoView()
    {
        struct Case {
            int scrolledDown;
            int channel;
            int wantFirstRow;
        };
        // Eight channels; the last four stay in view when fewer than three follow.
        const Case cases[] = {{0, 5, 4}, {0, 2, 0}, {4, 2, 2}, {0, 7, 4}, {4, 0, 0}, {4, 6, 4}};
        for (const Case& c : cases) {
            F f;
            for (int i = 0; i < 8; ++i)
                f.panel->SetChannelInfo(F::Channel(i, {{2, kDay + 600, kDay + 900, 0}}));
            for (int i = 0; i < c.scrolledDown; ++i)
                f.panel->ScrollDown();
            f.panel->SetHighlightChannel(c.channel);
            QCOMPARE(f.Model().m_nFirstRow, c.wantFirstRow);
            QCOMPARE(f.Model().m_nHighlighted, c.channel);
        }
        F f;
        f.panel->SetChannelInfo(F::Channel(1, {{2, kDay + 600, kDay + 900, 0}}));
        // An unknown channel leaves nothing highlighted.
        f.panel->SetHighlightChannel(9);
        QCOMPARE(f.Model().m_nHighlighted, -1);
    }

    void dayArrowsStepEveryChannel()
    {
        F f;
        // The second record lies one hour into the next day; it is what makes the forward arrow
        // available.
        const int nextDay = kDay + 86400 + 3600;
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 900, 0}, {2, nextDay, nextDay + 60, 0}}));
        QVERIFY(f.Model().m_bCanGoForward);
        QVERIFY(!f.Model().m_bCanGoBack);
        QSignalSpy changed(f.TimeLine(), &VXQtPlayProgressPanel::PropertyChanged);
        // The point (85, 7) is the back arrow. On the first recorded day it does nothing, and no
        // change signal is sent.
        QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(85, 7));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.Model().m_nDayOffset, 0);
        // The forward arrow sits just right of the bar. One step gives one signal and uses up the
        // only later day with records.
        QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(F::kRight + 10, 7));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.Model().m_nDayOffset, 1);
        QCOMPARE(f.Model().CurrentDate(0), PlayProgressDate({2017, 3, 2}));
        QVERIFY(f.Model().m_bCanGoBack);
        QVERIFY(!f.Model().m_bCanGoForward);
        QTest::mouseClick(f.TimeLine(), Qt::LeftButton, {}, QPoint(85, 7));
        QCOMPARE(f.Model().CurrentDate(0), PlayProgressDate({2017, 3, 1}));
        QCOMPARE(f.Model().m_nDayOffset, 0);
        // Changing the day is not reported to the sink.
        QVERIFY(f.sink.calls.isEmpty());
    }

    void zoomSliderButtonsAndScrollBarFollowTheModel()
    {
        F f;
        f.panel->SetZoom(10);
        QCOMPARE(f.Model().m_nZoom0, 10);
        QCOMPARE(f.panel->Zoomer()->value(), 10);
        // At zoom 10 the day is 10 * 400 = 4000 pixels wide and 400 are visible, which leaves 3600
        // to scroll. Keeping pixel 200 in place gives the offset 200 * 10 - 200 = 1800.
        QCOMPARE(f.panel->ScrollBar()->maximum(), 3600);
        QCOMPARE(f.Model().m_nOffset0, 1800); // zoomed about the middle of the bar
        f.panel->ScrollBar()->setValue(900);
        QCOMPARE(f.Model().m_nOffset0, 900);
        // OnBtnZoomIn lowers the zoom number and OnBtnZoomOut raises it: 10 to 9, then two steps
        // up to 11.
        f.panel->OnBtnZoomIn();
        QCOMPARE(f.Model().m_nZoom0, 9);
        f.panel->OnBtnZoomOut();
        f.panel->OnBtnZoomOut();
        QCOMPARE(f.Model().m_nZoom0, 11);
    }

    void clickAndDragOnTheZoomSliderZoom()
    {
        F f;
        CVXQTSliderCtrl* zoomer = f.panel->Zoomer();
        QCOMPARE(zoomer->width(), 100); // no handle image: x 0 .. 100 spans the range 1 .. 100
        // Pixel 50 maps to 1 + 50 * 99 / 100 = 50.5, rounded to 51; in the same way pixel 20 below
        // maps to 20.8, hence 21.
        QTest::mouseClick(zoomer, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(f.Model().m_nZoom0, 51);
        QCOMPARE(zoomer->value(), 51);
        QCOMPARE(f.panel->ScrollBar()->maximum(), 51 * 400 - 400);

        QTest::mousePress(zoomer, Qt::LeftButton, {}, QPoint(50, 10));
        // Built by hand so that the move states the left button as held. The zoom must follow
        // during the drag, before the release.
        QMouseEvent drag(QEvent::MouseMove, QPointF(20, 10), zoomer->mapToGlobal(QPointF(20, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zoomer, &drag);
        QCOMPARE(f.Model().m_nZoom0, 21);
        QTest::mouseRelease(zoomer, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(f.Model().m_nZoom0, 21);
        QCOMPARE(f.panel->ScrollBar()->maximum(), 21 * 400 - 400);
    }

    void wheelOverTheBarZoomsAboutThePointer()
    {
        struct Case {
            QPoint at;
            int delta;
            int startZoom;
            int wantZoom;
            int wantOffset;
        };
        // Zooming from 1 to 2 about pixel 100 gives the offset 100 * 2 - 100 = 100, so the time
        // under the pointer stays put. Back at zoom 1 the whole day fits and the offset can only
        // be 0.
        const Case cases[] = {
            {QPoint(F::kLeft + 100, F::RowY(0)), 120, 1, 2, 100},
            {QPoint(F::kLeft + 100, F::RowY(0)), -120, 2, 1, 0},
            {QPoint(50, F::RowY(0)), 120, 1, 1, 0}, // over the names: nothing
        };
        for (const Case& c : cases) {
            F f;
            f.panel->SetZoom(c.startZoom);
            // An angle delta of 120 is one notch of an ordinary wheel, and one notch changes the
            // zoom by one.
            QWheelEvent wheel(c.at, f.TimeLine()->mapToGlobal(c.at), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.TimeLine(), &wheel);
            QCOMPARE(f.Model().m_nZoom0, c.wantZoom);
            QCOMPARE(f.Model().m_nOffset0, c.wantOffset);
            QCOMPARE(f.panel->Zoomer()->value(), c.wantZoom);
        }
    }

    void removingChannelsClearsTheirState()
    {
        F f;
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 900, 0}}));
        f.panel->SetChannelInfo(F::Channel(1, {{2, kDay + 600, kDay + 900, 0}}));
        // The position under -1 survives the removal of a single channel and is cleared only by
        // RemoveAllChannels.
        f.panel->SetPosition(-1, kDay + 700);
        f.panel->RemoveChannel(0);
        QVERIFY(f.panel->GetChannelInfo(0) == nullptr);
        QCOMPARE(f.Model().m_nHighlighted, -1);
        QCOMPARE(f.panel->GetPosition(-1), kDay + 700);
        f.panel->RemoveAllChannels();
        QCOMPARE(f.panel->GetPosition(-1), 0);
        // With no channels left there is no first row, which the model shows as -1 and not 0.
        QCOMPARE(f.Model().m_nFirstRow, -1);
        QVERIFY(f.Model().m_mapPositions.empty());
    }

    void timeLineWithoutWidthHasNoTime()
    {
        F f(0);
        // Without a width no pixel can be turned into a time; -1 says so, and the scale must not
        // be divided by zero.
        QCOMPARE(f.TimeLine()->PixelToTime(10), -1);
        f.panel->SetChannelInfo(F::Channel(0, {{2, kDay + 600, kDay + 900, 0}}));
        // grab() paints at once, so the drawing code also runs in this state, with a channel to
        // draw.
        QVERIFY(!f.TimeLine()->grab().isNull());
    }
};
MEDIA_REGISTER_TEST(PlayProgressPanelTest);

#include "PlayProgressPanelTest.moc"
