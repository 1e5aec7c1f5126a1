// The slider style: its metrics from the slider's images, the groove halves and the handle image
// of each state.
#include "TestSupport.h"

#include "ui/controls/CVXQTSliderCtrl.h"
#include "ui/controls/ControlsApi.h"
#include "ui/controls/QSliderExStyle.h"
#include "tests/main/QtTestRegistry.h"

#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Groove halves 100 x 6, handles 10 x 12; every part its own colour.
const QColor kPartColour[6] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
// Two groove halves stacked are 2 * 6 = 12 high, the same as a handle, so one image 12 high holds
// all six parts. A slider 12 high also keeps rows 6 .. 11 free of groove, and the tests look there
// for the handle alone.
constexpr int kGrooveWidth = 100, kGrooveHeight = 6, kHandleWidth = 10, kHandleHeight = 12;

// Writes the skin image and fills the style that points into it. Style() hands out a pointer to a
// member, so a StyleSkin has to outlive the slider that was given it.
class StyleSkin
{
public:
    StyleSkin()
    {
        // The width is 100 + 4 * 10 = 140: the groove halves at the left, the four handles side by
        // side from x = 100.
        QImage image(kGrooveWidth + 4 * kHandleWidth, kHandleHeight, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.fillRect(0, 0, kGrooveWidth, kGrooveHeight, kPartColour[0]);
        p.fillRect(0, kGrooveHeight, kGrooveWidth, kGrooveHeight, kPartColour[1]);
        for (int i = 0; i < 4; ++i)
            p.fillRect(kGrooveWidth + i * kHandleWidth, 0, kHandleWidth, kHandleHeight, kPartColour[2 + i]);
        // The painter is ended first, so that the image is complete and no longer being painted
        // when it is saved.
        p.end();
        // PNG keeps colours and alpha exactly, which the pixel comparisons rely on.
        image.save(m_skin.Path(QStringLiteral("zoomer.png")));
        m_style.strImage = L"zoomer.png";
        // Rectangles are written as x, y, width, height. These two are literals and must be
        // changed by hand together with the constants.
        m_style.strRect[0] = L"0,0,100,6";
        m_style.strRect[1] = L"0,6,100,6";
        // Gives "100,0,10,12" for i = 0 up to "130,0,10,12" for i = 3, the places the handles were
        // painted at. Index 2 + i is the same in strRect and kPartColour, so a colour read back
        // tells which rectangle was used.
        for (int i = 0; i < 4; ++i)
            m_style.strRect[2 + i] = std::to_wstring(kGrooveWidth + i * kHandleWidth) + L",0,10,12";
    }
    ImageSliderStyle* Style() { return &m_style; }

private:
    // Declared before m_style, so it is ready when the constructor asks for a path and is
    // destroyed last.
    TestSkin m_skin;
    ImageSliderStyle m_style;
};

struct Drawn {
    QImage image;
    // Stays 0 for a slider that is not a CVXQTSliderCtrl.
    int handleCentre = 0;
};

// Draws slider through its style with the given state at position pos.
Drawn DrawSlider(const QSlider& slider, QStyle::State state, int pos,
                 QStyle::SubControls parts = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle)
{
    // The style is called directly rather than through a paint event, so a test can choose state
    // and position freely without changing the slider's own value.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    // Replaces the state initFrom took from the widget; otherwise the real enabled or hover state
    // would mix with the one under test.
    option.state = state;
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = pos;
    option.sliderValue = pos;
    option.subControls = parts;
    Drawn drawn;
    drawn.image = QImage(slider.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels. After this fill, alpha 0 means that the style painted
    // nothing there.
    drawn.image.fill(Qt::transparent);
    QPainter painter(&drawn.image);
    slider.style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, &slider);
    painter.end();
    // The centre comes from the control itself, for the same pos as the drawing, so the tests can
    // hold the control's geometry against the painted pixels.
    if (const auto* skinned = qobject_cast<const CVXQTSliderCtrl*>(&slider)) {
        QPoint centre;
        skinned->GetHandlePos(centre, pos);
        drawn.handleCentre = centre.x();
    }
    return drawn;
}

// A skinned 100 x 12 slider, range 0 .. 100.
struct SkinnedSlider {
    // Must stay before slider: members are destroyed in reverse order, so the style outlives the
    // slider that was given its address.
    StyleSkin skin;
    CVXQTSliderCtrl slider{nullptr};
    SkinnedSlider()
    {
        slider.SetSkin(skin.Style());
        // No parent is passed, since the slider is a member and must not be deleted by another
        // owner. The size is one groove image wide and one handle high.
        slider.Create(0, RECT{0, 0, kGrooveWidth, kHandleHeight}, nullptr, 1, SLIDER_RESPONSE_CHANGING);
    }
};

} // namespace

