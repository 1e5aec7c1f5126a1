// The factories of the play-progress panel, the number spinner and the vertical scenes return
// working widgets, with or without a sink, that can be deleted through their interface.
#include "MediaTestRegistry.h"

#include "ui/VXFactory.h"
#include "ui/VXNumSpiner.h"
#include "ui/VXPlayProgressPanel.h"
#include "ui/VXVerticalScene.h"

#include <QTest>
#include <QWidget>

// Creates each widget through its factory, checks by dynamic_cast that the returned interface
// pointer really belongs to a QWidget, makes a call or two on it and deletes it again. The deletes
// go through the interface type, so they depend on virtual destructors there. The spinner and the
// second scene get a null sink, the other two a plain interface object.
class MediaFactory2Test : public QObject {
    Q_OBJECT

private slots:
    void factoriesBuildWorkingWidgets()
    {
        // The interface is instantiated directly, which compiles because none of its methods is
        // pure virtual.
        IPlayProgressEvent progressSink;
        CVXPlayProgressPanel* panel = CreateVXPlayProgressPanel(&progressSink);
        QVERIFY(dynamic_cast<QWidget*>(panel) != nullptr);
        QCOMPARE(panel->Create(0, 0, 0, RECT{0, 0, 300, 100}, nullptr, 1), 1);
        // The size equals right minus left and bottom minus top of the rectangle.
        QCOMPARE(dynamic_cast<QWidget*>(panel)->size(), QSize(300, 100));
        delete panel;

        CVXNumSpiner* spin = CreateVXNumSpiner(nullptr);
        QVERIFY(dynamic_cast<QWidget*>(spin) != nullptr);
        spin->SetRange(0, 50);
        // Changing the number with a null sink must work without a receiver.
        spin->SetCurrentNum(20);
        QCOMPARE(spin->GetCurrentNum(), 20);
        delete spin;

        IVXVerticalSceneEvent sceneSink;
        CVXVerticalScene* scene = CreateVXVerticalScene(&sceneSink);
        QVERIFY(dynamic_cast<QWidget*>(scene) != nullptr);
        QCOMPARE(scene->Create(L"", 0, RECT{0, 0, 200, 100}, nullptr, 1), 1);
        scene->SetObjectDW(20, 10);
        delete scene;

        CVXVerticalSceneC* sceneC = CreateVXVerticalSceneC(nullptr);
        QVERIFY(dynamic_cast<QWidget*>(sceneC) != nullptr);
        sceneC->SetParam(20, 10, 6);
        delete sceneC;
    }
};
MEDIA_REGISTER_TEST(MediaFactory2Test);

#include "MediaFactory2Test.moc"
