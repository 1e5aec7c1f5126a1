// The vertical scenes' formulas and events, with and without a sink and a skin.
#include "MediaTestRegistry.h"

#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/media/CVXQTVerticalScene.h"
#include "ui/media/CVXQTVerticalSceneC.h"

#include <QGraphicsView>
#include <QTest>

#include <cmath>

namespace {

constexpr ULONG kVisible = 0x10000000u;

struct SceneCall {
    QString what;
    double a = 0, b = 0, c = 0, d = 0;
};

// The base class is a parameter because the two scene variants have separate event interfaces with
// the same four methods; one recorder serves both.
template <class Base>
class CRecordingSceneSink : public Base {
public:
    void OnDistanceChanged(int nWhich, double dMetres) override { calls.push_back({QStringLiteral("distance"), double(nWhich), dMetres}); }
    void OnCoverageChanged(double q, double nearShare, double farShare, double q2) override
    {
        calls.push_back({QStringLiteral("coverage"), q, nearShare, farShare, q2});
    }
    int OnCameraChanged(double dTilt, double dHeight) override
    {
        calls.push_back({QStringLiteral("camera"), dTilt, dHeight});
        // Redraw passes this value on as its own result, which is how a test sees that the sink's
        // answer gets through.
        return answer;
    }
    void OnViewAngleChanged(double dHFov) override { calls.push_back({QStringLiteral("angle"), dHFov}); }

    // Searches from the end, so the newest call of that kind wins; null if there is none. The
    // pointer goes into the vector, so use it before more calls are recorded or cleared.
    const SceneCall* Last(const QString& what) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what)
                return &*it;
        return nullptr;
    }

    std::vector<SceneCall> calls;
    int answer = 42;
};

bool Close(double actual, double want, double tolerance = 0.001)
{
    // A NaN on either side makes the comparison false, so it counts as not close.
    return std::fabs(actual - want) < tolerance;
}

// Create comes first, then the skin. The skin is what makes the spin boxes: without it SpinBox()
// has nothing to return.
template <class Scene>
void Place(Scene& scene, bool skinned)
{
    scene.Create(L"scene", kVisible, RECT{0, 0, 599, 399}, nullptr, 1);
    if (skinned) {
        ImageVericalStyle style;
        QVERIFY(scene.SetSkin(&style) == 1);
    }
}

} // namespace

