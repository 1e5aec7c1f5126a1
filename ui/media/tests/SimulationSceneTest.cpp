// The simulation scene: its picture at a share of the panel's height, on the bottom edge.
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/VXFramework.h"
#include "ui/media/CVXQTSimulationScene.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Creates the scene through the factory, gives it a 40 x 100 picture by way of the skin path and
// checks the geometry twice, as PictureRect() and as pixels of the painted widget.
class SimulationSceneTest : public QObject {
    Q_OBJECT
private slots:
    void pictureStandsOnTheBottomEdge()
    {
        QTemporaryDir dir;
        QImage figure(40, 100, QImage::Format_RGB32);
        figure.fill(QColor(10, 20, 30));
        QVERIFY(figure.save(dir.filePath("figure.png")));
        // The skin path is a prefix put before image names, so it has to end with a slash.
        SetVXSkinPath((QDir(dir.path()).absolutePath() + "/").toStdWString().c_str());

        std::unique_ptr<CVXQTSimulationScene> s(dynamic_cast<CVXQTSimulationScene*>(CreateVXSimulationScene()));
        s->Create(L"sim", 0, RECT{0, 0, 299, 199}, nullptr, 0);
        QVERIFY(s->isHidden());
        QCOMPARE(s->SetSkin(nullptr), 0);
        ImageSimulationlStyle style;
        // The picture's name is the second entry, index 1.
        style.strItem[1] = L"figure.png";
        QCOMPARE(s->SetSkin(&style), 1);
        // The third argument is the picture's share of the panel's height: half of it gives 100
        // pixels.
        s->ChangeScale(0, 0, 0.5, 0);
        QCOMPARE(s->PictureRect(), QRect(130, 99, 40, 100));
        const QImage image = s->grab().toImage();
        // The picture covers rows 99 to 198. Both ends are sampled, then row 98 just above it and
        // a point far to its left, which must show the background.
        QCOMPARE(image.pixelColor(150, 99), QColor(10, 20, 30));
        QCOMPARE(image.pixelColor(150, 198), QColor(10, 20, 30));
        QCOMPARE(image.pixelColor(150, 98), QColor(157, 194, 255));
        QCOMPARE(image.pixelColor(10, 199), QColor(157, 194, 255));
        // An empty second name keeps the picture.
        ImageSimulationlStyle empty;
        QCOMPARE(s->SetSkin(&empty), 1);
        QVERIFY(!s->Picture().isNull());
        SetVXSkinPath(L"");
    }
};
MEDIA_REGISTER_TEST(SimulationSceneTest);

#include "SimulationSceneTest.moc"
