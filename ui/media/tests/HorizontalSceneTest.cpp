// The horizontal scene: widths and slant distances, the marker and its drag.
#include "MediaTestInput.h"
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTHorizontalScene.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<CVXQTHorizontalScene> MakeScene(int width = 500, int height = 200)
{
    std::unique_ptr<CVXQTHorizontalScene> s(dynamic_cast<CVXQTHorizontalScene*>(CreateVXHorizontalScene()));
    s->Create(L"scene", 0x10000000, RECT{0, 0, width - 1, height - 1}, nullptr, 0);
    return s;
}

double Ground(double slant, double height) { return std::sqrt(slant * slant - height * height); }
double WidthAt(double slant, double angle) { return 2 * std::tan(angle * 3.1415926535 / 180 / 2) * slant; }

} // namespace

class HorizontalSceneTest : public QObject {
    Q_OBJECT
private slots:
    void initialPlanes()
    {
        auto s = MakeScene();
        QCOMPARE(s->Height(), 7.0);
        QCOMPARE(s->Slant1(), std::sqrt(98.0));
        QCOMPARE(s->Slant2(), std::sqrt(49 + 13.4 * 13.4));
        QCOMPARE(s->Width1(), WidthAt(std::sqrt(98.0), 23.149));
        QCOMPARE(s->MarkerX(), 300.0);
    }

    void changeDis_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("ground1");
        QTest::addColumn<double>("ground2");
        QTest::newRow("nothing") << -1.0 << 7.0 << 13.4;
        QTest::newRow("height 10 keeps both grounds") << 10.0 << 7.0 << 13.4;
        QTest::newRow("height 20, above the far plane's old slant") << 20.0 << 7.0 << 13.4;
        QTest::newRow("height 3") << 3.0 << 7.0 << 13.4;
    }
    void changeDis()
    {
        QFETCH(double, height);
        QFETCH(double, ground1);
        QFETCH(double, ground2);
        auto s = MakeScene();
        s->ChangeDis(-1, -1, -1, height, 0);
        const double h = height == -1 ? 7.0 : height;
        QCOMPARE(s->Height(), h);
        QVERIFY(std::abs(Ground(s->Slant1(), h) - ground1) < 1e-9);
        QVERIFY(std::abs(Ground(s->Slant2(), h) - ground2) < 1e-9);
        QVERIFY(std::abs(s->Width2() - WidthAt(s->Slant2(), 23.149)) < 1e-9);
        s->grab();
        QVERIFY(std::isfinite(s->GroundAtMarker()));
    }

    void newGroundsAndAngle()
    {
        auto s = MakeScene();
        s->ChangeDis(30, 5, 20, -1, 1);
        QVERIFY(std::abs(Ground(s->Slant1(), 7) - 5) < 1e-9);
        QVERIFY(std::abs(Ground(s->Slant2(), 7) - 20) < 1e-9);
        s->ChangeAngle(60);
        QCOMPARE(s->Angle(), 60.0);
        QVERIFY(std::abs(s->Width1() - WidthAt(s->Slant1(), 60)) < 1e-9);
    }

    void markerReadsTheWidthBetweenThePlanes()
    {
        auto s = MakeScene(500, 200);
        s->grab();
        // span 420, x0 40: the marker's range is 250 to 460, 300 lies on it.
        const double expected = s->Width1() + (300 - 250) * (s->Width2() - s->Width1()) / 210;
        QVERIFY(std::abs(s->WidthAtMarker() - expected) < 1e-9);
        const double width = s->WidthAtMarker();
        // A resize keeps the width at the marker.
        s->MoveWindow(0, 0, 700, 200);
        s->grab();
        QVERIFY(std::abs(s->WidthAtMarker() - width) < 1e-6);
    }

    void markerKeepsItsPlaceWithoutASpread_data()
    {
        QTest::addColumn<bool>("equalGrounds");
        QTest::addColumn<int>("width");
        QTest::newRow("equal grounds") << true << 600;
        QTest::newRow("width 80") << false << 80;
    }
    void markerKeepsItsPlaceWithoutASpread()
    {
        QFETCH(bool, equalGrounds);
        QFETCH(int, width);
        auto s = MakeScene(500, 200);
        s->grab();
        if (equalGrounds)
            s->ChangeDis(-1, 9, 9, -1, 0);
        const double before = s->MarkerX();
        s->MoveWindow(0, 0, width, 200);
        QCOMPARE(s->MarkerX(), before);
        s->grab();
        QVERIFY(std::isfinite(s->WidthAtMarker()));
        QVERIFY(std::isfinite(s->GroundAtMarker()));
        RECT r{0, 0, width - 1, 199};
        s->MoveWindow(&r);
        QCOMPARE(s->MarkerX(), before);
    }

    void dragStaysWithinThePlanes()
    {
        auto s = MakeScene(500, 200);
        s->show();
        s->grab();
        const int y = 200 - 1 - 24;
        QTest::mousePress(s.get(), Qt::RightButton, {}, QPoint(300, y));
        QVERIFY(!s->IsDragging());
        QTest::mousePress(s.get(), Qt::LeftButton, {}, QPoint(300, 10));
        QVERIFY(!s->IsDragging());
        QTest::mousePress(s.get(), Qt::LeftButton, {}, QPoint(310, y + 5));
        QVERIFY(s->IsDragging());
        SendMouseMove(s.get(), QPoint(400, y), Qt::LeftButton);
        QCOMPARE(s->MarkerX(), 400.0);
        SendMouseMove(s.get(), QPoint(470, y), Qt::LeftButton);
        QCOMPARE(s->MarkerX(), 400.0);
        SendMouseMove(s.get(), QPoint(200, y), Qt::LeftButton);
        QCOMPARE(s->MarkerX(), 400.0);
        QTest::mouseRelease(s.get(), Qt::LeftButton, {}, QPoint(200, y));
        QVERIFY(!s->IsDragging());
    }
};
MEDIA_REGISTER_TEST(HorizontalSceneTest);

#include "HorizontalSceneTest.moc"