// Checks both scenes against formulas worked out here. Values go in through setters, spin boxes or
// direct OnSliderMoved calls, and come out through getters and the recorded sink calls. The
// starting geometry of the first scene is camera height 5, object distance 15 and zone depth 7.5.
// Pixels come from the scales: height 10 and ground 30 units across the drawing, with the mast at
// x = 40.
class VerticalSceneTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsGiveTheViewAnglesAndFarHeight()
    {
        CVXQTVerticalScene scene(nullptr);
        // Twice atan(5 / 15), for an object 10 wide at distance 15. The vertical angle is 3/4 of
        // it.
        QVERIFY(Close(scene.HFov(), 36.8699));
        QVERIFY(Close(scene.VFov(), 27.6524));
        // The lower edge of the view meets the ground at 15, atan(15 / 5) = 71.57 degrees from
        // straight down. Adding the vertical angle gives 99.22, or 9.22 above the horizon, and 5 +
        // 22.5 * tan(9.22) = 8.651 at the far point.
        QVERIFY(Close(scene.FarHeight(), 8.651));
        QCOMPARE(scene.SetSkin(nullptr), 0);
        QVERIFY(scene.SpinBox(1) == nullptr);
    }

    void doublingTheHeightScaleKeepsTheCameraInPlace()
    {
        CRecordingSceneSink<IVXVerticalSceneEvent> sink;
        CVXQTVerticalScene scene(&sink);
        Place(scene, true);
        QCOMPARE(scene.GroundY(), 370.0);
        const double y = scene.CameraY();
        // The scale goes from 10 to 20. The marker stays on its pixel, so the height it stands for
        // doubles from 5 to 10, and that new height is reported.
        scene.SpinBox(1)->setValue(20);
        QCOMPARE(scene.HeightScale(), 20.0);
        QVERIFY(Close(scene.VirtualHeight(), 10));
        QVERIFY(Close(scene.CameraY(), y));
        QVERIFY(Close(sink.Last(QStringLiteral("camera"))->b, 10));
    }

    void redrawReportsCoverageAndCamera()
    {
        CRecordingSceneSink<IVXVerticalSceneEvent> sink;
        CVXQTVerticalScene scene(&sink);
        Place(scene, false);
        // Placing the scene may already have reported; only the calls from Redraw should count.
        sink.calls.clear();
        QCOMPARE(scene.Redraw(), 42);
        const SceneCall* coverage = sink.Last(QStringLiteral("coverage"));
        const double far = scene.FarHeight();
        // 5 * 7.5 / 15 = 2.5 is how far below the ground the lower edge of the view has sunk at
        // the far point. So q is the part of the view there that lies above ground: 8.651 / 11.151
        // = 0.776.
        const double q = far / (far + 5 * 7.5 / 15);
        QVERIFY(Close(coverage->a, q));
        QVERIFY(Close(coverage->d, q));
        const double s = 5 * 7.5 / 15 + far;
        QVERIFY(Close(coverage->c, 4 / s));
        // The view is 15 / 22.5 as tall at the near point as at the far one, 7.434 against 11.151,
        // so the near share is the larger: 0.538 against 0.359.
        QVERIFY(Close(coverage->b, 4 / (15 * s / 22.5)));
        const SceneCall* camera = sink.Last(QStringLiteral("camera"));
        // The tilt is the direction of the view's middle line: the lower edge at 71.57 degrees
        // plus half the vertical angle, less 90, gives about -4.6, just below the horizon.
        QVERIFY(Close(camera->a, scene.VFov() / 2 + std::atan(3.0) * 180 / 3.1415926535 - 90));
        QVERIFY(Close(camera->b, 5));
    }

    void setObjectDistanceReportsAndRescalesOnlyWhenItChanges()
    {
        CRecordingSceneSink<IVXVerticalSceneEvent> sink;
        CVXQTVerticalScene scene(&sink);
        Place(scene, true);
        // This repeats the starting values, so the ground scale stays at 30. The new distance 20
        // below sets it to twice that, 40.
        scene.SetObjectDW(15, 10);
        QCOMPARE(scene.SpinBox(2)->value(), 30);
        QCOMPARE(scene.GroundScale(), 30.0);
        sink.calls.clear();
        scene.SetObjectDW(20, 10);
        QCOMPARE(scene.SpinBox(2)->value(), 40);
        QCOMPARE(scene.GroundScale(), 40.0);
        QCOMPARE(scene.ObjectDistance(), 20.0);
        QVERIFY(Close(sink.Last(QStringLiteral("angle"))->a, 2 * std::atan(0.25) * 180 / 3.1415926535));
        bool near = false, far = false;
        // In a distance report 1 stands for the near point and 0 for the far point. Their order
        // and number are left open, so the whole list is searched.
        for (const SceneCall& call : sink.calls) {
            if (call.what == QStringLiteral("distance") && call.a == 1)
                near = near || Close(call.b, 20);
            if (call.what == QStringLiteral("distance") && call.a == 0)
                far = far || Close(call.b, 20 + scene.ZoneDepth());
        }
        QVERIFY(near && far);
    }

    void worksWithoutASinkAndBeforeItsSkin()
    {
        CVXQTVerticalScene scene(nullptr);
        Place(scene, false);
        scene.SetObjectDW(20, 10);
        QCOMPARE(scene.ObjectDistance(), 20.0);
        // Height comes first, then width: the vertical angle is the horizontal one times 1080 /
        // 1920.
        scene.SetRes(1080, 1920);
        QVERIFY(Close(scene.VFov(), scene.HFov() * 1080 / 1920));
        // No skin means no spin boxes and a null sink means nobody to report to; each marker type
        // must cope with both at once.
        for (int type = 1; type <= 5; ++type)
            scene.OnSliderMoved(type, 200);
        scene.OnClicked(20);
        scene.OnClicked1(60);
        QCOMPARE(scene.Redraw(), 0);
        CVXQTVerticalSceneC sceneC(nullptr);
        Place(sceneC, false);
        for (int type = 1; type <= 4; ++type)
            sceneC.OnSliderMoved(type, 200);
        QVERIFY(std::isfinite(sceneC.ZoneDepth()));
    }

    void nearEdgeAtTheMastKeepsTheSharesFinite()
    {
        CRecordingSceneSink<IVXVerticalSceneEvent> sink;
        CVXQTVerticalScene scene(&sink);
        Place(scene, true);
        // Pixel 40 is the mast, so the object distance becomes exactly 0, a divisor in the
        // coverage formulas.
        scene.OnSliderMoved(2, 40);
        QCOMPARE(scene.ObjectDistance(), 0.0);
        const SceneCall* coverage = sink.Last(QStringLiteral("coverage"));
        QVERIFY(std::isfinite(coverage->b) && std::isfinite(coverage->c));
        const double far = scene.FarHeight();
        // 0.0001 stands in for the zero distance. With a depth of 22.5 the second term is 1125000,
        // so q is tiny.
        const double q = far / (far + 5 * scene.ZoneDepth() / 0.0001);
        QVERIFY(q != 0);
        // The usual tolerance of 0.001 would accept almost any tiny number, even 0, so the
        // tolerance is relative to q.
        QVERIFY(Close(coverage->a, q, std::fabs(q) * 1e-9));
    }

    void markerMovesFollowTheFormulas()
    {
        CRecordingSceneSink<IVXVerticalSceneEvent> sink;
        CVXQTVerticalScene scene(&sink);
        Place(scene, true);
        // Pixels per unit of height and of ground distance at the starting scales.
        const double ky = scene.PxHeight() / 10, kx = scene.PxWidth() / 30;
        scene.OnSliderMoved(4, scene.GroundY() - 2 * ky);
        QVERIFY(Close(scene.FigureHeight(), 2));
        // A position below the ground counts as height 0, not as a negative height.
        scene.OnSliderMoved(4, scene.GroundY() + 50);
        QCOMPARE(scene.FigureHeight(), 0.0);
        const double total = scene.ObjectDistance() + scene.ZoneDepth();
        // Only the near point moves. The far point stays at 22.5, so the depth grows from 7.5 to
        // 12.5.
        scene.OnSliderMoved(2, 40 + 10 * kx);
        QVERIFY(Close(scene.ObjectDistance(), 10));
        QVERIFY(Close(scene.ObjectDistance() + scene.ZoneDepth(), total));
        QVERIFY(Close(sink.Last(QStringLiteral("distance"))->b, 10));
        // The camera moves; the far point stays where it was.
        const double far = scene.FarHeight();
        scene.OnSliderMoved(1, scene.GroundY() - 6 * ky);
        QVERIFY(Close(scene.VirtualHeight(), 6));
        QVERIFY(Close(scene.ObjectDistance() + scene.ZoneDepth(), total));
        QCOMPARE(scene.FarHeight(), far);
    }

    void variantCStartsWithItsZoneAndIgnoresObjectAndResolution()
    {
        CRecordingSceneSink<IVXVerticalSceneCEvent> sink;
        CVXQTVerticalSceneC scene(&sink);
        // At height 7 and distance 7 the near line is at 45 degrees. Adding 17.46, the number
        // given to SetParam below, makes 62.46, and 7 * tan(62.46) - 7 = 6.424.
        QVERIFY(Close(scene.ZoneDepth(), 6.424));
        QCOMPARE(scene.ObjectDistance(), 7.0);
        QCOMPARE(scene.VirtualHeight(), 7.0);
        QCOMPARE(scene.SetSkin(nullptr), 0);
        Place(scene, true);
        scene.Redraw(); // places the spin boxes that the skin made
        const QImage before = scene.grab().toImage();
        scene.SetObjectDW(30, 3);
        scene.SetRes(100, 100);
        scene.SetParam(17.46, 10, 7);
        // Comparing whole pictures shows that none of the three calls moved anything in the
        // drawing.
        QCOMPARE(scene.grab().toImage(), before);
        QVERIFY(Close(scene.ZoneDepth(), 6.424));
        // Nothing was cleared since construction, so placing the scene and Redraw were silent too.
        QVERIFY(sink.calls.empty());
    }

    void variantCGroundScaleMovesTheDrawingOnly()
    {
        CVXQTVerticalSceneC scene(nullptr);
        Place(scene, true);
        const QPointF marker = scene.Marker(2)->offset();
        // Twice the ground scale halves the pixels per unit, so the marker moves towards the mast
        // while distance and depth keep their values.
        scene.SpinBox(2)->setValue(60);
        QCOMPARE(scene.GroundScale(), 60.0);
        QCOMPARE(scene.ObjectDistance(), 7.0);
        QVERIFY(Close(scene.ZoneDepth(), 6.424));
        QVERIFY(scene.Marker(2)->offset().x() < marker.x());
        scene.SpinBox(2)->setValue(5000); // this variant's ground scale goes up to 9999
        QCOMPARE(scene.GroundScale(), 5000.0);
    }

    void variantCMarkersReport()
    {
        CRecordingSceneSink<IVXVerticalSceneCEvent> sink;
        CVXQTVerticalSceneC scene(&sink);
        Place(scene, false);
        const double ky = scene.PxHeight() / 10, kx = scene.PxWidth() / 30;
        scene.OnSliderMoved(1, scene.GroundY() - 5 * ky);
        QVERIFY(Close(scene.VirtualHeight(), 5));
        QCOMPARE(sink.calls.size(), size_t(2));
        QCOMPARE(sink.calls[0].what, QStringLiteral("camera"));
        // This variant gives exactly -1 as the tilt. The far distance follows as the second
        // report, as the depth depends on the camera's height.
        QCOMPARE(sink.calls[0].a, -1.0);
        QVERIFY(Close(sink.calls[1].b, 7 + scene.ZoneDepth()));
        sink.calls.clear();
        // Dragging the far marker to 20 reports the near distance first, then the far one.
        scene.OnSliderMoved(3, 40 + 20 * kx);
        QVERIFY(Close(scene.ObjectDistance() + scene.ZoneDepth(), 20));
        QCOMPARE(sink.calls.size(), size_t(2));
        QVERIFY(Close(sink.calls[0].b, scene.ObjectDistance()));
        QVERIFY(Close(sink.calls[1].b, 20));
        sink.calls.clear();
        // Type 4 reports nothing in this variant.
        scene.OnSliderMoved(4, 100);
        QVERIFY(sink.calls.empty());
    }
};
MEDIA_REGISTER_TEST(VerticalSceneTest);

#include "VerticalSceneTest.moc"
