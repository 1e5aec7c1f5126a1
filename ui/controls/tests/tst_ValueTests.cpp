// Slider and progress bar values, the corner-preserving stretch, the menu and the timer.
#include "TestSupport.h"

#include "ui/controls/CVXQTMenu.h"
#include "ui/controls/CVXQTProgressCtrl.h"
#include "ui/controls/CVXQTSliderCtrl.h"
#include "ui/controls/CVXTimer.h"
#include "ui/controls/ControlsApi.h"
#include "tests/main/QtTestRegistry.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

namespace {

// Exercises the slider, progress bar, menu and timer through their public calls and, where the
// user is involved, through synthetic mouse and key events. For the slider, a skin fixes the
// handle width, so an x position can be turned into a value by hand, and SliderSink records what
// the control reports while a signal spy follows Qt's own valueChanged. Tests that send input
// create the control in a parent and show that parent first; calculations such as value at x or
// tip text need no window.
struct SliderSink : IVXSliderCtrlEvent {
    std::vector<int> values;
    void VX_OnSliderPos(int, int value) override { values.push_back(value); }
};

// A slider skin whose handle is handleWidth wide.
class SliderSkin
{
public:
    explicit SliderSkin(int handleWidth)
    {
        // Wide enough for the handle's rectangle, which starts at x = 200. Only sizes matter in
        // these tests, so one grey fill serves for all parts.
        QImage image(200 + handleWidth, 20, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        image.save(m_skin.Path(QStringLiteral("slider.png")));
        m_style.strImage = L"slider.png";
        m_style.strRect[0] = L"0,0,100,6";
        m_style.strRect[1] = L"0,6,100,6";
        const std::wstring handle = L"200,0," + std::to_wstring(handleWidth) + L",12";
        // All four handle states share one rectangle, so the handle's width cannot change with
        // hover or press during a drag.
        for (int i = 2; i < 6; ++i)
            m_style.strRect[i] = handle;
    }
    ImageSliderStyle* Style() { return &m_style; }

private:
    TestSkin m_skin;
    ImageSliderStyle m_style;
};

// A slider 110 wide with a 10-wide handle in a parent of its own, reporting to sink.
struct SliderFixture {
    explicit SliderFixture(SLIDER_RESPONSE_MODE mode)
    {
        slider->SetSkin(skin.Style());
        // A width of 110 less the 10 of the handle leaves 100 pixels of travel, so one pixel is
        // one step: x = 45 less half a handle gives 40.
        slider->Create(0x10000000, RECT{0, 0, 110, 20}, &parent, 1, mode);
    }
    // The members are all constructed before the constructor's body runs, in this order. skin and
    // sink come before slider because the slider keeps using them.
    SliderSkin skin{10};
    SliderSink sink;
    RecordingParent parent;
    CVXQTSliderCtrl* slider = new CVXQTSliderCtrl(&sink);
};

// Presses the handle's left part, moves through xs with the button held and lets go at the last.
void DragThrough(CVXQTSliderCtrl* slider, std::initializer_list<int> xs)
{
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(15, 10));
    for (int x : xs) {
        // Built by hand so that it looks like a real drag: no button changed with this event, but
        // the left one is held.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), slider->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    // Letting go at the last x keeps the release from adding a value of its own. xs must not be
    // empty, as its last element is read.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(*(xs.end() - 1), 10));
}

} // namespace

class ValueTests : public QObject
{
    Q_OBJECT

private slots:
    void sliderValueAtX_data();
    void sliderValueAtX();
    void sliderDragReportsByMode_data();
    void sliderDragReportsByMode();
    void sliderClickAndDragEmitValueChanged_data();
    void sliderClickAndDragEmitValueChanged();
    void sliderTipPercentCountsFromMinimum_data();
    void sliderTipPercentCountsFromMinimum();
    void sliderKeysAndRightButtonChangeNothing();
    void progressStepsDoNothing();
    void menuReportsActionId();
    void timerCallsBackWithUserValue();
};

// The value is minimum + (x - handle / 2) * range / (width - handle), held within the range. For x
// = 55 in 20 .. 40: 20 + 50 * 20 / 100 = 30. x = 4 would fall below the minimum and gives 0, x =
// 110 would pass the maximum and gives 100. With no travel, or an empty range, the result is the
// minimum.
void ValueTests::sliderValueAtX_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("far left") << 110 << 10 << 0 << 100 << 0 << 0;
    QTest::newRow("inside the left half of the handle") << 110 << 10 << 0 << 100 << 4 << 0;
    QTest::newRow("middle") << 110 << 10 << 0 << 100 << 55 << 50;
    QTest::newRow("far right") << 110 << 10 << 0 << 100 << 110 << 100;
    QTest::newRow("offset range") << 110 << 10 << 20 << 40 << 55 << 30;
    QTest::newRow("handle as wide as the groove") << 40 << 40 << 0 << 100 << 30 << 0;
    QTest::newRow("empty range") << 110 << 10 << 50 << 50 << 80 << 50;
}

