// Date-time and IP address controls edited field by field with the keyboard.
#include "TestSupport.h"

#include "ui/controls/CVXQTDateTimeCtrl.h"
#include "ui/controls/CVXQTIPAddressCtrl.h"
#include "ui/controls/IPFieldItem.h"
#include "tests/main/QtTestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Receives the time by value, so each entry is a snapshot that later changes to the control don't
// alter.
struct TimeSink : IVXDateTimeCtrlEvent {
    std::vector<_VX_SYSTEMTIME> changes;
    void DTN_DateTimeChange(UINT, _VX_SYSTEMTIME t) override { changes.push_back(t); }
};

// A control 130 wide and 24 high with empty octets. Octets are indexed from 0 here, while the
// remarks in the tests count them from 1.
struct IPFixture {
    RecordingParent parent;
    CVXQTIPAddressCtrl* ip = new CVXQTIPAddressCtrl(nullptr);
    IPFixture() { ip->Create(0x10000000, RECT{20, 20, 150, 44}, &parent, 3000); }
    QString Text(int i) const { return ip->Octet(i)->text(); }
    // Gives null when the focus is on something other than an octet, so a comparison with an
    // expected octet fails instead of crashing.
    IPFieldItem* Focused() const { return qobject_cast<IPFieldItem*>(QApplication::focusWidget()); }
};

// The control as the search dialogs build it: 200 pixels wide, so each octet is 46 wide and
// octet i is centred at 25 + 50 i, with the dots at 48, 98 and 148.
struct TypedAddressFixture {
    RecordingParent parent;
    // Created before the address control, because Qt's default tab order follows the order of
    // creation: Tab from here enters the address control and Backtab from octet 0 returns here.
    QLineEdit* before = new QLineEdit(&parent); // the control that precedes it in the tab order
    CVXQTIPAddressCtrl* ip = new CVXQTIPAddressCtrl(nullptr);
    TypedAddressFixture() { ip->Create(0x50000000, RECT{20, 20, 220, 45}, &parent, 3001); }
    // Empty octets stay visible as nothing between the dots: with just the second one filled with
    // 99 the result is ".99..", which a numeric address could not express.
    QString Address() const
    {
        QStringList octets;
        for (int i = 0; i < 4; ++i)
            octets << ip->Octet(i)->text();
        return octets.join(QLatin1Char('.'));
    }
    // Clicks what lies at x in the frame, as a person's click would: an octet, a dot or the frame.
    void ClickAt(int x)
    {
        const QPoint p(x, ip->height() / 2);
        // childAt gives null where no child lies, such as on the frame's edge, and the click then
        // goes to the control itself. The position is translated into the target's own
        // coordinates, as mouseClick expects.
        QWidget* target = ip->childAt(p);
        if (!target)
            target = ip;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(ip, p));
    }
    // Types into whatever has the focus; '<' stands for Backspace.
    static void Type(const QString& keys)
    {
        for (QChar c : keys) {
            // Looked up again for each key, because a key can move the focus: in "1.2" the dot
            // goes to octet 0 and the 2 to octet 1.
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            if (c == QLatin1Char('<'))
                QTest::keyClick(w, Qt::Key_Backspace);
            else
                QTest::keyClick(w, c.toLatin1());
        }
    }
};

ULONG DottedToNumber(const QString& dotted)
{
    ULONG value = 0;
    for (const QString& part : dotted.split(QLatin1Char('.')))
        value = (value << 8) | ULONG(part.toUInt());
    return value;
}

// Leaves the date fields at zero; Date below does the reverse with the time fields.
_VX_SYSTEMTIME Time(WORD h, WORD m, WORD s)
{
    _VX_SYSTEMTIME t{};
    t.wHour = h;
    t.wMinute = m;
    t.wSecond = s;
    return t;
}

_VX_SYSTEMTIME Date(WORD y, WORD mo, WORD d)
{
    _VX_SYSTEMTIME t{};
    t.wYear = y;
    t.wMonth = mo;
    t.wDay = d;
    return t;
}

} // namespace