// Each _data slot fills the table for the slot of the same name, which Qt Test then runs once per
// row; renaming one without the other breaks the pair. As the Q_OBJECT class is defined in a .cpp,
// the .moc include at the end is needed.
class SliderStyleTests : public QObject
{
    Q_OBJECT

private slots:
    void metricsComeFromTheImages_data();
    void metricsComeFromTheImages();
    void handleImageFollowsTheState_data();
    void handleImageFollowsTheState();
    void grooveSplitsAtTheHandleCentre_data();
    void grooveSplitsAtTheHandleCentre();
    void otherWidgetsGetTheBaseStyle();
    void hoverAndAbsoluteClick();
};

// Horizontally the length metrics are the groove's width (100), the thickness its height (6) and
// the control thickness the handle's width (10). Vertically width and height change places: 6, 100
// and 12.
void SliderStyleTests::metricsComeFromTheImages_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("value");
    QTest::newRow("horizontal slider min") << false << int(QStyle::PM_ScrollBarSliderMin) << kGrooveWidth;
    QTest::newRow("horizontal length") << false << int(QStyle::PM_SliderLength) << kGrooveWidth;
    QTest::newRow("horizontal thickness") << false << int(QStyle::PM_SliderThickness) << kGrooveHeight;
    QTest::newRow("horizontal control thickness") << false << int(QStyle::PM_SliderControlThickness) << kHandleWidth;
    QTest::newRow("vertical slider min") << true << int(QStyle::PM_ScrollBarSliderMin) << kGrooveHeight;
    QTest::newRow("vertical length") << true << int(QStyle::PM_SliderLength) << kGrooveHeight;
    QTest::newRow("vertical thickness") << true << int(QStyle::PM_SliderThickness) << kGrooveWidth;
    QTest::newRow("vertical control thickness") << true << int(QStyle::PM_SliderControlThickness) << kHandleHeight;
}

void SliderStyleTests::metricsComeFromTheImages()
{
    QFETCH(bool, vertical);
    QFETCH(int, metric);
    QFETCH(int, value);
    const auto pm = QStyle::PixelMetric(metric);
    QCommonStyle base;

    // Without images every metric is the base style's.
    CVXQTSliderCtrl bare(nullptr);
    bare.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    QCOMPARE(bare.style()->pixelMetric(pm, nullptr, &bare), base.pixelMetric(pm, nullptr, &bare));

    SkinnedSlider s;
    s.slider.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // The option is null, so the style has to learn the orientation and the images from the
    // widget.
    QCOMPARE(s.slider.style()->pixelMetric(pm, nullptr, &s.slider), value);
    // A metric the slider style does not take from the images still comes from the base style,
    // even with a skin set.
    QCOMPARE(s.slider.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &s.slider),
             base.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &s.slider));
}

// The image column indexes kPartColour. Hovered and pressed together win over everything, even
// disabled (4); next comes disabled (5), then hovered (3), and the rest is the normal image (2).
// Pressed without hover does not count as pressed.
void SliderStyleTests::handleImageFollowsTheState_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("image");
    QTest::newRow("enabled") << false << false << true << 2;
    QTest::newRow("enabled, pressed away from the mouse") << false << true << true << 2;
    QTest::newRow("hovered") << true << false << true << 3;
    QTest::newRow("hovered and pressed") << true << true << true << 4;
    QTest::newRow("disabled") << false << false << false << 5;
    QTest::newRow("disabled and hovered") << true << false << false << 5;
    QTest::newRow("disabled, hovered and pressed") << true << true << false << 4;
}

void SliderStyleTests::handleImageFollowsTheState()
{
    QFETCH(bool, over);
    QFETCH(bool, sunken);
    QFETCH(bool, enabled);
    QFETCH(int, image);
    SkinnedSlider s;
    QStyle::State state = QStyle::State_Horizontal;
    if (over)
        state |= QStyle::State_MouseOver;
    if (sunken)
        state |= QStyle::State_Sunken;
    if (enabled)
        state |= QStyle::State_Enabled;
    const Drawn d = DrawSlider(s.slider, state, 50);
    QCOMPARE(d.handleCentre, 50);
    // Below the groove only the handle is drawn: columns 45 .. 54.
    QCOMPARE(d.image.pixelColor(45, 9), kPartColour[image]);
    QCOMPARE(d.image.pixelColor(54, 9), kPartColour[image]);
    QCOMPARE(d.image.pixelColor(44, 9).alpha(), 0);
    QCOMPARE(d.image.pixelColor(55, 9).alpha(), 0);
}

