// Edit, combo box and list box: reports, validators and text reads into caller buffers.
#include "TestSupport.h"

#include "ui/controls/CVXQTComboBox.h"
#include "ui/controls/CVXQTEditCtrl.h"
#include "ui/controls/CVXQTListBox.h"
#include "tests/main/QtTestRegistry.h"

#include <functional>

#include <QTest>

namespace {

// Stores a copy of each text, so the records stay valid whatever happens to the passed pointer
// after the call. Changes and finished entries are kept apart because one entry normally causes
// many changes.
struct EditSink : IVXEditCtrlEvent {
    std::vector<std::wstring> changes;
    std::vector<std::wstring> enters;
    void EDIT_OnTextChange(UINT, wchar_t* text) override { changes.emplace_back(text); }
    void EDIT_OnEnterPressed(UINT, wchar_t* text) override { enters.emplace_back(text); }
};

struct ComboSink : IVXComboBoxEvent {
    std::vector<int> selections;
    void SelectChanged(int, int index) override { selections.push_back(index); }
};

// Two edits on one active window, the first focused.
struct EditPair {
    EditSink sink;
    RecordingParent parent;
    CVXQTEditCtrl* first = new CVXQTEditCtrl(&sink);
    CVXQTEditCtrl* second = new CVXQTEditCtrl(nullptr);
    EditPair()
    {
        first->Create(0x10000000, RECT{10, 10, 200, 34}, &parent, 5, false);
        second->Create(0x10000000, RECT{10, 50, 200, 74}, &parent, 6, false);
    }
};

} // namespace

// Two kinds of test share this class. Those that need focus or keys create the control in a
// RecordingParent and show it with ShowActive; those that only read or set values use a control on
// the stack that is never shown.
class EditTests : public QObject
{
    Q_OBJECT

private slots:
    void endOfEntryIsReportedOnce_data();
    void endOfEntryIsReportedOnce();
    void validatorsRefuseCharacters_data();
    void validatorsRefuseCharacters();
    void passwordEditReportsClearText();
    void editTextReadReturnsFullLength();
    void editSkinFitsTheEdit_data();
    void editSkinFitsTheEdit();
    void comboReportsOnlyUserChoices();
    void comboTextReadIsBounded();
    void comboRangeChecks();
    void itemTextReadThroughInterface_data();
    void itemTextReadThroughInterface();
};

void EditTests::endOfEntryIsReportedOnce_data()
{
    // The name of the way out also steers the test: it looks at how the string begins and ends, so
    // a new row has to follow the same pattern or change the branches there.
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<int>("expectedEnters");
    QTest::newRow("Return, then focus elsewhere") << "return" << 1;
    QTest::newRow("Tab out") << "tab" << 1;
    QTest::newRow("Return twice with an edit between") << "return-edit-return" << 2;
    QTest::newRow("Return, type, click away") << "return-edit-away" << 2;
}

// Return and loss of focus both end an entry, and Return also takes the focus away, so one entry
// could easily be reported twice. A second report is due only when the text was edited in between,
// as in the two rows that expect 2.
void EditTests::endOfEntryIsReportedOnce()
{
    QFETCH(QString, leaveBy);
    QFETCH(int, expectedEnters);
    EditPair p;
    QVERIFY(ShowActive(&p.parent));
    p.first->setFocus();
    QVERIFY(p.first->hasFocus());
    QTest::keyClicks(p.first, QStringLiteral("admin"));
    // One change report for each typed character: "admin" gives five.
    QCOMPARE(p.sink.changes.size(), size_t(5));

    if (leaveBy == "tab") {
        QTest::keyClick(p.first, Qt::Key_Tab);
    } else {
        QTest::keyClick(p.first, Qt::Key_Return);
        // Return must already have moved the focus off the edit; otherwise the next line would be
        // what causes the focus loss, and the test would check a different path.
        QVERIFY(!p.first->hasFocus());
        p.second->setFocus();
        if (leaveBy.startsWith("return-edit")) {
            p.first->setFocus();
            QTest::keyClicks(p.first, QStringLiteral("1"));
            if (leaveBy.endsWith("return"))
                QTest::keyClick(p.first, Qt::Key_Return);
            else
                p.second->setFocus();
        }
    }
    QCOMPARE(int(p.sink.enters.size()), expectedEnters);
    // Only the first report is compared, since in the rows with a further edit the second one
    // holds a longer text.
    QCOMPARE(p.sink.enters.front(), std::wstring(L"admin"));
}