// The date-time tests set values through the control's own interface. The address tests use one of
// two fixtures: IPFixture, a narrow control whose octets are reached directly, and
// TypedAddressFixture, a wider one that is clicked by position and typed into as a person would.
class FieldTests : public QObject
{
    Q_OBJECT

private slots:
    void displayFormats_data();
    void displayFormats();
    void setTimeReportsOnce();
    void dateRangeKeepsDateInside();
    void timeFieldsEditedByKeyboard();
    void octetTyping_data();
    void octetTyping();
    void octetNavigationKeys();
    void addressTypedByAPerson_data();
    void addressTypedByAPerson();
    void backtabLeavesTheControl();
    void secondClickPlacesTheCaret();
    void firstClickIntoTheOctetFocusedOnShowing();
    void addressAsNumberAndBytes();
    void layoutOfOctets();
    void frameDrawnFromStateImage();
};

void FieldTests::displayFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("display");
    QTest::newRow("date") << 0 << "yyyy-MM-dd";
    QTest::newRow("time with seconds") << 1 << "hh:mm:ss";
    QTest::newRow("time") << 2 << "hh:mm";
}

void FieldTests::displayFormats()
{
    QFETCH(int, format);
    QFETCH(QString, display);
    CVXQTDateTimeCtrl ctrl(nullptr, format);
    QCOMPARE(ctrl.displayFormat(), display);
    // Qt refuses an empty format: any other value keeps Qt's own, never one of the three.
    CVXQTDateTimeCtrl other(nullptr, 7);
    // Runs once in each of the three rows, so together the rows show that format 7 ends up as none
    // of the three known formats.
    QVERIFY(other.displayFormat() != display);
}

void FieldTests::setTimeReportsOnce()
{
    TimeSink sink;
    CVXQTDateTimeCtrl ctrl(&sink, 1);
    _VX_SYSTEMTIME t = Time(10, 20, 30);
    ctrl.SetTime(&t);
    // The same time again changes nothing, so it must not be reported a second time.
    ctrl.SetTime(&t);
    QCOMPARE(sink.changes.size(), size_t(1));
    QCOMPARE(sink.changes[0].wHour, WORD(10));
    QCOMPARE(sink.changes[0].wMinute, WORD(20));
    QCOMPARE(sink.changes[0].wSecond, WORD(30));
    // The format has no such parts, so day of week and milliseconds arrive as zero.
    QCOMPARE(sink.changes[0].wDayOfWeek, WORD(0));
    QCOMPARE(sink.changes[0].wMilliseconds, WORD(0));
}

void FieldTests::dateRangeKeepsDateInside()
{
    CVXQTDateTimeCtrl ctrl(nullptr, 0);
    _VX_SYSTEMTIME lo = Date(2000, 1, 1);
    _VX_SYSTEMTIME hi = Date(2037, 12, 31);
    _VX_SYSTEMTIME* plo = &lo;
    _VX_SYSTEMTIME* phi = &hi;
    ctrl.SetDateRange(plo, phi);
    // Lies before the lower limit. The check below accepts any year within the range, so it holds
    // whether the control moves the date to the limit or keeps its old one.
    _VX_SYSTEMTIME early = Date(1999, 5, 5);
    ctrl.SetDate(&early);
    _VX_SYSTEMTIME got{};
    // A marker: GetDate fills in the date but must leave the day of week alone, so the 5 has to
    // survive the call.
    got.wDayOfWeek = 5;
    ctrl.GetDate(&got);
    QVERIFY(got.wYear >= 2000 && got.wYear <= 2037);
    QCOMPARE(got.wDayOfWeek, WORD(5));
}

void FieldTests::timeFieldsEditedByKeyboard()
{
    TimeSink sink;
    RecordingParent parent;
    auto* ctrl = new CVXQTDateTimeCtrl(&sink, 1);
    ctrl->Create(0x10000000, RECT{0, 0, 120, 24}, &parent, 12);
    ctrl->ShowWindow(1);
    _VX_SYSTEMTIME t = Time(8, 5, 0);
    ctrl->SetTime(&t);
    QVERIFY(ShowActive(&parent));
    ctrl->setFocus();
    // Typing and the arrow keys act on the current section, so the test has to begin in a known
    // one.
    ctrl->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(ctrl, QStringLiteral("14")); // a full hour moves on to the minutes
    QCOMPARE(ctrl->currentSection(), QDateTimeEdit::MinuteSection);
    // Takes the minutes from 5 to 6. It acts on the minutes only because the full hour moved the
    // section on, so the final 14:06 proves both steps.
    QTest::keyClick(ctrl, Qt::Key_Up);
    _VX_SYSTEMTIME got{};
    ctrl->GetTime(&got);
    QCOMPARE(got.wHour, WORD(14));
    QCOMPARE(got.wMinute, WORD(6));
    QCOMPARE(sink.changes.back().wMinute, WORD(6));
}