// The centre is half a handle plus the share of the 100 - 10 = 90 pixels of travel. For 25 in 20
// .. 40 that is 5 + 5 * 90 / 20 = 5 + 22 = 27, with the fraction dropped. An empty range has no
// share to compute and gives 90, without the half handle.
void SliderStyleTests::grooveSplitsAtTheHandleCentre_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("centre");
    QTest::newRow("middle") << 0 << 100 << 50 << 50;
    QTest::newRow("start") << 0 << 100 << 0 << 5;
    QTest::newRow("end") << 0 << 100 << 100 << 95;
    QTest::newRow("offset range") << 20 << 40 << 25 << 27;
    QTest::newRow("empty range: width less the handle") << 30 << 30 << 30 << 90;
}

void SliderStyleTests::grooveSplitsAtTheHandleCentre()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, pos);
    QFETCH(int, centre);
    SkinnedSlider s;
    s.slider.SetRange(minimum, maximum, 0);
    const QStyle::State state = QStyle::State_Horizontal | QStyle::State_Enabled;
    // Drawn without the handle first, because the handle would cover the very column where the
    // groove halves meet.
    const Drawn groove = DrawSlider(s.slider, state, pos, QStyle::SC_SliderGroove);
    QCOMPARE(groove.handleCentre, centre);
    for (int x = 0; x < kGrooveWidth; ++x) {
        // The centre column already belongs to the second half: with centre 50, columns 0 .. 49
        // are red and 50 .. 99 green. The first and last groove rows are checked, and the row
        // below must be empty.
        QCOMPARE(groove.image.pixelColor(x, 0), kPartColour[x < centre ? 0 : 1]);
        QCOMPARE(groove.image.pixelColor(x, kGrooveHeight - 1), kPartColour[x < centre ? 0 : 1]);
        QCOMPARE(groove.image.pixelColor(x, kGrooveHeight).alpha(), 0);
    }
    // The handle goes over the groove, its left edge half its width before the centre.
    const Drawn both = DrawSlider(s.slider, state, pos);
    const int left = centre - kHandleWidth / 2;
    for (int x = 0; x < kGrooveWidth; ++x) {
        const bool onHandle = x >= left && x < left + kHandleWidth;
        // Row 2 lies in the groove, so each column shows either handle or groove; the last row
        // lies below it, so only the handle's columns are painted.
        QCOMPARE(both.image.pixelColor(x, 2), onHandle ? kPartColour[2] : kPartColour[x < centre ? 0 : 1]);
        QCOMPARE(both.image.pixelColor(x, kHandleHeight - 1).alpha() > 0, onHandle);
    }
}

void SliderStyleTests::otherWidgetsGetTheBaseStyle()
{
    QSliderExStyle style;
    QCommonStyle base;
    QSlider plain(Qt::Horizontal);
    plain.resize(100, 12);
    // setStyle does not take ownership of the style, which is why the slider is detached from it
    // again at the end.
    plain.setStyle(&style);
    for (QStyle::PixelMetric pm : {QStyle::PM_ScrollBarSliderMin, QStyle::PM_SliderLength,
                                   QStyle::PM_SliderThickness, QStyle::PM_SliderControlThickness})
        QCOMPARE(style.pixelMetric(pm, nullptr, &plain), base.pixelMetric(pm, nullptr, &plain));
    // QCommonStyle draws neither groove nor handle for a slider, so falling back to it leaves the
    // image fully transparent.
    const Drawn d = DrawSlider(plain, QStyle::State_Horizontal | QStyle::State_Enabled, 50);
    for (int y = 0; y < d.image.height(); ++y)
        for (int x = 0; x < d.image.width(); ++x)
            QCOMPARE(d.image.pixelColor(x, y).alpha(), 0);
    plain.setStyle(nullptr);
}

void SliderStyleTests::hoverAndAbsoluteClick()
{
    QSliderExStyle style;
    QWidget widget;
    style.polish(&widget);
    // With WA_Hover Qt repaints a widget when the mouse enters or leaves it; without it the
    // hovered handle image would not appear in time.
    QVERIFY(widget.testAttribute(Qt::WA_Hover));
    style.unpolish(&widget);
    QVERIFY(!widget.testAttribute(Qt::WA_Hover));
    // With this hint a left click moves the slider straight to the clicked place instead of by a
    // page step.
    QCOMPARE(style.styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, nullptr, nullptr), int(Qt::LeftButton));
    CVXQTSliderCtrl slider(nullptr);
    slider.ensurePolished(); // as when shown
    QVERIFY(slider.testAttribute(Qt::WA_Hover));
}

KW_QTEST(SliderStyleTests);

#include "tst_SliderStyleTests.moc"
