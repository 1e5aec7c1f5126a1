/*
 * Checks the readers that turn skin texts into rectangles, colours and sizes, and the numbered
 * access to the texts of a dialog style. Malformed input is covered as closely as good input,
 * because the readers return fixed fallback values for it. Each text goes through both the wide
 * and the narrow string overloads, which must agree.
 */
#include "tests/TestRegistry.h"

#include "ui/VXSkinStyles.h"
#include "ui/VXSkinText.h"

#include <QTest>

class SkinTextTest : public QObject {
    Q_OBJECT

private slots:
    void rectangles_data()
    {
        // The text holds x, y, width and height. The Windows form stores far edges instead, so
        // 10,20,30,40 becomes right 10+30=40 and bottom 20+40=60.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("qrect");
        QTest::addColumn<QList<int>>("winRect");
        QTest::newRow("x,y,w,h") << "10,20,30,40" << QRect(10, 20, 30, 40) << QList<int>{10, 20, 40, 60};
        QTest::newRow("empty") << "" << QRect() << QList<int>{0, 0, 0, 0};
        // Blanks and tabs are skipped before a number but not after one, as the row with a blank
        // before the comma shows: reading ends there and the other values are 0.
        QTest::newRow("blanks before numbers") << " 1, 2,\t3,  4" << QRect(1, 2, 3, 4) << QList<int>{1, 2, 4, 6};
        QTest::newRow("negative x from the right") << "-28,7,23,14" << QRect(-28, 7, 23, 14)
                                                   << QList<int>{-28, 7, -5, 21};
        QTest::newRow("null rectangle text") << "0,0,-1,-1" << QRect(0, 0, -1, -1) << QList<int>{0, 0, -1, -1};
        QTest::newRow("blank before a comma stops reading") << "1 ,2,3,4" << QRect(1, 0, 0, 0)
                                                            << QList<int>{1, 0, 1, 0};
        QTest::newRow("too few numbers read as zero") << "5,6" << QRect(5, 6, 0, 0) << QList<int>{5, 6, 5, 6};
        QTest::newRow("garbage") << "abc" << QRect(0, 0, 0, 0) << QList<int>{0, 0, 0, 0};
        // Each number is limited to the range -1000000 to 1000000 before the edges are added up,
        // so right becomes 1000000+1000000=2000000 and cannot overflow an int.
        QTest::newRow("huge numbers are clamped") << "99999999999,0,99999999999,-99999999999"
                                                  << QRect(1000000, 0, 1000000, -1000000)
                                                  << QList<int>{1000000, 0, 2000000, -1000000};
    }
    void rectangles()
    {
        QFETCH(QString, text);
        QFETCH(QRect, qrect);
        QFETCH(QList<int>, winRect);
        QCOMPARE(RectFromText(text.toStdWString()), qrect);
        QCOMPARE(RectFromText(text.toStdString()), qrect);
        const RECT w = WinRectFromText(text.toStdWString());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{w.left, w.top, w.right, w.bottom}), winRect);
        const RECT u = WinRectFromText(text.toStdString());
        QCOMPARE((QList<int>{u.left, u.top, u.right, u.bottom}), winRect);
    }

    void rectangleCornersAreInclusiveForQtAndExclusiveForWindows()
    {
        const QRect q = RectFromText(std::wstring(L"10,20,30,40"));
        // QRect::right() is x+width-1, so 10+30-1 gives 39, one less than the right edge of the
        // Windows rectangle for the same text.
        QCOMPARE(q.right(), 39);
        QCOMPARE(q.bottom(), 59);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("white") << "FFFFFF" << QColor(255, 255, 255);
        QTest::newRow("lower case") << "ff8000" << QColor(255, 128, 0);
        // A text that is not exactly six digits long gives black as a whole. With six characters
        // each pair is read by itself, so 12ZZ34 loses only its green part, and 1Z still counts as
        // 1.
        QTest::newRow("three digits") << "FFF" << QColor(0, 0, 0);
        QTest::newRow("seven digits") << "FFFFFFF" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("not hex") << "GG0000" << QColor(0, 0, 0);
        QTest::newRow("one bad pair") << "12ZZ34" << QColor(0x12, 0, 0x34);
        QTest::newRow("second digit bad") << "1Z0000" << QColor(1, 0, 0);
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QColor c = HexTextToQColor(text.toStdWString());
        QCOMPARE(c, colour);
        // The colour is opaque even when the text could not be read.
        QCOMPARE(c.alpha(), 255);
        QCOMPARE(HexTextToQColor(text.toStdString()), colour);
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Exactly one comma is required: no comma or two give 0,0, while a missing number after a
        // single comma gives 0 for that number alone.
        QTest::newRow("blanks around") << " 8,8 " << 8 << 8;
        QTest::newRow("one number") << "8" << 0 << 0;
        QTest::newRow("three numbers") << "1,2,3" << 0 << 0;
        QTest::newRow("trailing comma") << "5," << 5 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("not numbers") << "a,b" << 0 << 0;
        QTest::newRow("window size") << "420,260" << 420 << 260;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, second);
        const std::pair<int, int> expected{first, second};
        QCOMPARE(SizeFromText(text.toStdWString()), expected);
        QCOMPARE(SizeFromText(text.toStdString()), expected);
        QCOMPARE(SizeFromText(text), expected);
    }

    void windowsColourValueHasRedInTheLowByte()
    {
        // The value is laid out as blue, green, red from the high byte down: FF is blue 255, 80 is
        // green 128 and 00 is red 0.
        QCOMPARE(QColorFromColorRef(0xFF8000u), QColor(0, 128, 255));
        QCOMPARE(QColorFromColorRef(RGB(1, 2, 3)), QColor(1, 2, 3));
    }

    void dialogStyleTextsAreNumberedInRecordOrder()
    {
        DialogStyle s;
        // The number is the position of the text in the record, so inserting or moving a field
        // would shift the numbers after it and break tables that use them. Valid numbers run from
        // 0 to 69; others give null.
        QCOMPARE(s.TextAt(0), &s.strFrameImage);
        QCOMPARE(s.TextAt(37), &s.strCloseBtnNormal);
        QCOMPARE(s.TextAt(54), &s.strTitleBar);
        QCOMPARE(s.TextAt(55), &s.strClientRect);
        QCOMPARE(s.TextAt(57), &s.strWindowSize);
        QCOMPARE(s.TextAt(69), &s.strFourthImgPressed);
        QVERIFY(s.TextAt(70) == nullptr);
        QVERIFY(s.TextAt(-1) == nullptr);

        // A skin table sets the texts it numbers and skips numbers outside the record.
        const DialogStyleText table[] = {{0, L"Frame.png"}, {70, L"beyond"}, {-1, L"before"}, {54, L"10,0,1000,27"}};
        SetDialogStyleTexts(s, table);
        QCOMPARE(s.strFrameImage, std::wstring(L"Frame.png"));
        QCOMPARE(s.strTitleBar, std::wstring(L"10,0,1000,27"));
        // Number 69 is the last text, and it must stay untouched by the entry numbered 70 just
        // past the end.
        QCOMPARE(s.strFourthImgPressed, std::wstring());
    }
};

UI_REGISTER_TEST(SkinTextTest);
#include "SkinTextTest.moc"
