// The scenes' graphics items: marker drags clamped to their range, images by state, figures
// stretched from their loaded image and dragged only within a range they were given.
#include "MediaTestRegistry.h"
#include "TestSkinDir.h"

#include "ui/media/CVXQTPixmapItem.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/VXVerticalScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTest>

namespace {

// Keeps the reports in the order they arrive, so a test can check their number as well as their
// values.
class CRecordingSlider : public IVXSliderEvent {
public:
    void OnSliderMoved(int nType, double dPosition) override { moves.push_back({nType, dPosition}); }
    std::vector<std::pair<int, double>> moves;
};

// Presses and moves but never releases, so the item is still pressed on return; the state test
// relies on that. Only scene positions are filled in, which leaves the events' pos() at (0, 0).
void Drag(QGraphicsScene& scene, QGraphicsItem* item, const QPointF& from, const QPointF& to)
{
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(from);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    scene.sendEvent(item, &press);
    // For a move only the set of held buttons is filled in, as no button caused the event.
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(to);
    move.setButtons(Qt::LeftButton);
    scene.sendEvent(item, &move);
}

} // namespace

// Puts single items into a bare QGraphicsScene, feeds them mouse events with Drag and checks
// offset, pixmap and the reports to the sink. Images come from a TestSkinDir, which must exist
// before an item loads a name. The two kinds of item differ at the end of their range: a marker
// stops there, while a figure ignores the move.
class SceneItemTest : public QObject {
    Q_OBJECT

private slots:
    void markerDragStopsAtItsRange()
    {
        struct Case {
            int vertical;
            QPointF to;
            double want;
            QPointF wantOffset;
        };
        // The value is clamped to 10..100 and the 18 x 45 image is centred on it, with halves in
        // whole pixels. Vertical, 500 becomes 100 and y is 100 - 22 = 78; horizontal, x is 100 - 9
        // = 91. The other coordinate keeps its offset, 7 or 5.
        const Case cases[] = {
            {1, QPointF(3, 500), 100, QPointF(7, 78)}, {1, QPointF(3, -50), 10, QPointF(7, -12)},
            {1, QPointF(3, 60), 60, QPointF(7, 38)},   {0, QPointF(500, 3), 100, QPointF(91, 5)},
            {0, QPointF(-5, 3), 10, QPointF(1, 5)},
        };
        TestSkinDir skin;
        skin.Image(QStringLiteral("focus.png"), 18, 45, Qt::red);
        for (const Case& c : cases) {
            QGraphicsScene scene;
            CRecordingSlider sink;
            auto* marker = new CVXQTVSliderItem(3, c.vertical);
            // The scene owns the item from here on and deletes it.
            scene.addItem(marker);
            marker->SetImage(0, QStringLiteral("focus.png"));
            marker->SetRange(10, 100);
            marker->SetSink(&sink);
            marker->setOffset(7, 5);
            Drag(scene, marker, QPointF(8, 8), c.to);
            // One report for press and move together: the press alone sends nothing. The first
            // number is the one given to the constructor.
            QCOMPARE(sink.moves.size(), size_t(1));
            QCOMPARE(sink.moves[0].first, 3);
            QCOMPARE(sink.moves[0].second, c.want);
            QCOMPARE(marker->offset(), c.wantOffset);
        }
    }

    void markerShowsTheImageOfItsState()
    {
        TestSkinDir skin;
        skin.Image(QStringLiteral("normal.png"), 10, 10, Qt::green);
        skin.Image(QStringLiteral("pressed.png"), 12, 12, Qt::blue);
        QGraphicsScene scene;
        auto* marker = new CVXQTVSliderItem(1, 1);
        scene.addItem(marker);
        marker->SetImage(4, QStringLiteral("normal.png"));
        // Giving the pressed image to an item at rest must not show it; the width stays 10 until a
        // press.
        marker->SetImage(1, QStringLiteral("pressed.png"));
        QCOMPARE(marker->pixmap().width(), 10);
        marker->SetImage(2, QStringLiteral("pressed.png")); // no such state: still the normal image
        marker->SetImage(3, QStringLiteral("pressed.png"));
        QCOMPARE(marker->pixmap().width(), 10);
        // No movement is needed: the press alone switches the image, and it stays until the
        // release below.
        Drag(scene, marker, QPointF(1, 1), QPointF(1, 1));
        QCOMPARE(marker->pixmap().width(), 12);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        scene.sendEvent(marker, &release);
        QCOMPARE(marker->pixmap().width(), 10);
    }

    void figureStretchesFromItsLoadedImageKeepingItsBottom()
    {
        TestSkinDir skin;
        skin.Image(QStringLiteral("figure.png"), 20, 100, Qt::white);
        QGraphicsScene scene;
        auto* figure = new CVXQTPixmapItem(0, true);
        scene.addItem(figure);
        figure->LoadImage(QStringLiteral("figure.png"));
        figure->SetOffsetXY(5, 50);
        // The bottom edge stays at 50 + 100 = 150, so height 60 gives y = 90 and height 200 gives
        // y = -50. The last step returns to 100. Only the height is stretched, and each step
        // starts from the loaded image, which stays 100 high.
        for (double h : {60.0, 200.0, 100.0}) {
            figure->ScaleToHeight(h);
            QCOMPARE(figure->pixmap().height(), int(h));
            QCOMPARE(figure->pixmap().width(), 20);
            QCOMPARE(figure->offset().y() + h, 150.0);
            QCOMPARE(figure->Image().height(), 100);
        }
        figure->MoveCenterX(40);
        // 40 less half the width of 20.
        QCOMPARE(figure->offset().x(), 30.0);
    }

    void figureMovesOnlyWithinARangeItWasGiven()
    {
        TestSkinDir skin;
        skin.Image(QStringLiteral("figure.png"), 20, 40, Qt::white);
        QGraphicsScene scene;
        auto* figure = new CVXQTPixmapItem(7, true);
        scene.addItem(figure);
        figure->LoadImage(QStringLiteral("figure.png"));
        figure->SetOffsetXY(0, 10);
        Drag(scene, figure, QPointF(5, 20), QPointF(5, 60));
        QCOMPARE(figure->offset(), QPointF(0, 10)); // no range: it stays
        CRecordingSlider sink;
        figure->SetRange(0, 100);
        figure->SetSink(&sink);
        Drag(scene, figure, QPointF(5, 20), QPointF(5, 60));
        // The figure is centred on the pointer: 60 less half its height of 40 gives 40.
        QCOMPARE(figure->offset(), QPointF(0, 40));
        Drag(scene, figure, QPointF(5, 60), QPointF(5, 150));
        // 150 lies outside 0..100. The move is dropped, not clamped, so the offset stays and no
        // second report follows.
        QCOMPARE(figure->offset(), QPointF(0, 40));
        QCOMPARE(sink.moves.size(), size_t(1));
        QCOMPARE(sink.moves[0], std::make_pair(7, 60.0));
    }
};
MEDIA_REGISTER_TEST(SceneItemTest);

#include "SceneItemTest.moc"