void FieldTests::octetTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("focusedOctet");
    // An octet is full after three digits and passes the focus on by itself; with fewer digits a
    // dot is needed.
    QTest::newRow("three digits move on") << "192" << "192" << 1;
    QTest::newRow("dot moves on") << "1." << "1" << 1;
    QTest::newRow("dot in an empty octet stays") << "." << "" << 0;
    // The last digit would make 256, more than an octet can hold, so it is dropped. The octet
    // keeps "25" and, not being full, also keeps the focus.
    QTest::newRow("256 is refused") << "256" << "25" << 0;
    QTest::newRow("255 is accepted") << "255" << "255" << 1;
    // After a 0 no further digit is taken, so "01" stays "0".
    QTest::newRow("leading zero") << "01" << "0" << 0;
}

void FieldTests::octetTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    QFETCH(int, focusedOctet);
    IPFixture f;
    QVERIFY(ShowActive(&f.parent));
    f.ip->Octet(0)->setFocus();
    for (QChar c : typed)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QCOMPARE(f.Text(0), first);
    QCOMPARE(f.Focused(), f.ip->Octet(focusedOctet));
}

void FieldTests::octetNavigationKeys()
{
    IPFixture f;
    QVERIFY(ShowActive(&f.parent));
    f.ip->Octet(0)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
    QTest::keyClick(QApplication::focusWidget(), '.');
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), '.');
    QCOMPARE(f.Focused(), f.ip->Octet(2));
    QTest::keyClick(f.Focused(), Qt::Key_Backspace); // empty octet 3: back to octet 2
    // The Backspace that crosses into the previous octet erases nothing there: its "1" is still
    // present and the caret stands behind it.
    QCOMPARE(f.Focused(), f.ip->Octet(1));
    QCOMPARE(f.Focused()->cursorPosition(), 1);
    QTest::keyClick(f.Focused(), Qt::Key_Right); // at the end: on to octet 3
    QCOMPARE(f.Focused(), f.ip->Octet(2));
    QTest::keyClick(f.Focused(), Qt::Key_Left); // at position 0: back to octet 2
    QCOMPARE(f.Focused(), f.ip->Octet(1));
    // This octet holds a single digit, so at most one of the two presses can be used up inside it
    // and the other must cross into octet 0.
    QTest::keyClick(f.Focused(), Qt::Key_Left);
    QTest::keyClick(f.Focused(), Qt::Key_Left);
    QCOMPARE(f.Focused(), f.ip->Octet(0));
    QCOMPARE(f.Text(0), QStringLiteral("10"));
    QCOMPARE(f.Text(1), QStringLiteral("1"));
}