void ValueTests::sliderValueAtX()
{
    QFETCH(int, width);
    QFETCH(int, handle);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, x);
    QFETCH(int, value);
    SliderSkin skin(handle);
    CVXQTSliderCtrl slider(nullptr);
    slider.SetSkin(skin.Style());
    slider.Create(0, RECT{0, 0, width, 20}, nullptr, 1, SLIDER_RESPONSE_CHANGING);
    slider.SetRange(minimum, maximum, 0);
    QCOMPARE(slider.ValueAtX(x), value);
    QPoint centre;
    slider.GetHandlePos(centre, maximum); // must not divide by zero either
    QVERIFY(centre.x() >= 0);
}

// The drag presses at 15 and moves to 35 and 65, which is 10, 30 and 60 after taking off half a
// handle. Mode 0 reports each of them, mode 1 only the last.
void ValueTests::sliderDragReportsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<int>>("reports");
    QTest::newRow("while moving") << 0 << std::vector<int>{10, 30, 60};
    QTest::newRow("on release") << 1 << std::vector<int>{60};
}

void ValueTests::sliderDragReportsByMode()
{
    QFETCH(int, mode);
    QFETCH(std::vector<int>, reports);
    SliderFixture f{SLIDER_RESPONSE_MODE(mode)};
    auto* slider = f.slider;
    slider->SetTooltipEnable(0, 0);
    QVERIFY(ShowActive(&f.parent));
    DragThrough(slider, {35, 65});
    QCOMPARE(f.sink.values, reports);
    // A position set by the program is not reported to the sink, in either mode.
    slider->SetPos(5);
    QCOMPARE(f.sink.values, reports);
}

void ValueTests::sliderClickAndDragEmitValueChanged_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("report while moving") << 0;
    QTest::newRow("report on release") << 1;
}

// Whatever the sink hears, Qt hears every change a click or drag makes, once.
void ValueTests::sliderClickAndDragEmitValueChanged()
{
    QFETCH(int, mode);
    SliderFixture f{SLIDER_RESPONSE_MODE(mode)};
    auto* slider = f.slider;
    slider->SetTooltipEnable(0, 0);
    QVERIFY(ShowActive(&f.parent));
    QSignalSpy changed(slider, &QSlider::valueChanged);
    const auto values = [&changed] {
        std::vector<int> v;
        for (const QList<QVariant>& args : changed)
            v.push_back(args.at(0).toInt());
        return v;
    };

    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(45, 10));
    QCOMPARE(values(), std::vector<int>{40});
    // A second click on the same place leaves the value at 40, so no further signal may come.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(45, 10));
    QCOMPARE(values(), std::vector<int>{40});

    changed.clear();
    // The repeated 35 must not add a second 30. The press itself already moves the value from 40
    // to 10.
    DragThrough(slider, {35, 35, 65});
    QCOMPARE(values(), (std::vector<int>{10, 30, 60}));
    QCOMPARE(slider->GetPos(), 60);
}