void EditTests::validatorsRefuseCharacters_data()
{
    QTest::addColumn<bool>("digitsOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Refused characters are skipped one at a time and typing goes on: from "8a0b" the a and the b
    // are dropped, which leaves "80".
    QTest::newRow("digits: letters refused") << true << "8a0b" << "80";
    QTest::newRow("letters and digits: punctuation refused") << false << "ab-1_2" << "ab12";
}

void EditTests::validatorsRefuseCharacters()
{
    QFETCH(bool, digitsOnly);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    EditPair p;
    if (digitsOnly)
        p.first->SetNumType();
    else
        p.first->SetRegExp();
    QVERIFY(ShowActive(&p.parent));
    p.first->setFocus();
    QTest::keyClicks(p.first, typed);
    QCOMPARE(p.first->text(), kept);
}

void EditTests::passwordEditReportsClearText()
{
    EditSink sink;
    RecordingParent parent;
    auto* edit = new CVXQTEditCtrl(&sink);
    edit->Create(0x10000000, RECT{0, 0, 100, 20}, &parent, 1, true);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    edit->SetNumType();
    QVERIFY(ShowActive(&parent));
    edit->setFocus();
    // With the digits validator set, QLineEdit does not treat empty text as acceptable input, so
    // Return gives no report.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(sink.enters.empty()); // empty text is not acceptable
    // Setting the text from code is reported as a change too, and the sink receives the real
    // characters although the edit displays them masked.
    edit->SetWindowTextW(L"1234");
    QCOMPARE(sink.changes.back(), std::wstring(L"1234"));
}

void EditTests::editTextReadReturnsFullLength()
{
    CVXQTEditCtrl edit(nullptr);
    edit.SetWindowTextW(L"abcdef");
    wchar_t buf[4];
    // The return value is the full length, 6, although only three characters and the terminator
    // fit. A caller can compare it with its buffer size to notice the cut; the button's
    // GetWindowTextW returns the copied count instead.
    QCOMPARE(edit.GetWindowTextW(buf, 4), 6);
    QCOMPARE(std::wstring(buf), std::wstring(L"abc"));
}

void EditTests::editSkinFitsTheEdit_data()
{
    QTest::addColumn<QSize>("size");
    // The sizes are chosen against the 40 x 20 image: 200 x 25 and 120 x 44 must stretch it, 30 x
    // 16 must shrink it in both directions.
    QTest::newRow("wider than the image") << QSize(200, 25);
    QTest::newRow("taller than the image") << QSize(120, 44);
    QTest::newRow("smaller than the image") << QSize(30, 16);
}

// The skin's frame runs along the edit's own edges and its inside shows no seam of a repeat.
void EditTests::editSkinFitsTheEdit()
{
    QFETCH(QSize, size);
    TestSkin skin;
    RecordingParent parent;
    auto* edit = new CVXQTEditCtrl(nullptr);
    edit->SetSkin(L"bg_edit.png"); // before Create, as the views do
    edit->Create(0x10000000, RECT{10, 10, 60, 35}, &parent, 1, false);
    QVERIFY(ShowActive(&parent));
    // Create made the edit 50 x 25, so the texture has to be built anew for the new size; one left
    // over from Create would fail the size check.
    edit->MoveWindow(10, 10, size.width(), size.height());

    const QImage texture = edit->palette().brush(QPalette::Base).texture().toImage();
    // A brush texture repeats when it is smaller than the area it fills, so an equal size means
    // that the frame is drawn exactly once.
    QCOMPARE(texture.size(), size);
    const int w = size.width(), h = size.height();
    const QColor frame = TestSkin::FieldFrame(true), fill = TestSkin::FieldFill(true);
    QCOMPARE(texture.pixelColor(0, h / 2), frame);
    QCOMPARE(texture.pixelColor(w - 1, h / 2), frame);
    QCOMPARE(texture.pixelColor(w / 2, 0), frame);
    QCOMPARE(texture.pixelColor(w / 2, h - 1), frame);
    // Walks the middle row and then the middle column between the frame pixels. A repeated image
    // would show a frame-coloured pixel somewhere along the way.
    for (int x = 1; x < w - 1; ++x)
        QCOMPARE(texture.pixelColor(x, h / 2), fill);
    for (int y = 1; y < h - 1; ++y)
        QCOMPARE(texture.pixelColor(w / 2, y), fill);
}

void EditTests::comboReportsOnlyUserChoices()
{
    ComboSink sink;
    RecordingParent parent;
    auto* combo = new CVXQTComboBox(&sink);
    combo->Create(0x10000000, RECT{0, 0, 150, 24}, &parent, 9);
    QCOMPARE(combo->AddString(L"DHCP"), 0);
    QCOMPARE(combo->AddString(L"Static"), 1);
    // Nothing has been selected yet: adding the first string makes it current, and adding the
    // second leaves that alone.
    QCOMPARE(combo->GetCurSel(), 0);
    QCOMPARE(combo->SetCurSel(1), 1);
    QVERIFY(sink.selections.empty());

    QVERIFY(ShowActive(&parent));
    combo->setFocus();
    // Moves from index 1 to 0 with the keyboard, which counts as the user's choice and is
    // reported, unlike the calls above.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(sink.selections, std::vector<int>{0});

    // Emptying the list also changes the current index, but that is no user choice, so the sink
    // still holds one entry.
    combo->ResetContent();
    QCOMPARE(combo->GetCount(), 0);
    QCOMPARE(sink.selections.size(), size_t(1));
}

void EditTests::comboTextReadIsBounded()
{
    CVXQTComboBox combo(nullptr);
    combo.AddString(L"Daylight saving");
    wchar_t small[5];
    QCOMPARE(combo.GetLBText(0, small, 5), 15);
    QCOMPARE(std::wstring(small), std::wstring(L"Dayl"));

    const std::wstring longText(CVXQTComboBox::kTextLimit + 40, L'x');
    combo.AddString(longText.c_str());
    // Longer than the text, so a copy that ignored the limit would stay inside the buffer and show
    // up in the comparisons. The '#' filling marks what was not written: the terminator must be at
    // kTextLimit - 1 and the next element untouched.
    std::vector<wchar_t> buf(CVXQTComboBox::kTextLimit + 100, L'#');
    QCOMPARE(combo.GetLBText(1, buf.data()), int(longText.size()));
    QCOMPARE(buf[CVXQTComboBox::kTextLimit - 1], L'\0');
    QCOMPARE(buf[CVXQTComboBox::kTextLimit], L'#');
}

void EditTests::comboRangeChecks()
{
    CVXQTComboBox combo(nullptr);
    combo.AddString(L"a");
    wchar_t buf[8];
    // The list holds one item, so index 0 is the sole valid one. Refused calls return -1 and leave
    // the selection as it was, which also means that SetCurSel(-1) does not clear it.
    QCOMPARE(combo.SetCurSel(-1), -1);
    QCOMPARE(combo.SetCurSel(1), -1);
    QCOMPARE(combo.GetCurSel(), 0);
    QCOMPARE(combo.DeleteString(1), -1);
    QCOMPARE(combo.GetLBText(3, buf, 8), -1);
}

void EditTests::itemTextReadThroughInterface_data()
{
    QTest::addColumn<bool>("combo");
    QTest::newRow("combo box") << true;
    QTest::newRow("list box") << false;
}

// Callers holding only the interface pass their buffer's size.
void EditTests::itemTextReadThroughInterface()
{
    QFETCH(bool, combo);
    CVXQTComboBox comboBox(nullptr);
    CVXQTListBox listBox(nullptr);
    CVXComboBox& comboApi = comboBox;
    CVXListBox& listApi = listBox;
    // Hides which control is read, so the checks below are the same for both. The lambdas capture
    // references, which is fine here because both boxes live until the end of the function.
    std::function<int(int, wchar_t*, int)> read;
    if (combo) {
        comboApi.AddString(L"Daylight saving");
        read = [&comboApi](int i, wchar_t* buf, int size) { return comboApi.GetLBText(i, buf, size); };
    } else {
        listApi.AddString(L"Daylight saving");
        read = [&listApi](int i, wchar_t* buf, int size) { return listApi.GetText(i, buf, size); };
    }
    wchar_t small[5];
    QCOMPARE(read(0, small, 5), 15);
    QCOMPARE(std::wstring(small), std::wstring(L"Dayl"));
    // Room for the terminator alone: the text becomes empty, but the return value is still the
    // full 15.
    wchar_t one[1] = {L'#'};
    QCOMPARE(read(0, one, 1), 15);
    QCOMPARE(one[0], L'\0');
    QCOMPARE(read(1, small, 5), -1);
    QCOMPARE(read(-1, small, 5), -1);
}

KW_QTEST(EditTests);

#include "tst_EditTests.moc"
