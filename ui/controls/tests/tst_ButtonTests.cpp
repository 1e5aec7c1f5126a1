// Image button, check box and radio box driven by real mouse events.
#include "TestSupport.h"

#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTCheckBox.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "tests/main/QtTestRegistry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Puts all three callbacks into one list, so a test can check their order as well as their number.
// The click entry carries the id, which shows that the id given to Create comes back.
struct ButtonSink : IVXButtonEvent {
    std::vector<std::string> calls;
    void BTN_OnLButtonDown(int, UINT, POINT) override { calls.push_back("down"); }
    void BTN_OnLButtonUp(int, UINT, POINT) override { calls.push_back("up"); }
    void BTN_OnClicked(int id) override { calls.push_back("clicked " + std::to_string(id)); }
};

struct CheckSink : IVXCheckBoxEvent {
    std::vector<int> states;
    void Check_OnCheckStateChanged(int state, int, POINT) override { states.push_back(state); }
};

// Keeps state and id together in click order, so one sink can serve several radio boxes and still
// tell them apart.
struct RadioSink : IVXRadioBoxEvent {
    std::vector<std::pair<int, int>> clicks; // state, id
    void RADIO_OnClicked(int checked, int id, POINT) override { clicks.emplace_back(checked, id); }
};

} // namespace

// The controls report in two ways: by calling the sink passed to the constructor and by sending a
// command to the parent, which RecordingParent stores. Where a test uses both, the sink is
// declared before the parent, so it is destroyed later and stays valid while the parent deletes
// its child controls.
class ButtonTests : public QObject
{
    Q_OBJECT

private slots:
    void buttonReportsClickThenCommand();
    void buttonStatesFollowTheMouse();
    void buttonWithoutParentOnlyCallsItsSink();
    void buttonTextCopyIsCutAndTerminated();
    void checkBoxTogglesAndReportsEachClick();
    void checkBoxStretchKeepsCorners();
    void radioBoxesAreIndependent();
    void radioReleaseOutsideKeepsState();
    void radioDoubleClickTogglesTwice();
};

void ButtonTests::buttonReportsClickThenCommand()
{
    TestSkin skin;
    ButtonSink sink;
    RecordingParent parent;
    CVXQTButton* button = new CVXQTButton(&sink);
    button->Create(L"OK", 0x10000000, RECT{10, 10, 90, 40}, &parent, 1201);
    ImageButtonStyle style = TestSkin::Button();
    QCOMPARE(button->SetSkin(&style), 1);
    QCOMPARE(button->SetSkin(nullptr), 0);
    QVERIFY(ShowActive(&parent));

    QTest::mouseClick(button, Qt::LeftButton);
    const std::vector<std::string> expected = {"down", "up", "clicked 1201"};
    QCOMPARE(sink.calls, expected);
    QCOMPARE(parent.CountCommands(1201), 1);
    QCOMPARE(button->BtnState(), 4);

    // The left click has already put "down" in the list, so it must be emptied before the search
    // below can say anything about the right button.
    sink.calls.clear();
    QTest::mouseClick(button, Qt::RightButton);
    QVERIFY(std::find(sink.calls.begin(), sink.calls.end(), "down") == sink.calls.end());
}

// Follows the state number through one click: 2 at rest, 1 while pressed, 4 after a release over
// the button, and 2 again once the pointer leaves.
void ButtonTests::buttonStatesFollowTheMouse()
{
    RecordingParent parent;
    CVXQTButton* button = new CVXQTButton(nullptr);
    button->Create(L"", 0x10000000, RECT{0, 0, 50, 20}, &parent, 1);
    QCOMPARE(button->BtnState(), 2);
    QVERIFY(ShowActive(&parent));
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(button->BtnState(), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(button->BtnState(), 4);
    // Sent by hand because nothing in the test moves the pointer off the button.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->BtnState(), 2);
    // A state set directly is kept as given, whatever the mouse events did before.
    button->SetBtnState(0);
    QCOMPARE(button->BtnState(), 0);
}

// With no parent there is nobody to send a command to, so the click has to get through on the sink
// alone. Only the last entry is compared, as click() also triggers the press and release signals.
void ButtonTests::buttonWithoutParentOnlyCallsItsSink()
{
    ButtonSink sink;
    CVXQTButton button(&sink);
    button.Create(L"x", 0, RECT{0, 0, 40, 20}, nullptr, 7);
    button.click();
    QCOMPARE(sink.calls.back(), std::string("clicked 7"));
}

void ButtonTests::buttonTextCopyIsCutAndTerminated()
{
    CVXQTButton button(nullptr);
    button.SetWindowTextW(L"Refresh");
    // Filled without a zero, so the terminator that ends the string below must come from the copy.
    // The size of 4 includes it: of the 7 characters in "Refresh" 3 fit, and the return value is
    // that copied count, not the full length.
    wchar_t buf[4] = {L'x', L'x', L'x', L'x'};
    QCOMPARE(button.GetWindowTextW(buf, 4), 3);
    QCOMPARE(std::wstring(buf), std::wstring(L"Ref"));
}

void ButtonTests::checkBoxTogglesAndReportsEachClick()
{
    TestSkin skin;
    CheckSink sink;
    RecordingParent parent;
    auto* box = new CVXQTCheckBox(&sink);
    box->Create("Remember", 0, RECT{10, 10, 110, 30}, &parent, 1300);
    ImageCheckBox style;
    // Assigns only the ImageRadioBox part of the style; whatever ImageCheckBox adds keeps its
    // initial value.
    static_cast<ImageRadioBox&>(style) = TestSkin::Check();
    QCOMPARE(box->SetSkin(&style), 1);
    box->ShowWindow(1);
    QVERIFY(ShowActive(&parent));

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sink.states, (std::vector<int>{1, 0}));
    QCOMPARE(parent.CountCommands(1300), 2);
    // Starts at a value that neither click reports, so reading 0 afterwards proves that GetCheck
    // wrote through the pointer.
    int state = -1;
    QCOMPARE(box->GetCheck(&state), 0);
    QCOMPARE(state, 0);
}

