#include "tests/TestRegistry.h"
#include "tests/TestSupport.h"

#include "ui/VXFactory.h"
#include "ui/VXQTView.h"
#include "ui/VXQTWindows.h"

#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

class CRecordingViewSink : public IVXViewEvent {
public:
    int OnCreate() override
    {
        createdVisible = !static_cast<QWidget*>(GetUIWnd())->isHidden();
        ++creates;
        return 0;
    }
    void OnDestroy() override { ++destroys; }
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
    void OnLButtonDown(UINT, POINT p) override { downs.push_back(QPoint(p.x, p.y)); }
    void OnLButtonDblClk(UINT, POINT p) override { doubles.push_back(QPoint(p.x, p.y)); }

    int creates = 0;
    int destroys = 0;
    bool createdVisible = false;
    std::vector<std::pair<int, int>> sizes;
    std::vector<QPoint> downs;
    std::vector<QPoint> doubles;
};

}  // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void createReadsRightAndBottomInclusive()
    {
        CRecordingViewSink sink;  // outlives the view, which its parent deletes
        QWidget parent;
        auto* pView = new CVXQTView(&sink);
        pView->Create(L"", L"title", WS_VISIBLE, RECT{10, 20, 110, 70}, &parent, 3);
        QCOMPARE(pView->geometry(), QRect(10, 20, 101, 51));
        QCOMPARE(pView->parentWidget(), &parent);
        QCOMPARE(sink.creates, 1);
        QVERIFY(sink.createdVisible);

        QWidget parent2;
        CVXQTScrollArea area(nullptr);
        area.Create(0, RECT{10, 20, 110, 70}, 300, 400, &parent2, 4);
        QCOMPARE(area.geometry(), QRect(10, 20, 100, 50));
        QVERIFY(!area.isVisibleTo(&parent2));
        QCOMPARE(static_cast<QWidget*>(area.GetUIWnd())->minimumSize(), QSize(300, 400));
        area.setParent(nullptr);

        CVXQTFrame frame;
        frame.Create(L"", L"", 0, RECT{10, 20, 110, 70}, nullptr, L"", 0, nullptr);
        QCOMPARE(frame.geometry(), QRect(10, 20, 100, 50));
    }

    void colourValuesCarryTransparencyInTheTopByte_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        // An opaque view hides what lies behind it, so Qt paints nothing there.
        QTest::addColumn<bool>("opaque");
        QTest::newRow("opaque blue") << 0x00FF0000u << QColor(0, 0, 255, 255) << true;
        QTest::newRow("transparent red") << 0xFF0000FFu << QColor(255, 0, 0, 0) << false;
        QTest::newRow("half green") << 0x7F00FF00u << QColor(0, 255, 0, 128) << false;
    }
    void colourValuesCarryTransparencyInTheTopByte()
    {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QFETCH(bool, opaque);
        CVXQTView view(nullptr);
        view.SetBGClr(value);
        QCOMPARE(view.BackgroundColor(), colour);
        QCOMPARE(view.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        view.SetFrameClr(value, 1);
        QCOMPARE(view.FrameColor(), QColor(colour.red(), colour.green(), colour.blue()));
    }

    void addedWidgetsLineUpPerKind()
    {
        CVXQTView view(nullptr);
        QWidget a, b, c, radio;
        a.resize(30, 10);
        b.resize(40, 10);
        c.resize(50, 10);
        radio.resize(20, 10);
        view.AddWidget(&a, CVXQTView::ButtonKind);
        view.AddWidget(&b, CVXQTView::ButtonKind);
        view.AddWidget(&radio, CVXQTView::RadioBoxKind);
        view.AddWidget(&c, CVXQTView::ButtonKind);
        QCOMPARE(a.x(), 10);
        QCOMPARE(b.x(), 49);
        QCOMPARE(c.x(), 98);
        QCOMPARE(radio.x(), 10);
        QCOMPARE(c.parentWidget(), &view);
        for (QWidget* w : {&a, &b, &c, &radio})
            w->setParent(nullptr);
    }

    void mousePositionsReachTheSink()
    {
        CRecordingViewSink sink;
        QWidget parent;
        parent.resize(400, 400);
        auto* pView = new CVXQTView(&sink);
        pView->Create(L"", L"", WS_VISIBLE, RECT{100, 200, 199, 299}, &parent, 1);
        parent.show();
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(pView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseDClick(pView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!sink.downs.empty());
        QCOMPARE(sink.downs.front(), QPoint(105, 205));
        QCOMPARE(sink.doubles, (std::vector<QPoint>{QPoint(5, 5)}));
    }

    void movingAVisibleViewKeepsItVisible()
    {
        CRecordingViewSink sink;  // outlives the view, which its parent deletes
        QWidget parent;
        auto* pView = new CVXQTView(&sink);
        pView->Create(L"", L"", WS_VISIBLE, RECT{0, 0, 9, 9}, &parent, 1);
        parent.show();
        pView->MoveWindow(5, 6, 70, 80);
        QVERIFY(pView->isVisible());
        QCOMPARE(pView->geometry(), QRect(5, 6, 70, 80));
        QVERIFY(!sink.sizes.empty());
        QCOMPARE(sink.sizes.back(), std::make_pair(70, 80));
        pView->ShowWindow(0);
        pView->MoveWindow(1, 2, 30, 40);
        QVERIFY(!pView->isVisible());
    }

    void frameLineRunsAlongTheEdges()
    {
        CVXQTView view(nullptr);
        view.resize(100, 50);
        view.SetBGClr(0x00FFFFFFu);
        view.SetFrameClr(0x00000000u, 1);
        const QImage image = view.grab().toImage();
        QCOMPARE(image.pixelColor(0, 25), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(99, 25), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(50, 0), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(50, 49), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(50, 25), QColor(255, 255, 255));
    }

    // The background image stretches over the whole view at every size and after a new image; a
    // repaint of part of the view paints that part as a whole repaint would.
    void backgroundImageStretchesOverTheView()
    {
        CTestSkinFolder skin;
        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixelColor(0, 0, Qt::red);
        halves.setPixelColor(1, 0, Qt::blue);
        QVERIFY(halves.save(skin.Path() + "halves.png", "png"));
        skin.AddImage("green.png", 4, 4, Qt::green);
        skin.AddImage("clear.png", 4, 4, Qt::transparent);

        CVXQTView view(nullptr);
        view.resize(100, 50);
        view.SetBackground(L"halves.png");
        QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
        struct Probe {
            int width;
            QPoint at;
            QColor colour;
        };
        const Probe probes[] = {
            {100, {20, 25}, Qt::red}, {100, {80, 25}, Qt::blue},
            {200, {90, 25}, Qt::red}, {200, {180, 25}, Qt::blue},  // wider: the image is stretched again
            {60, {20, 25}, Qt::red},  {60, {40, 25}, Qt::blue},
        };
        for (const Probe& p : probes) {
            view.resize(p.width, 50);
            const QImage whole = view.grab().toImage();
            QCOMPARE(whole.pixelColor(p.at), p.colour);
            // Only a small square around the probe.
            QImage part(view.size(), QImage::Format_RGB32);
            part.fill(Qt::white);
            const QRect square(p.at - QPoint(5, 5), QSize(11, 11));
            view.render(&part, square.topLeft(), QRegion(square));
            QCOMPARE(part.pixelColor(p.at), p.colour);
            QCOMPARE(part.pixelColor(p.at + QPoint(5, 5)), p.colour);
            QCOMPARE(part.pixelColor(p.at + QPoint(6, 6)), QColor(Qt::white));
        }
        view.SetBackground(L"green.png");
        QCOMPARE(view.grab().toImage().pixelColor(20, 25), QColor(Qt::green));
        view.SetBackground(L"clear.png");
        QVERIFY(!view.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void roundedViewIsMaskedOnResize()
    {
        QWidget parent;
        auto* pView = new CVXQTView(nullptr);
        CVXQTView& view = *pView;
        view.setParent(&parent);
        view.resize(40, 40);
        parent.show();
        QVERIFY(view.mask().isEmpty());
        view.SetRoundCornerRadius(6);
        view.resize(50, 50);
        QVERIFY(!view.mask().contains(QPoint(0, 0)));
        QVERIFY(view.mask().contains(QPoint(25, 25)));
    }

    void destroyingAViewTellsItsSinkFirst()
    {
        CRecordingViewSink sink;
        CVXView* pView = CreateVXView(&sink);
        QVERIFY(sink.GetUIWnd() != nullptr);
        QPointer<QWidget> widget(static_cast<QWidget*>(sink.GetUIWnd()));
        DestroyVXNoOp2(pView);
        QVERIFY(!widget.isNull());  // the no-op leaves the view to its parent
        delete widget.data();
        QCOMPARE(sink.destroys, 1);
        QVERIFY(sink.GetUIWnd() == nullptr);
    }
};

UI_REGISTER_TEST(ViewTest);
#include "ViewTest.moc"