void FieldTests::addressTypedByAPerson_data()
{
    QTest::addColumn<QString>("shown");       // the address set before typing, empty for none
    QTest::addColumn<bool>("enabledLater");   // disabled when shown, enabled just before the click
    QTest::addColumn<int>("clickX");          // where the click lands in the frame; -1: Tab into it
    QTest::addColumn<QString>("typed");       // '<' is Backspace
    QTest::addColumn<QString>("address");
    QTest::newRow("empty control") << "" << false << 25 << "10.0.0.1" << "10.0.0.1";
    // With octets centred at 25 + 50 i, x = 75 is the second octet. Two Backspaces remove 41 and
    // leave it empty but focused, so 99 lands in the same place.
    QTest::newRow("octet erased and typed again") << "" << false << 75 << "41<<99" << ".99..";
    // 192 fills its octet and moves on before the dot arrives. The dot then meets an empty octet
    // and is ignored; if it moved on again, 168 would land one octet too far.
    QTest::newRow("mistyped last digit corrected") << "" << false << 25 << "192.168.1.5<6" << "192.168.1.6";
    // The second dot leads to the empty third octet. The first Backspace only goes back, the
    // second erases the 1, and the 2 takes its place.
    QTest::newRow("backspace back into the previous octet") << "" << false << 25 << "10.1.<<2" << "10.2..";
    // One Backspace more than there are digits: in the first octet there is nowhere to go back to,
    // so the third one does nothing. The shown 0 must be gone as well, or it would stand beside
    // the typed digits. The next row repeats this from the other side of the digit.
    QTest::newRow("click left of a shown 0") << "0.0.0.0" << false << 10 << "41<<<99" << "99.0.0.0";
    QTest::newRow("click right of a shown 0") << "0.0.0.0" << false << 40 << "41<<<99" << "99.0.0.0";
    QTest::newRow("start address after enabling") << "0.0.0.0" << true << 10 << "10.0.0.1" << "10.0.0.1";
    QTest::newRow("end address after enabling") << "0.0.0.0" << true << 40 << "10.0.0.90" << "10.0.0.90";
    QTest::newRow("three-digit octets replace shown ones") << "10.0.0.1" << true << 25 << "192.168.1.254" << "192.168.1.254";
    QTest::newRow("click on the first dot") << "0.0.0.0" << true << 50 << "10.0.0.1" << "10.0.0.1";
    // The dot at 148 lies between the third and fourth octets. A click on it starts in the octet
    // to its left, so 7 becomes the third part and the dot key leads on to the fourth.
    QTest::newRow("click on the last dot") << "0.0.0.0" << false << 150 << "7.8" << "0.0.7.8";
    // The last octet covers 152 to 197, so 198 hits the frame itself, and the click still has to
    // reach that octet.
    QTest::newRow("click on the frame's right edge") << "0.0.0.0" << false << 198 << "7" << "0.0.0.7";
    QTest::newRow("tab into the frame") << "0.0.0.0" << true << -1 << "10.0.0.1" << "10.0.0.1";
    // After the click octet 0 is selected as a whole, as if nothing had been typed yet. The dot is
    // ignored there and the 9 replaces the 1. This also lets a dot typed after a full octet such
    // as 192 pass without skipping the next shown one.
    QTest::newRow("dot over a selected octet stays") << "1.2.3.4" << false << 25 << ".9" << "9.2.3.4";
}

// A person clicks into the control (or tabs into it) and types; the octets must end up holding
// what was typed, whatever the control showed before and however the caret landed.
void FieldTests::addressTypedByAPerson()
{
    QFETCH(QString, shown);
    QFETCH(bool, enabledLater);
    QFETCH(int, clickX);
    QFETCH(QString, typed);
    QFETCH(QString, address);
    TypedAddressFixture f;
    if (!shown.isEmpty())
        f.ip->SetAddress(ULONG(DottedToNumber(shown)));
    // Disabled before the window shows, so the control cannot receive the initial focus and is
    // enabled with its octets untouched.
    if (enabledLater)
        f.ip->EnableWindow(0);
    QVERIFY(ShowActive(&f.parent));
    // Puts the focus outside the address control, so that the click or the Tab is what brings it
    // in.
    f.before->setFocus();
    if (enabledLater)
        f.ip->EnableWindow(1);
    if (clickX < 0)
        QTest::keyClick(f.before, Qt::Key_Tab);
    else
        f.ClickAt(clickX);
    f.Type(typed);
    QCOMPARE(f.Address(), address);
}

void FieldTests::backtabLeavesTheControl()
{
    TypedAddressFixture f;
    QVERIFY(ShowActive(&f.parent));
    f.ip->Octet(0)->setFocus();
    QTest::keyClick(f.ip->Octet(0), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.before);
}

void FieldTests::secondClickPlacesTheCaret()
{
    TypedAddressFixture f;
    f.ip->SetAddress(12, 0, 0, 0);
    QVERIFY(ShowActive(&f.parent));
    f.before->setFocus();
    f.ClickAt(25);
    QCOMPARE(f.ip->Octet(0)->selectedText(), QStringLiteral("12"));
    // Octet 0 covers 2 to 47, so 46 is still inside it. This second click has to drop the
    // selection and put the caret behind the 2: Backspace then leaves 1, and 5 makes 15. With the
    // selection still in place the result would be 5.
    f.ClickAt(46); // behind the digits, in the octet that has the focus
    QVERIFY(!f.ip->Octet(0)->hasSelectedText());
    f.Type(QStringLiteral("<5"));
    QCOMPARE(f.Address(), QStringLiteral("15.0.0.0"));
}

