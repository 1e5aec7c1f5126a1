// Static text fitting and flags, the picture, and the file dialog's buffers and last place.
#include "TestSupport.h"

#include "ui/controls/CVXQTFileDialog.h"
#include "ui/controls/CVXQTPictureCtrl.h"
#include "ui/controls/CVXQTPictureEx.h"
#include "ui/controls/CVXQTStatic.h"
#include "ui/controls/ControlSupport.h"
#include "tests/main/QtTestRegistry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMovie>
#include <QTest>

#include <algorithm>

namespace {

// These variables are the test's side of FakeChooser: g_answer goes in as the path the user
// "picks", with an empty string for a cancelled dialog, and the other two come back with what the
// last call was given. They keep their values between calls, so set g_answer before a VXFileDialog
// call and read the others before the next one.
QString g_answer;
QString g_startSeen;
bool g_saveSeen = false;

// Takes the place of the real file dialog, so no window opens and the test needs no user. It is a
// plain function without captures, which is why its input and output travel through the variables
// above.
QString FakeChooser(QWidget*, bool, bool save, const QString& start, const QString&)
{
    g_startSeen = start;
    g_saveSeen = save;
    return g_answer;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table that its
// namesake is run with, once per row. Labels are checked by comparing their geometry with widths
// measured through QFontMetrics, the file dialog by what FakeChooser was handed.
class LabelTests : public QObject
{
    Q_OBJECT

private slots:
    void drawTextFlags_data();
    void drawTextFlags();
    void staticGrowsToFitItsText();
    void staticTextReadAndColours();
    void sameTextFitsAgainAfterItsLookOrPlaceChanged_data();
    void sameTextFitsAgainAfterItsLookOrPlaceChanged();
    void countPushesItsCaption_data();
    void countPushesItsCaption();
    void pictureKeepsImageOnFailedLoad();
    void animatedPictureWithoutMovie();
    void fileDialogBuffersAndLastPlace();
    // Qt Test calls this once after the last test, also when one failed, so the fake chooser does
    // not stay installed for code that runs later in the same process.
    void cleanupTestCase() { SetVXFileChooser(nullptr); }
};

void LabelTests::drawTextFlags_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("qt");
    // 0x03 carries both 0x01 and 0x02; the result must be right alignment by itself, not the two
    // alignments combined.
    QTest::newRow("right wins over centre") << 0x03u << int(Qt::AlignRight);
    QTest::newRow("centre, vertical centre") << 0x05u << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("word break") << 0x10u << int(Qt::AlignLeft | Qt::TextWordWrap | Qt::TextDontClip);
    // 0x30 is 0x10 and 0x20 together. TextWordWrap from the row above has to disappear, while
    // TextDontClip stays and the absence of 0x01 and 0x02 still gives left.
    QTest::newRow("single line wins over word break") << 0x30u << int(Qt::AlignLeft | Qt::TextDontClip | Qt::TextSingleLine);
}

void LabelTests::drawTextFlags()
{
    QFETCH(uint, flags);
    QFETCH(int, qt);
    CVXQTStatic label;
    label.SetTextAlignFlag(flags);
    QCOMPARE(int(label.GetTextAlignFlag()), qt);
}

void LabelTests::staticGrowsToFitItsText()
{
    RecordingParent parent;
    auto* label = new CVXQTStatic;
    // The rectangle is 20 wide and 10 high, too small for this text, so a width above 20 proves
    // that Create itself fitted the label. It grows to the right: x stays 5.
    label->Create(L"Broadcast searching failed", 0x10000000, RECT{5, 5, 25, 15}, &parent, 1);
    const int fitted = label->width();
    QVERIFY(fitted > 20);
    QCOMPARE(label->x(), 5);
    // A shorter text does not shrink the label; it keeps the width reached before.
    label->SetStaticText(L"ok");
    QCOMPARE(label->width(), fitted);

    // With the word break flag the width is held and the label grows downwards instead, past the
    // 10 pixels it was created with.
    label->SetTextAlignFlag(0x10);
    label->SetStaticText(L"a long text that has to wrap over several lines in a narrow label");
    QCOMPARE(label->width(), fitted);
    QVERIFY(label->height() > 10);
}

void LabelTests::countPushesItsCaption_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("count");
    QTest::newRow("large font, 2000") << 40 << "2000";
    QTest::newRow("large font, 100000") << 40 << "100000";
    QTest::newRow("small font, 100000") << 15 << "100000";
    QTest::newRow("one digit stays in place") << 40 << "7";
}

