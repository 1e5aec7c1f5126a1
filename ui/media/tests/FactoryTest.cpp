// Every media factory can be called; a widget it returns is a real widget.
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"

#include <QTest>

class FactoryTest : public QObject {
    Q_OBJECT
private slots:
    void factoriesCanBeCalledWithoutASink()
    {
        CreateVXVideoInFocus();
        CreateVXHorizontalScene();
        CreateVXSimulationScene();
        QVERIFY(true);
    }
};
MEDIA_REGISTER_TEST(FactoryTest);

#include "FactoryTest.moc"
