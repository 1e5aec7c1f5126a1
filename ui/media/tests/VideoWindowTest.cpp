// The video window through its factory, with a sink that records what it is told; and its
// sub-window frames and video panes.
#include "MediaTestInput.h"
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/VXVideoWindow.h"
#include "ui/media/CVXQTVideoWindow.h"
#include "ui/media/CVXQTVideoWindowPlayWnd.h"
#include "ui/media/CVXQTVideoWindowSubWnd.h"

#include <QCursor>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Turns each callback into one line of text with its arguments in the order received. Comparing
// the whole list checks which calls came, their order and that no others did. The list grows until
// a test clears it.
class CRecordingSink : public IVXVideoWindowEvent {
public:
    QStringList events;
    void OnLayoutChanged() override { events << "layout"; }
    void OnBnClickedVideoClose(int index, int id) override { events << QString("close %1 %2").arg(index).arg(id); }
    void OnFocusWndChanged(int newId, int oldId) override { events << QString("focus %1 %2").arg(newId).arg(oldId); }
    void OnSubWndExchanged(int from, int to) override { events << QString("exchange %1 %2").arg(from).arg(to); }
    void OnSubWinBoundChanged(int id) override { events << QString("bound %1").arg(id); }
    void VideoWidow_OnLButtonDown(int index, int id, POINT&) override { events << QString("down %1 %2").arg(index).arg(id); }
    void VideoWidow_OnLButtonUp(int index, int id, POINT&) override { events << QString("up %1 %2").arg(index).arg(id); }
};

// The colours differ from one another so that one pixel tells which was painted. The tests find
// item 13 as the background, 15 on a highlighted shown segment, 16 on a hidden one, 17 on a hidden
// one that is highlighted and 18 as the focus frame.
ImageVideoWindowStyle Skin()
{
    ImageVideoWindowStyle s;
    s.strItem[12] = L"20,20";
    s.strItem[13] = L"363E4D";
    s.strItem[14] = L"353B48";
    s.strItem[15] = L"FA0000";
    s.strItem[16] = L"586F1B";
    s.strItem[17] = L"00FA00";
    s.strItem[18] = L"4698ED";
    s.strItem[19] = L"2";
    s.strItem[20] = L"4";
    // The limit that widgetZoomByWheel runs into.
    s.nMaxZoomWidth = 800;
    s.nMaxZoomHeight = 600;
    return s;
}

// A 400 x 300 window of maxRows x maxCols sub-windows, made through the factory and shown.
struct Window {
    // Declared before the window so that it is destroyed after it: the window holds a pointer to
    // this sink.
    CRecordingSink sink;
    std::unique_ptr<CVXQTVideoWindow> w;

    Window(int mode, int rows, int cols)
    {
        CVXVideoWindow* made = CreateVXVideoWindow(mode, &sink, rows, cols);
        // From here on the unique_ptr owns the window. No parent is passed to Create, so no other
        // widget deletes it.
        w.reset(dynamic_cast<CVXQTVideoWindow*>(made));
        ImageVideoWindowStyle skin = Skin();
        w->SetSkin(&skin);
        w->Create(L"video", RECT{0, 0, 399, 299}, nullptr, 1);
        w->show();
        // Lets the events caused by showing the window run first, so that clearing the list leaves
        // just what the test itself sets off.
        QCoreApplication::processEvents();
        sink.events.clear();
    }
    // Both the window's rectangle and a QRect made from two points include the right and bottom
    // edges, so no correction by one is needed.
    QRect PaneRect(int index) const
    {
        const auto r = w->SubWin(index)->GetRect();
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    }
    // Sends both events to the window itself, in its own coordinates, whatever child lies under
    // the point. The release may be outside the window, which the dragging test uses.
    void Click(QPoint press, QPoint release)
    {
        QTest::mousePress(w.get(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, release);
    }
};

std::vector<uchar> SolidFrame(int width, int height, QRgb colour)
{
    // Four bytes per pixel. The cast comes first so that the product is worked out in size_t and
    // not in int.
    std::vector<uchar> data(static_cast<size_t>(width) * height * 4);
    auto* px = reinterpret_cast<QRgb*>(data.data());
    for (int i = 0; i < width * height; ++i)
        px[i] = colour;
    return data;
}

// grab() paints the widget with its children into an image, so the pixel shows what a user would
// see there, frames and panes included.
QColor PixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

} // namespace

class VideoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void frameInsetAndPaneFit()
    {
        QWidget parent;
        CVXQTVideoWindowSubWnd frame;
        frame.Create(L"", 10, 10, 209, 169, &parent, 7, 4, 3);
        // The frame keeps 2 pixels free on each side: 10..209 becomes 12..207, and 10..169 becomes
        // 12..167.
        QCOMPARE(frame.geometry(), QRect(QPoint(12, 12), QPoint(207, 167)));
        CVXQTVideoWindowPlayWnd* pane = frame.GetPlayWnd();
        QCOMPARE(pane->GetVideoRect().right, 195);
        QCOMPARE(pane->GetVideoRect().bottom, 155);
        // The inside is 196 x 156. At 4:3 a width of 196 needs a height of 147, and half of the 9
        // rows left over, rounded down, is 4.
        QCOMPARE(pane->GetFitRect().top, 4);
        QCOMPARE(pane->geometry(), QRect(0, 4, 195, 147));
    }

    void fitToProportion_data()
    {
        QTest::addColumn<int>("pw");
        QTest::addColumn<int>("ph");
        QTest::addColumn<QRect>("allotted");
        QTest::addColumn<QRect>("fitted"); // left, top, right, bottom as x1, y1, x2, y2
        // 150 rows at 4:3 need 200 columns. Of 400 columns 200 are left over, half of them to the
        // left, so the picture starts at 100. The expected far edge is the start plus the full
        // size: 100 + 200 = 300.
        QTest::newRow("4:3 wide area, centred across") << 4 << 3 << QRect(QPoint(0, 0), QPoint(399, 149))
                                                        << QRect(QPoint(100, 0), QPoint(300, 149));
        // The same along the other axis: 200 * 3 / 4 = 150, (300 - 150) / 2 = 75 and 75 + 150 =
        // 225.
        QTest::newRow("4:3 tall area, centred down") << 4 << 3 << QRect(QPoint(0, 0), QPoint(199, 299))
                                                      << QRect(QPoint(0, 75), QPoint(199, 225));
        // 160 * 9 / 16 = 90, (160 - 90) / 2 = 35 and 35 + 90 = 125.
        QTest::newRow("16:9") << 16 << 9 << QRect(QPoint(0, 0), QPoint(159, 159)) << QRect(QPoint(0, 35), QPoint(159, 125));
        QTest::newRow("none") << 0 << 0 << QRect(QPoint(0, 0), QPoint(99, 99)) << QRect(QPoint(0, 0), QPoint(99, 99));
        // A zero side means no proportion rather than a division by zero.
        QTest::newRow("zero width") << 0 << 3 << QRect(QPoint(5, 5), QPoint(99, 99)) << QRect(QPoint(5, 5), QPoint(99, 99));
        QTest::newRow("zero height") << 4 << 0 << QRect(QPoint(5, 5), QPoint(99, 99)) << QRect(QPoint(5, 5), QPoint(99, 99));
    }
    void fitToProportion()
    {
        QFETCH(int, pw);
        QFETCH(int, ph);
        QFETCH(QRect, allotted);
        QFETCH(QRect, fitted);
        const auto f = CVXQTVideoWindowPlayWnd::Fit({allotted.left(), allotted.top(), allotted.right(), allotted.bottom()},
                                                    pw, ph, false);
        QCOMPARE(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)), fitted);
    }

    void zeroSidedProportionThroughTheWindow()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.w->SetSubWinProportion(0, 3);
        CVXQTVideoWindowPlayWnd* pane = win.w->SubWin(0)->GetPlayWnd();
        // With no usable proportion the picture fills the video area from top to bottom, without
        // margins.
        QCOMPARE(pane->GetFitRect().top, pane->GetVideoRect().top);
        QCOMPARE(pane->GetFitRect().bottom, pane->GetVideoRect().bottom);
        // The zooms use the pane's own area in place of the missing proportion.
        win.w->SetSubWinVideo(0, 1);
        // WheelZoom takes its point in global coordinates, unlike FrameWheelZoom, which the tests
        // call with points inside the pane.
        const QPoint centre = pane->mapToGlobal(pane->rect().center());
        pane->WheelZoom(true, centre.x(), centre.y(), 20);
        QVERIFY(pane->IsZoomed());
    }

    void windowWithoutSubWindowsPaints()
    {
        Window win(0, 0, 0);
        // The count is that of the layout's panes, not of the sub-windows that exist: a layout has
        // at least one pane even when no sub-window was made for it.
        QCOMPARE(win.w->GetCurrentSubWinCount(), 1);
        QVERIFY(win.w->GetSubWinHandle(0) == nullptr);
        QCOMPARE(PixelAt(win.w.get(), QPoint(100, 100)), QColor(0x36, 0x3E, 0x4D));
    }

    void presetSixOnFourSubWindows()
    {
        Window win(0, 2, 2);
        QCOMPARE(win.w->SetDefaultLayout(DEFAULT_LAYOUT_6), 1);
        QCOMPARE(win.sink.events, QStringList{"layout"});
        // The window was made with 2 x 2 sub-windows, and the preset has six panes. The count
        // follows the layout, while indexes 4 and 5 have no sub-window, which shows as the id -1
        // and a null handle.
        QCOMPARE(win.w->GetCurrentSubWinCount(), 6);
        QCOMPARE(win.PaneRect(0), QRect(QPoint(0, 0), QPoint(265, 199)));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!win.w->SubWin(i)->isHidden());
        QCOMPARE(win.w->GetSubWinID(4), -1);
        QVERIFY(win.w->GetSubWinHandle(4) == nullptr);
        QVERIFY(win.w->GetSubWinHandle(3) != nullptr);
        // The presets run from 0 to 9, so 10 is the first value past them.
        QCOMPARE(win.w->SetDefaultLayout(static_cast<DEFAULT_LAYOUT>(10)), 0);
        // Back to one pane: the others hide and the focus stays on the first.
        QCOMPARE(win.w->SetDefaultLayout(DEFAULT_LAYOUT_1), 1);
        QVERIFY(!win.w->SubWin(0)->isHidden());
        QVERIFY(win.w->SubWin(1)->isHidden());
        QCOMPARE(win.w->GetCurrentSubWinIndex(), 0);
    }

    void refusedLayoutTextChangesNothingAndTellsNobody()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.sink.events.clear();
        char before[4096];
        QCOMPARE(win.w->GetLayout(before, sizeof before), 1);
        // In turn: five fields instead of six, no rows, no size, and a segment entry that is too
        // short. The null pointer below must be refused in the same way.
        for (const char* text : {"2/2/4/400:300/", "0/0/0/400:300//", "3/3/1/0:0//", "2/2/4/400:300/1:2:3/"}) {
            QCOMPARE(win.w->SetLayout(text), 0);
        }
        QCOMPARE(win.w->SetLayout(nullptr), 0);
        // Listeners hear of a layout only when it was taken, so a refused text must not send
        // OnLayoutChanged.
        QVERIFY(win.sink.events.isEmpty());
        char after[4096];
        QCOMPARE(win.w->GetLayout(after, sizeof after), 1);
        QCOMPARE(QString(after), QString(before));
        QCOMPARE(win.w->GetCurrentSubWinCount(), 4);
    }

    void getLayoutNeedsRoomForTheZero()
    {
        Window win(0, 1, 1);
        QString text;
        win.w->Layout().ToText(text);
        const int length = text.toUtf8().size();
        // Filled with 'x' so that the refused call can be seen to leave the buffer alone, with no
        // part of the text written.
        std::vector<char> buffer(length + 1, 'x');
        // The size passed in has to count the closing zero: a buffer of exactly the text's length
        // is one byte short.
        QCOMPARE(win.w->GetLayout(buffer.data(), length), 0);
        QCOMPARE(buffer[0], 'x');
        QCOMPARE(win.w->GetLayout(buffer.data(), length + 1), 1);
        QCOMPARE(QString(buffer.data()), text);
        QCOMPARE(buffer[length], '\0');
    }

    void setRowsTellsButLeavesSubWindows()
    {
        Window win(0, 3, 3);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.sink.events.clear();
        const QRect before = win.PaneRect(0);
        QCOMPARE(win.w->SetRows(3), 1);
        QCOMPARE(win.sink.events, QStringList{"layout"});
        // The event is sent, but the sub-windows keep their places: pane 0 of the new layout is
        // lower than the rectangle checked here.
        QCOMPARE(win.PaneRect(0), before);
        // Repeating the current count and asking for 0 columns both return 0 without an event, so
        // the list still holds the one entry.
        QCOMPARE(win.w->SetRows(3), 0);
        QCOMPARE(win.w->SetColumns(0), 0);
        QCOMPARE(win.sink.events, QStringList{"layout"});
    }

    void focusByIdAndByClick()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.sink.events.clear();
        // Sub-window 0 has the focus from the start. Setting it again returns 0 and sends nothing,
        // as the list below shows with its single entry.
        QCOMPARE(win.w->SetFocusSubWin(0), 0);
        QCOMPARE(win.w->SetFocusSubWin(2), 1);
        QCOMPARE(win.sink.events, QStringList{"focus 2 0"});
        QCOMPARE(win.w->GetCurrentSubWinIndex(), 2);
        win.sink.events.clear();
        win.Click(QPoint(300, 50), QPoint(310, 60));
        // The release is 10 pixels away but in the same sub-window, so it counts as a click. The
        // focus changes after the release has been reported, not on the press.
        QCOMPARE(win.sink.events, (QStringList{"down 1 1", "up 1 1", "focus 1 2"}));
        QCOMPARE(win.w->FocusIndex(), 1);
        // The focus frame is painted round the focused sub-window.
        QCOMPARE(PixelAt(win.w.get(), QPoint(201, 75)), QColor(0x46, 0x98, 0xED));
        QCOMPARE(PixelAt(win.w.get(), QPoint(1, 75)), QColor(0x36, 0x3E, 0x4D));
    }

    void clicksOnThePanesReachTheWindow()
    {
        // The frame and its video pane pass their mouse events on to the window.
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.sink.events.clear();
        QWidget* pane = win.w->SubWin(3)->GetPlayWnd();
        QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(win.sink.events, (QStringList{"down 3 3", "up 3 3", "focus 3 0"}));
        // Pressing and releasing switched the pane's updates off.
        QVERIFY(!pane->updatesEnabled());
        // The window does not switch them back on by itself during the click, so the caller has to
        // do it.
        win.w->SetUpdatesEnabled(3, true);
        QVERIFY(pane->updatesEnabled());
    }

    void exchangeByDragging_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("dragMode");
        QTest::addColumn<QStringList>("expected");
        // The release names the sub-window under the mouse, not the one pressed. The exchange
        // follows it, and the focus event comes last.
        QTest::newRow("onto another") << QPoint(300, 50) << false
                                      << QStringList{"down 0 0", "up 1 1", "exchange 0 1", "focus 1 0"};
        // x = 450 is beyond the 400 pixels of the window. The release is still reported, with -1
        // for both index and id, and neither exchange nor focus follows.
        QTest::newRow("outside every sub-window") << QPoint(450, 50) << false << QStringList{"down 0 0", "up -1 -1"};
        // The same movement as in the first row: drag mode still reports press and release but
        // suppresses the exchange and the focus change.
        QTest::newRow("drag mode") << QPoint(300, 50) << true << QStringList{"down 0 0", "up 1 1"};
    }
    void exchangeByDragging()
    {
        QFETCH(QPoint, release);
        QFETCH(bool, dragMode);
        QFETCH(QStringList, expected);
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.w->SetDragMode(dragMode ? 1 : 0);
        win.sink.events.clear();
        const QRect first = win.PaneRect(0);
        win.Click(QPoint(100, 50), release);
        QCOMPARE(win.sink.events, expected);
        const bool swapped = expected.contains("exchange 0 1");
        // The two lookups are inverse to each other. After the swap index 0 holds id 1 and id 0 is
        // at index 1, so code that keeps an index across a drag ends up with another sub-window.
        QCOMPARE(win.w->GetSubWinID(0), swapped ? 1 : 0);
        QCOMPARE(win.w->GetSubWinIndexFromID(0), swapped ? 1 : 0);
        // A rectangle belongs to the index, not to the sub-window: the two trade places and the
        // layout stays as it was.
        QCOMPARE(win.PaneRect(0), first);
    }

    void hoverBarFollowsTheMouse()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.w->SetSubWinVideo(1, 1);
        win.sink.events.clear();
        SendMouseMove(win.w.get(), QPoint(300, 100));
        QWidget* close = win.w->ControlButton(CVXQTVideoWindow::kCloseId);
        QWidget* snap = win.w->ControlButton(CVXQTVideoWindow::kSnapId);
        QWidget* property = win.w->ControlButton(CVXQTVideoWindow::kPropertyId);
        QVERIFY(!close->isHidden() && !snap->isHidden() && !property->isHidden());
        QVERIFY(win.w->ControlButton(CVXQTVideoWindow::kRecordId)->isHidden());
        // Sub-window 1 covers 200..399 from y = 0, so the button ends 6 pixels before the right
        // edge and starts 3 below the top. For sub-window 2, at 0..199 from y = 150, the same
        // offsets give (193, 153).
        QCOMPARE(close->geometry().topRight(), QPoint(393, 3));
        // The buttons are lined up from right to left. Right edges are inclusive, so a difference
        // of 4 leaves 3 free pixels between two of them.
        QCOMPARE(snap->geometry().right(), close->geometry().left() - 4);
        QCOMPARE(property->geometry().right(), snap->geometry().left() - 4);
        QCOMPARE(win.sink.events, QStringList{"bound 1"});
        // The video pane leaves the 24-pixel bar free.
        QCOMPARE(win.w->SubWin(1)->GetPlayWnd()->GetVideoRect().top, 24);

        // Onto another sub-window: the bar moves and the first pane gets its area back.
        win.sink.events.clear();
        SendMouseMove(win.w.get(), QPoint(100, 250));
        QCOMPARE(close->geometry().topRight(), QPoint(193, 153));
        // The event is again for sub-window 1, whose pane grows back to the top. Sub-window 2,
        // where no video was switched on, sends none.
        QCOMPARE(win.sink.events, QStringList{"bound 1"});
        QCOMPARE(win.w->SubWin(1)->GetPlayWnd()->GetVideoRect().top, 0);

        win.sink.events.clear();
        static_cast<QPushButton*>(close)->click();
        // One set of buttons serves the whole window, so the close event carries the index and id
        // of the sub-window the bar is on at the time of the click.
        QCOMPARE(win.sink.events, QStringList{"close 2 2"});

        // Leaving the window hides the bar.
        QCursor::setPos(win.w->mapToGlobal(QPoint(1000, 1000)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(win.w.get(), &leave);
        QVERIFY(close->isHidden() && snap->isHidden() && property->isHidden());
        QVERIFY(win.w->HoveredSubWin() == nullptr);
    }

    void hiddenControlsStayHidden()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        // Hovering a sub-window normally brings up the bar, as the test before shows. With the
        // controls switched off the same movement must leave the close button hidden.
        win.w->SetSubWinCtrlsVisible(0);
        SendMouseMove(win.w.get(), QPoint(300, 100));
        QVERIFY(win.w->ControlButton(CVXQTVideoWindow::kCloseId)->isHidden());
    }

    void editModeMergesByClick()
    {
        Window win(1, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        // In this mode the panes are drawn by the window and have no sub-windows, so lookups by
        // index and by id give -1 and the handle is null.
        QCOMPARE(win.w->GetSubWinID(0), -1);
        QCOMPARE(win.w->GetSubWinIndexFromID(0), -1);
        QVERIFY(win.w->GetSubWinHandle(0) == nullptr);
        win.sink.events.clear();
        // On the vertical splitter of the top row: it goes, the two top cells become one pane.
        SendMouseMove(win.w.get(), QPoint(200, 50));
        QVERIFY(!win.w->Layout().Highlights().empty());
        QCOMPARE(PixelAt(win.w.get(), QPoint(200, 50)), QColor(0xFA, 0, 0));
        win.Click(QPoint(200, 50), QPoint(200, 50));
        QCOMPARE(win.sink.events, QStringList{"layout"});
        QCOMPARE(win.w->GetCurrentSubWinCount(), 3);
        // Hidden and highlighted: dashed in the highlighted-hidden colour.
        QCOMPARE(PixelAt(win.w.get(), QPoint(200, 2)), QColor(0, 0xFA, 0));
        SendMouseMove(win.w.get(), QPoint(100, 100));
        // Away from the splitter the highlight ends, and the dash changes to the colour of a plain
        // hidden segment.
        QCOMPARE(PixelAt(win.w.get(), QPoint(200, 2)), QColor(0x58, 0x6F, 0x1B));
        QCOMPARE(PixelAt(win.w.get(), QPoint(200, 8)), QColor(0x36, 0x3E, 0x4D));
    }

    void renderedFrames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("draw") << int(RENDER_DATA_RGB32_DRAW) << true;
        // A stored frame is accepted and sets the zoom rectangle like a drawn one, but the pane
        // stays black.
        QTest::newRow("store") << int(RENDER_DATA_RGB32_STORE) << false;
    }
    void renderedFrames()
    {
        QFETCH(int, type);
        QFETCH(bool, drawn);
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.w->SetSubWinVideo(3, 1);
        auto frame = SolidFrame(64, 48, qRgb(200, 40, 10));
        QCOMPARE(win.w->RenderSubWin(3, frame.data(), static_cast<RENDER_DATA_TYPE>(type), 64, 48), 1);
        // Index 9 has no sub-window, and the call after it has no data. Both return 0, and the
        // frame from the first call stays in place, as the zoom rectangle below shows.
        QCOMPARE(win.w->RenderSubWin(9, frame.data(), RENDER_DATA_RGB32_DRAW, 64, 48), 0);
        QCOMPARE(win.w->RenderSubWin(3, nullptr, RENDER_DATA_RGB32_DRAW, 64, 48), 0);
        CVXQTVideoWindowPlayWnd* pane = win.w->SubWin(3)->GetPlayWnd();
        QCOMPARE(pane->ZoomRect(), QRect(0, 0, 64, 48));
        // The frame is a copy: the caller's buffer may change.
        std::fill(frame.begin(), frame.end(), uchar(0));
        // The frame has a single colour, so the pixel in the middle keeps its value however the
        // picture is scaled to the pane.
        const QPoint centre = pane->mapTo(win.w.get(), pane->rect().center());
        QCOMPARE(PixelAt(win.w.get(), centre), drawn ? QColor(200, 40, 10) : QColor(0, 0, 0));
        // A frame of another size shows whole again.
        auto big = SolidFrame(128, 96, qRgb(1, 2, 3));
        win.w->RenderSubWin(3, big.data(), RENDER_DATA_RGB32_DRAW, 128, 96);
        // The zoom rectangle is counted in pixels of the frame, so it cannot be kept when the size
        // of the frame changes.
        QCOMPARE(pane->ZoomRect(), QRect(0, 0, 128, 96));
        win.w->SetSubWinVideo(3, 0);
        // Switching the video off drops the stored frame.
        QVERIFY(pane->Frame().isNull());
    }

    void frameZoomByWheel()
    {
        Window win(0, 1, 1);
        win.w->SetSubWinVideo(0, 1);
        auto frame = SolidFrame(400, 300, qRgb(9, 9, 9));
        win.w->RenderSubWin(0, frame.data(), RENDER_DATA_RGB32_DRAW, 400, 300);
        CVXQTVideoWindowPlayWnd* pane = win.w->SubWin(0)->GetPlayWnd();
        for (int i = 0; i < 100; ++i)
            pane->FrameWheelZoom(false, pane->width() / 2, pane->height() / 2);
        // Here false narrows the part of the frame that is shown, which enlarges the picture, and
        // the width stops at 10 or more. WheelZoom counts the other way: there true enlarges.
        QVERIFY(pane->ZoomRect().width() >= 10);
        QVERIFY(pane->ZoomRect().width() < 400);
        for (int i = 0; i < 100; ++i)
            pane->FrameWheelZoom(true, 0, 0);
        // Zooming out at the corner instead of the middle must still end at the whole frame,
        // neither shifted nor larger than 400 x 300.
        QCOMPARE(pane->ZoomRect(), QRect(0, 0, 400, 300));
    }

    void wheelAndSelectionZoomThroughTheWindow()
    {
        Window win(0, 2, 2);
        win.w->SetDefaultLayout(DEFAULT_LAYOUT_4);
        win.w->SetSubWinVideo(0, 1);
        win.w->SetSubWinVideo(1, 1);
        CVXQTVideoWindowPlayWnd* focused = win.w->SubWin(0)->GetPlayWnd();
        CVXQTVideoWindowPlayWnd* other = win.w->SubWin(1)->GetPlayWnd();
        auto wheel = [&](QPoint at) {
            // An angle delta of 120 is one notch of a common mouse wheel. The event needs the
            // point both in the window's coordinates and in global ones.
            QWheelEvent e(QPointF(at), QPointF(win.w->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(win.w.get(), &e);
        };
        // Only the focused sub-window zooms.
        wheel(QPoint(300, 75));
        QVERIFY(!other->IsZoomed());
        wheel(QPoint(100, 75));
        QVERIFY(focused->IsZoomed());
        win.w->ResetSubWinSizeToMin(0);
        QVERIFY(!focused->IsZoomed());

        // Frame-zoom mode: a dragged selection on the focused pane zooms to it.
        win.w->SetFrameZoomMode(1);
        QCOMPARE(win.w->IsEnableFrameZoom(), 1);
        QTest::mousePress(win.w.get(), Qt::LeftButton, {}, QPoint(40, 40));
        // The left button is passed along because a move without it would not count as dragging.
        SendMouseMove(win.w.get(), QPoint(120, 100), Qt::LeftButton);
        RECT osd{};
        win.w->GetFrameOSDRect(osd);
        // The selection can be read while the button is down. After the release it is empty again,
        // which the check of the right edge below relies on.
        QVERIFY(osd.right > osd.left && osd.bottom > osd.top);
        QTest::mouseRelease(win.w.get(), Qt::LeftButton, {}, QPoint(120, 100));
        QVERIFY(focused->IsZoomed());
        win.w->GetFrameOSDRect(osd);
        QCOMPARE(int(osd.right), 0);
        // No exchange and no focus change in frame-zoom mode.
        QCOMPARE(win.w->GetSubWinID(0), 0);
    }

    void widgetZoomByWheel()
    {
        Window win(0, 1, 1);
        win.w->SetSubWinVideo(0, 1);
        CVXQTVideoWindowPlayWnd* pane = win.w->SubWin(0)->GetPlayWnd();
        const QRect fitted = pane->geometry();
        // Taken once before zooming and kept as a global point, so that later calls aim at the
        // same spot on the screen although the pane grows and moves.
        const QPoint centre = pane->mapToGlobal(pane->rect().center());
        pane->WheelZoom(true, centre.x(), centre.y(), 20);
        QVERIFY(pane->IsZoomed());
        QVERIFY(pane->geometry().width() > fitted.width());
        // Up to the skin's maximum of 800 x 600 and no further.
        for (int i = 0; i < 100; ++i)
            pane->WheelZoom(true, centre.x(), centre.y(), 20);
        QVERIFY(pane->geometry().width() <= 800);
        const QRect largest = pane->geometry();
        pane->WheelZoom(true, centre.x(), centre.y(), 20);
        // At the limit one more step must leave the size alone. The size alone is compared here,
        // not the position.
        QCOMPARE(pane->geometry().size(), largest.size());
        // Stops as soon as the pane is back to its fitted size. The limit of 100 steps ends the
        // loop even if that never happens, and the check below then fails.
        for (int i = 0; i < 100 && pane->IsZoomed(); ++i)
            pane->WheelZoom(false, centre.x(), centre.y(), 20);
        QVERIFY(!pane->IsZoomed());
        // Zooming in and out must not add up rounding errors: the pane returns to exactly the
        // rectangle it had at the start.
        QCOMPARE(pane->geometry(), fitted);
    }
};
MEDIA_REGISTER_TEST(VideoWindowTest);

#include "VideoWindowTest.moc"