// The count takes the width its text needs in the font it is painted with, the caption moves
// along, and a later short count gives the room back.
void LabelTests::countPushesItsCaption()
{
    QFETCH(int, pixelSize);
    QFETCH(QString, count);
    RecordingParent parent;
    auto* number = new CVXQTStatic;
    auto* caption = new CVXQTStatic;
    number->SetTextSize(pixelSize);
    // 0x25 is 0x20, 0x04 and 0x01: single line, centred both ways. Because the digits are centred,
    // spare width is split between both sides, which the gap check further down has to allow for.
    number->SetTextAlignFlag(0x25);
    // The count is 60 wide and ends at 105, two pixels before the caption at 107. Both original
    // rectangles are passed to every PlaceCountAndCaption call, so growth is measured from them
    // and does not add up over repeated calls.
    const RECT countRect = {45, 15, 105, 52};
    const RECT captionRect = {107, 30, 307, 50};
    number->Create(L"0", 0x10000000, countRect, &parent, 1);
    caption->Create(L"Devices were found", 0x10000000, captionRect, &parent, 2);
    number->SetStaticText(count.toStdWString().c_str());
    const int growth = PlaceCountAndCaption(number, countRect, caption, captionRect);

    // The pixel size is set on a copy of the font, so the width needed is measured independently
    // of how the label fits itself.
    QFont font = number->font();
    font.setPixelSize(pixelSize);
    const int needed = QFontMetrics(font).horizontalAdvance(count);
    QVERIFY2(number->width() >= needed, qPrintable(QString("%1 < %2").arg(number->width()).arg(needed)));
    QCOMPARE(number->x(), 45);
    // QRect::right() is the last pixel inside, hence the + 1 to compare it with the exclusive 105.
    // A count 90 wide at x 45 has right() 134, so growth is 135 - 105 = 30 and the caption moves
    // to 137.
    QCOMPARE(growth, std::max(0, number->geometry().right() + 1 - 105));
    QCOMPARE(caption->x(), 107 + growth);
    // The text keeps a gap before the caption: centred in the count, its end lies left of it.
    QVERIFY(caption->x() > number->geometry().right());
    // The centred digits end at x + (width + needed) / 2. With width 90 and 80 needed that is 45 +
    // 85 = 130, and 133 is still left of a caption at 137. Without growth the gap is not checked.
    if (growth > 0)
        QVERIFY(number->x() + (number->width() + needed) / 2 + 3 < caption->x());

    number->SetStaticText(L"0");
    PlaceCountAndCaption(number, countRect, caption, captionRect);
    QCOMPARE(number->width(), 60);
    QCOMPARE(caption->x(), 107);
}

void LabelTests::sameTextFitsAgainAfterItsLookOrPlaceChanged_data()
{
    // The number selects the case in the test's switch; 0 falls to the default and changes
    // nothing.
    QTest::addColumn<int>("change");
    QTest::newRow("nothing changed") << 0;
    QTest::newRow("larger font") << 1;
    QTest::newRow("bold") << 2;
    QTest::newRow("squeezed from outside") << 3;
}

// Setting the text it already shows keeps a label as it is, unless the font or its place changed
// since it was fitted: then it grows to its text again.
void LabelTests::sameTextFitsAgainAfterItsLookOrPlaceChanged()
{
    QFETCH(int, change);
    RecordingParent parent;
    auto* label = new CVXQTStatic;
    label->SetTextSize(12);
    // A 10 by 10 start makes sure the longer text set next has to enlarge the label before its
    // geometry is remembered.
    label->Create(L"x", 0x10000000, RECT{5, 5, 15, 15}, &parent, 1);
    const wchar_t* text = L"5000 devices were found";
    label->SetStaticText(text);
    const QRect fitted = label->geometry();
    switch (change) {
    case 1: label->SetTextSize(30); break;
    case 2: label->SetTextBold(1); break;
    case 3: label->setGeometry(5, 5, 10, 10); break;
    default: break;
    }
    label->SetStaticText(text);
    QFont font = label->font();
    // Size and weight repeat what the switch applied, so the text is measured in the font the
    // label should now be fitted for. A width kept from the 12-pixel fit would be too small for 30
    // pixels.
    font.setPixelSize(change == 1 ? 30 : 12);
    font.setWeight(change == 2 ? QFont::Bold : QFont::Normal);
    QVERIFY(label->width() >= QFontMetrics(font).horizontalAdvance(QString::fromWCharArray(text)));
    if (change == 0)
        QCOMPARE(label->geometry(), fitted);
}