// Create leaves octet 1 with the focus, which it gets when the window shows: the person's first
// click into it still selects what it holds; once typed into, a click places the caret.
void FieldTests::firstClickIntoTheOctetFocusedOnShowing()
{
    TypedAddressFixture f;
    f.ip->SetAddress(0, 0, 0, 0);
    QVERIFY(ShowActive(&f.parent));
    // Checks the starting point: no setFocus was called, so the focus comes from showing the
    // window and not from the user.
    QCOMPARE(QApplication::focusWidget(), f.ip->Octet(0));
    f.ClickAt(40);
    // Works only if the click selected the shown 0. With the caret merely behind it, both digits
    // would be refused as following a leading zero.
    f.Type(QStringLiteral("10"));
    QCOMPARE(f.Address(), QStringLiteral("10.0.0.0"));
    f.ClickAt(46);
    // Now the octet has been typed into, so the click at 46 only places the caret: 10 becomes 1
    // and then 12.
    f.Type(QStringLiteral("<2"));
    QCOMPARE(f.Address(), QStringLiteral("12.0.0.0"));
}

void FieldTests::addressAsNumberAndBytes()
{
    IPFixture f;
    // The first octet is the highest byte: C0, A8, 01 and 64 in hexadecimal are 192, 168, 1 and
    // 100.
    f.ip->SetAddress(ULONG(0xC0A80164));
    QCOMPARE(f.Text(0) + "." + f.Text(1) + "." + f.Text(2) + "." + f.Text(3), QStringLiteral("192.168.1.100"));
    ULONG value = 0;
    QCOMPARE(f.ip->GetAddress(value), 0);
    QCOMPARE(value, ULONG(0xC0A80164));

    f.ip->ClearAddress();
    uchar b[4] = {9, 9, 9, 9};
    // This form returns how many octets are blank, here all four, and does not write the bytes of
    // blank octets. A caller must therefore check the result before using them.
    QCOMPARE(f.ip->GetAddress(b[0], b[1], b[2], b[3]), 4);
    QCOMPARE(int(b[2]), 9);
    f.ip->SetAddress(10, 0, 0, 1);
    f.ip->Octet(3)->clear();
    // One blank octet among filled ones: b[0] is written with 10, while b[3] keeps the 9 it
    // started with.
    QCOMPARE(f.ip->GetAddress(b[0], b[1], b[2], b[3]), 1);
    QCOMPARE(int(b[0]), 10);
    QCOMPARE(int(b[3]), 9);
}

void FieldTests::layoutOfOctets()
{
    IPFixture f; // 130 wide
    // The parts add up to the full width: 2 on the left, four octets of 29 and three gaps of 4
    // make 130. The octets therefore start 33 apart, and each dot starts where an octet ends,
    // first at 2 + 29 = 31.
    const int lefts[] = {2, 35, 68, 101};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.ip->Octet(i)->x(), lefts[i]);
        QCOMPARE(f.ip->Octet(i)->width(), 29);
    }
    const int dots[] = {31, 64, 97};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.ip->Dot(i)->x(), dots[i]);
    // Disabling has to reach the octets as well as the frame, whose style sheet switches to the
    // image for the disabled state.
    f.ip->EnableWindow(0);
    QVERIFY(!f.ip->Octet(0)->isEnabled());
    QVERIFY(f.ip->styleSheet().contains(QStringLiteral("bg_ipedit_dis.png")));
    f.ip->EnableWindow(1);
    QVERIFY(f.ip->Octet(0)->isEnabled());
}

// The frame's edges show the state's skin frame; between the octets (behind the dots) only its
// inside shows.
void FieldTests::frameDrawnFromStateImage()
{
    // Comes before the fixture, so the generated images are already in the skin folder when the
    // control is created.
    TestSkin skin;
    IPFixture f; // 130 x 24
    QVERIFY(ShowActive(&f.parent));
    for (bool enabled : {true, false}) {
        f.ip->EnableWindow(enabled ? 1 : 0);
        // grab() renders the control together with its octets and dots, so the pixels are what a
        // user would see.
        const QImage image = f.ip->grab().toImage();
        const QColor frame = TestSkin::FieldFrame(enabled), fill = TestSkin::FieldFill(enabled);
        QCOMPARE(image.pixelColor(0, 12), frame);
        QCOMPARE(image.pixelColor(65, 0), frame);
        QCOMPARE(image.pixelColor(65, 23), frame);
        QCOMPARE(image.pixelColor(1, 12), fill);
        // The column runs through the first dot, which has to let the background show. A frame
        // colour here would mean that the dot draws the skin image a second time.
        for (int y = 1; y < 8; ++y) // above the dot's glyph
            QCOMPARE(image.pixelColor(f.ip->Dot(0)->x() + 2, y), fill);
    }
}

KW_QTEST(FieldTests);

#include "tst_FieldTests.moc"
