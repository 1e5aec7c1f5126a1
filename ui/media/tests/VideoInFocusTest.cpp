// The focus-value curve: recording, its limits and what each mode paints.
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTVideoInFocus.h"

#include <QTest>

#include <memory>

namespace {

// The inclusive edges 0..199 and 0..149 make a widget of 200 x 150, the size the first test
// checks. The cast from the factory's type must succeed, as its result is used at once.
std::unique_ptr<CVXQTVideoInFocus> MakeCurve()
{
    std::unique_ptr<CVXQTVideoInFocus> c(dynamic_cast<CVXQTVideoInFocus*>(CreateVXVideoInFocus()));
    c->Create(L"focus", 0x10000000, RECT{0, 0, 199, 149}, nullptr, 0);
    return c;
}

// Counts exact matches, so a pixel blended with its neighbour's colour is left out. The tests
// therefore ask for more than 10 green pixels rather than an exact number.
int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class VideoInFocusTest : public QObject {
    Q_OBJECT
private slots:
    void recordingKeepsDistinctValuesUpToTheLimit()
    {
        auto c = MakeCurve();
        QCOMPARE(c->size(), QSize(200, 150));
        QVERIFY(!c->isHidden());
        c->SetMode(1);
        QCOMPARE(c->AddPointY(5), 1);
        // Repeating the previous value is accepted with 1 but adds no point.
        QCOMPARE(c->AddPointY(5), 1);
        QCOMPARE(c->Points().size(), 1);
        QCOMPARE(c->AddPointY(9), 1);
        QCOMPARE(c->AddPointY(3), 1);
        QCOMPARE(c->MaxValue(), 9);
        // The points are now 5, 9, 3, so the largest is at index 1.
        QCOMPARE(c->MaxIndex(), 1);
        // Odd indexes add 100 and even ones 200, so neighbours differ and the list grows on each
        // pass. Growth from 3 to 1001 points with two values shows that a value is dropped only
        // when it repeats the one just before.
        for (int i = c->Points().size(); i < CVXQTVideoInFocus::kMaxPoints; ++i)
            QCOMPARE(c->AddPointY(i % 2 ? 100 : 200), 1);
        QCOMPARE(c->Points().size(), 1001);
        // With the list full, even a new value is refused with 0.
        QCOMPARE(c->AddPointY(77), 0);
        QCOMPARE(c->Points().size(), 1001);
    }

    void modesAndScale()
    {
        auto c = MakeCurve();
        c->SetMode(1);
        c->AddPointY(10);
        c->AddPointY(40);
        c->SetMode(2);
        QCOMPARE(c->MaxValue(), 40);
        QCOMPARE(c->Points().size(), 2);
        // Outside recording a value is the one compared, not a new point.
        QCOMPARE(c->AddPointY(20), 1);
        QCOMPARE(c->Points().size(), 2);
        c->SetMode(0);
        // Leaving for mode 0 resets the maximum, while going from mode 1 to 2 kept it at 40.
        QCOMPARE(c->MaxValue(), 0);
        c->ClearPointY();
        QVERIFY(c->Points().isEmpty());
    }

    void paintedCurves()
    {
        auto c = MakeCurve();
        c->SetMode(1);
        // A largest value of 100 keeps the scale below easy to follow.
        for (int v : {10, 80, 30, 100, 60})
            c->AddPointY(v);
        QImage image = c->grab().toImage();
        QVERIFY(CountColour(image, Qt::green) > 10);
        // While recording there is no line for a current value.
        QCOMPARE(CountColour(image, Qt::red), 0);
        // Mode 2: the grey caption band, the curve and the red line of the current value.
        c->SetMode(2);
        c->SetString(L"Peak", 0);
        c->AddPointY(50);
        image = c->grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::darkGray));
        // y = bottom - (149 - 49) / 100 * 50 = 99
        QCOMPARE(image.pixelColor(150, 99), QColor(Qt::red));
        QVERIFY(CountColour(image, Qt::green) > 10);
    }

    void nothingRecordedDrawsSafely()
    {
        // The scale divides by the largest value, 0 before any point.
        auto c = MakeCurve();
        c->SetMode(2);
        QImage image = c->grab().toImage();
        QCOMPARE(CountColour(image, Qt::red), 0);
        // A current value of 0 with no points puts the line on the bottom row, y = 149.
        c->AddPointY(0);
        image = c->grab().toImage();
        QCOMPARE(image.pixelColor(100, 149), QColor(Qt::red));
        c->SetMode(0);
        c->SetString(L"No signal", 1);
        // Only the message: no curve, no line.
        image = c->grab().toImage();
        QCOMPARE(CountColour(image, Qt::red), 0);
        QCOMPARE(image.pixelColor(100, 149), QColor(Qt::black));
    }
};
MEDIA_REGISTER_TEST(VideoInFocusTest);

#include "VideoInFocusTest.moc"