void LabelTests::staticTextReadAndColours()
{
    CVXQTStatic label;
    label.SetStaticText(L"Device");
    // Four elements hold three characters and the terminator, so "Device" is cut to "Dev". The
    // call answers 0 here even though it did write text.
    wchar_t buf[4];
    QCOMPARE(label.GetStaticText(buf, 4), 0);
    QCOMPARE(std::wstring(buf), std::wstring(L"Dev"));
    label.SetTextSize(0);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel {font-size:0px;}"));
}

void LabelTests::pictureKeepsImageOnFailedLoad()
{
    TestSkin skin;
    CVXQTPictureCtrl picture(nullptr);
    picture.SetImage(L"picture.png");
    QVERIFY(!picture.Image().isNull());
    // A failed load must leave the earlier image in place instead of clearing it; the 16 x 16 size
    // identifies picture.png.
    picture.SetImage(L"missing.png");
    QCOMPARE(picture.Image().size(), QSize(16, 16));
}

void LabelTests::animatedPictureWithoutMovie()
{
    RecordingParent parent;
    auto* busy = new CVXQTPictureEx;
    // Here the right and bottom edges count as inside: 41 - 10 + 1 = 32. A CVXQTStatic treats them
    // as exclusive, so 45 to 105 gives 60 there.
    busy->Create(L"", 0x10000000, RECT{10, 10, 41, 41}, &parent, 0);
    QCOMPARE(busy->geometry(), QRect(10, 10, 32, 32));
    busy->MoveWindow(0, 0, 5, 5);
    QCOMPARE(busy->geometry(), QRect(10, 10, 32, 32));
    // Load answers 1 for this name all the same; that there is nothing to play shows in
    // SetAnimation answering 0.
    QCOMPARE(busy->Load(L"none.gif", 1), 1);
    QCOMPARE(busy->SetAnimation(1), 0);
}

// The calls build on each other: each start place checked below was left by an earlier call, so
// their order matters. The first check expects that no place has been remembered yet and that the
// application's folder is used.
void LabelTests::fileDialogBuffersAndLastPlace()
{
    SetVXFileChooser(&FakeChooser);
    wchar_t file[16] = {};
    // Two halves of 1040 characters. The '#' filling reveals any write to the first half, which a
    // chosen folder must not touch.
    std::vector<wchar_t> folder(2080, L'#');

    g_answer = QStringLiteral("/tmp/a.xls");
    QCOMPARE(VXFileDialog(nullptr, file, 16, 1, 0, L"SaveMode", 0, 0, L"*.xls", nullptr), 1);
    QCOMPARE(std::wstring(file), std::wstring(L"/tmp/a.xls"));
    QVERIFY(g_saveSeen);
    QCOMPARE(g_startSeen, QCoreApplication::applicationDirPath());

    g_answer = QStringLiteral("/tmp/a-much-longer-name.bin");
    // The answer is 27 characters long and the buffer holds 16, so the call answers 0. "savemode"
    // differs from "SaveMode" in case alone and no longer asks for a save dialog.
    QCOMPARE(VXFileDialog(nullptr, file, 16, 1, 0, L"savemode", 0, 0, nullptr, nullptr), 0);
    QVERIFY(!g_saveSeen);
    QCOMPARE(g_startSeen, QStringLiteral("/tmp/a.xls"));
    QCOMPARE(std::wstring(file), std::wstring(L"/tmp/a.xls")); // a path that does not fit is refused

    g_answer = QStringLiteral("/tmp/firmware");
    QCOMPARE(VXFileDialog(folder.data(), nullptr, 0, 0, 0, nullptr, 0, 0, nullptr, nullptr), 1);
    QCOMPARE(std::wstring(folder.data() + 1040), std::wstring(L"/tmp/firmware"));
    QCOMPARE(folder[0], L'#');

    g_answer.clear(); // cancelled
    QCOMPARE(VXFileDialog(folder.data(), nullptr, 0, 0, 0, nullptr, 0, 0, nullptr, nullptr), 0);
    g_answer = QStringLiteral("/srv");
    // With neither buffer the call answers 0, yet the chosen place is remembered: the next call
    // starts from /srv, not from /tmp/firmware.
    QCOMPARE(VXFileDialog(nullptr, nullptr, 0, 0, 0, nullptr, 0, 0, nullptr, nullptr), 0);
    QCOMPARE(VXFileDialog(folder.data(), nullptr, 0, 0, 0, nullptr, 0, 0, nullptr, nullptr), 1);
    QCOMPARE(g_startSeen, QStringLiteral("/srv"));
}

KW_QTEST(LabelTests);

#include "tst_LabelTests.moc"