void ButtonTests::checkBoxStretchKeepsCorners()
{
    TestSkin skin;
    CVXQTCheckBox box(nullptr);
    ImageCheckBox style;
    static_cast<ImageRadioBox&>(style) = TestSkin::Check();
    box.SetSkin(&style);
    // Taken before any resize, as the reference for the stretched image. If the whole image were
    // scaled, corner pixels could blend with their neighbours and differ from it.
    const QColor corner = box.Image(0).toImage().pixelColor(0, 0);

    box.resize(60, 16);
    box.show(); // delivers the pending resize
    QCOMPARE(box.Image(0).size(), QSize(60, 16));
    QCOMPARE(box.Image(0).toImage().pixelColor(0, 0), corner);
    QCOMPARE(box.Image(0).toImage().pixelColor(59, 0), corner);

    // The box is visible by now, so Qt delivers this resize at once and no second show() is
    // needed. At this small size only the image's dimensions are checked.
    box.resize(8, 8);
    QCOMPARE(box.Image(0).size(), QSize(8, 8));
}

// Both boxes share a parent and both end up checked: checking one must not clear the other, as
// Qt's own auto-exclusive radio buttons would.
void ButtonTests::radioBoxesAreIndependent()
{
    RadioSink sink;
    RecordingParent parent;
    auto* a = new CVXQTRadioBox(&sink);
    auto* b = new CVXQTRadioBox(&sink);
    a->Create(L"A", 0x10000000, RECT{0, 0, 80, 20}, &parent, 1);
    b->Create(L"B", 0x10000000, RECT{0, 30, 80, 50}, &parent, 2);
    QVERIFY(ShowActive(&parent));
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(a->GetCheck(), 1);
    QCOMPARE(b->GetCheck(), 1);
    QCOMPARE(sink.clicks, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
    QCOMPARE(parent.CountCommands(1), 1);
    QCOMPARE(parent.CountCommands(2), 1);
}

void ButtonTests::radioReleaseOutsideKeepsState()
{
    RadioSink sink;
    RecordingParent parent;
    auto* a = new CVXQTRadioBox(&sink);
    a->Create(L"A", 0x10000000, RECT{0, 0, 80, 20}, &parent, 1);
    QVERIFY(ShowActive(&parent));
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    // The box is 80 wide, so x = 200 lies outside it. The press alone must neither change the
    // state nor report a click.
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(a->GetCheck(), 0);
    QVERIFY(sink.clicks.empty());
}

void ButtonTests::radioDoubleClickTogglesTwice()
{
    RadioSink sink;
    RecordingParent parent;
    auto* a = new CVXQTRadioBox(&sink);
    a->Create(L"A", 0x10000000, RECT{0, 0, 80, 20}, &parent, 1);
    QVERIFY(ShowActive(&parent));
    // The second press of a double click arrives as a double-click event.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), a->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a, &dbl);
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
    // The state goes 0, 1, 0, and a final 0 would also fit a box that ignored both presses; the
    // count of two reports rules that out.
    QCOMPARE(sink.clicks.size(), size_t(2));
    QCOMPARE(a->GetCheck(), 0);
}

KW_QTEST(ButtonTests);

#include "tst_ButtonTests.moc"