// The percentage is (value - minimum) / (maximum - minimum): 100 in 50 .. 150 is 50 / 100, so 50%.
// An empty range cannot be divided by and shows 100%.
void ValueTests::sliderTipPercentCountsFromMinimum_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("tip");
    QTest::newRow("0-100 at 33") << 0 << 100 << 33 << "33%";
    QTest::newRow("50-150 at 100") << 50 << 150 << 100 << "50%";
    QTest::newRow("empty range") << 7 << 7 << 7 << "100%";
}

void ValueTests::sliderTipPercentCountsFromMinimum()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, tip);
    CVXQTSliderCtrl slider(nullptr);
    // The range comes first, because a QSlider limits its value to the range in force.
    slider.SetRange(minimum, maximum, 0);
    slider.SetPos(value);
    QCOMPARE(slider.DragTipText(), tip);
    // With the second argument 1 the tip shows the plain value instead of a percentage.
    slider.SetTooltipEnable(1, 1);
    QCOMPARE(slider.DragTipText(), QString::number(value));
}

void ValueTests::sliderKeysAndRightButtonChangeNothing()
{
    SliderFixture f{SLIDER_RESPONSE_CHANGING};
    auto* slider = f.slider;
    slider->SetPos(40);
    QVERIFY(ShowActive(&f.parent));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Left);
    // With the left button this place would give 95, so an unchanged 40 shows that the right
    // button is ignored.
    QTest::mouseClick(slider, Qt::RightButton, {}, QPoint(100, 10));
    QCOMPARE(slider->GetPos(), 40);
    // Covers the SetPos call above as well, which must not be reported either.
    QVERIFY(f.sink.values.empty());
}

void ValueTests::progressStepsDoNothing()
{
    CVXQTProgressCtrl bar(nullptr);
    bar.SetRange(0, 100);
    bar.SetPos(30);
    // Both step calls answer 0 and leave the position at 30; only SetPos moves the bar.
    QCOMPARE(bar.SetStep(10), 0);
    QCOMPARE(bar.StepIt(), 0);
    QCOMPARE(bar.GetPos(), 30);
    ImageProgressCtrlStyle style;
    style.strChunkImage = L"c.png";
    QCOMPARE(bar.SetSkin(&style), 1);
    QVERIFY(bar.styleSheet().contains(QStringLiteral("background-image: url(") + GetVXSkinPath() + ");"));
}

void ValueTests::menuReportsActionId()
{
    struct MenuSink : IVXMenuEvent {
        std::vector<int> ids;
        void Menu_OnAction(int id) override { ids.push_back(id); }
    } sink;
    CVXQTMenu menu(&sink);
    QAction* help = static_cast<QAction*>(menu.AddAction(L"Help", 1093));
    menu.AddSeparator();
    // Popup has to return while the menu is still open, or the click below would never be sent.
    menu.Popup(100, 100);
    // The click position comes from the laid-out menu, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QPoint p = menu.actionGeometry(help).center();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, p);
    QCOMPARE(sink.ids, std::vector<int>{1093});
}

void ValueTests::timerCallsBackWithUserValue()
{
    // Static, because the callback is a lambda without captures and could not reach a local
    // variable. It is cleared at the start so that an earlier run leaves nothing behind.
    static std::vector<intptr_t> seen;
    seen.clear();
    CVXTimer timer;
    const int id = timer.SetTimer(5, [](int, intptr_t user) {
        seen.push_back(user);
        return 0;
    }, 42);
    QVERIFY(id != 0);
    // Keeps the event loop running while it waits, without which the timer could not fire. Two
    // calls show that the timer repeats.
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 2, 2000);
    timer.KillTimer();
    QCOMPARE(timer.TimerId(), 0);
    QCOMPARE(seen.front(), intptr_t(42));
    // Stopping a timer that is already stopped has to be harmless.
    timer.KillTimer();
}

KW_QTEST(ValueTests);

#include "tst_ValueTests.moc"
