/*
 * Lists the pictures and files of a skin, each with its name, its size and a function that makes
 * it. The drawing functions build one picture each from shared colours, shapes and glyphs; the two
 * lists at the end tie them to file names. Nothing is drawn while the lists are made, only when an
 * entry's function is called, so those functions carry copies of what they need. Most sizes stand
 * twice, in the entry and in the drawing call, and must be changed together.
 */
#include "SkinCatalog.h"

#include "GifWriter.h"
#include "IcoWriter.h"
#include "SkinPainter.h"

#include <QtMath>

using namespace skin;

namespace {

const QColor kFrameLine(159, 176, 194);
const QColor kFooter(243, 245, 248);

QImage Solid(int w, int h, const QColor& c)
{
    return NewImage(w, h, c);
}

// A light push button with an optional glyph at the left.
QImage PushButton(int w, int h, State state, int glyph = -1, const QString& text = QString())
{
    QImage image = NewImage(w, h);
    // Declared after the image so that it is destroyed first: a painter must not outlive what it
    // paints on. The functions below keep the same order.
    QPainter p;
    BeginPainter(p, image);
    const StateColours c = ButtonColours(state);
    RoundRect(p, QRectF(0, 0, w, h), 4, c.fill, c.border);
    // The glyph is passed as a number so that -1 can mean none. With a glyph, the caption's area
    // starts at x = h: on a 116 by 32 button it is 84 wide, from 32 to the right edge.
    if (glyph >= 0) {
        // Leaves 5 pixels above and below: a button 30 high gets a glyph of 20.
        const qreal s = h - 10;
        DrawGlyph(p, Glyph(glyph), QRectF(10, 5, s, s), c.glyph);
    }
    if (!text.isEmpty())
        DrawText(p, QRectF(glyph >= 0 ? h : 0, 0, w - (glyph >= 0 ? h : 0), h), text, c.glyph, 12, false);
    return image;
}

// A filled blue button for white captions (the rows' Browse and Upgrade buttons).
QImage PrimaryButton(int w, int h, State state)
{
    QImage image = NewImage(w, h);
    QPainter p;
    BeginPainter(p, image);
    // Holds for the normal state; the tests below replace it for the other three.
    QColor fill = kBlue;
    if (state == Hover)
        fill = QColor(86, 144, 214);
    else if (state == Pressed)
        fill = kBlueDark;
    else if (state == Disabled)
        fill = QColor(178, 188, 200);
    // The border takes the fill colour, so the button shows no separate edge.
    RoundRect(p, QRectF(0, 0, w, h), 4, fill, fill);
    return image;
}

// White-on-blue colours of the window buttons, which sit on the title strips.
StateColours WindowButtonColours(State state)
{
    // Hover and pressed fills are see-through: white at 64 of 255 lightens the strip below and
    // black at 48 darkens it, so the buttons suit any strip colour.
    switch (state) {
    case Hover: return {QColor(255, 255, 255, 64), Qt::transparent, Qt::white};
    case Pressed: return {QColor(0, 0, 0, 48), Qt::transparent, Qt::white};
    case Disabled: return {Qt::transparent, Qt::transparent, QColor(255, 255, 255, 110)};
    case Normal:
    default: return {Qt::transparent, Qt::transparent, Qt::white};
    }
}

// A square icon button; close buttons turn red under the mouse.
QImage IconButton(int size, State state, Glyph glyph, bool danger = false, bool onTitle = false)
{
    QImage image = NewImage(size, size);
    QPainter p;
    BeginPainter(p, image);
    // The base colours come first and the danger colours replace them only for hover and pressed;
    // a close button at rest or disabled looks like its neighbours.
    StateColours c = onTitle ? WindowButtonColours(state) : IconColours(state);
    if (danger && state == Hover)
        c = {kRed, kRed, Qt::white};
    if (danger && state == Pressed)
        c = {QColor(176, 60, 60), QColor(176, 60, 60), Qt::white};
    RoundRect(p, QRectF(0, 0, size, size), 4, c.fill, c.border);
    // The glyph fills the middle 70 percent. Its line grows with the button, about 1.7 at size 24
    // and 4.2 at 59, but never gets thinner than 1.4.
    DrawGlyph(p, glyph, QRectF(size * 0.15, size * 0.15, size * 0.7, size * 0.7), c.glyph, qMax(1.4, size / 14.0));
    return image;
}

// A navigation tile of the left bar: blue when checked.
QImage NavTile(bool checked, bool hover, Glyph glyph)
{
    QImage image = NewImage(68, 68);
    QPainter p;
    BeginPainter(p, image);
    // Checked wins over hover; with neither, only the glyph is seen on the bar.
    QColor fill = checked ? kBlue : hover ? kBlueLight : QColor(Qt::transparent);
    RoundRect(p, QRectF(6, 6, 56, 56), 8, fill, Qt::transparent);
    // Centred in the tile: (68 - 32) / 2 = 18.
    DrawGlyph(p, glyph, QRectF(18, 18, 32, 32), checked ? QColor(Qt::white) : kGlyph, 2.2);
    return image;
}

// A tab of a tab row; the control draws its caption over it.
QImage Tab(bool checked)
{
    QImage image = NewImage(100, 36);
    QPainter p;
    BeginPainter(p, image);
    if (checked) {
        // The shape is 40 high in a picture of 36, so its lower edge is cut off and the tab looks
        // open towards the page below.
        RoundRect(p, QRectF(0, 0, 100, 40), 5, Qt::white, kBorder);
        // The blue mark fills the last three rows, 33 to 35, and leaves one pixel free at each
        // side for the border.
        p.fillRect(QRectF(1, 33, 98, 3), kBlue);
    } else {
        // Starts two pixels lower, so the checked tab stands taller than the others. Its lower
        // edge is cut off as well.
        RoundRect(p, QRectF(0, 2, 100, 38), 5, kBack, kBorder);
    }
    return image;
}

// Disabled decides the box's colours before checked is looked at, but the mark is still drawn, in
// grey, so a disabled box shows whether it is set.
QImage CheckBox(bool checked, bool enabled)
{
    QImage image = NewImage(16, 16);
    QPainter p;
    BeginPainter(p, image);
    if (!enabled)
        RoundRect(p, QRectF(1, 1, 14, 14), 3, kDisabledFill, kDisabledLine);
    else if (checked)
        RoundRect(p, QRectF(1, 1, 14, 14), 3, kBlue, kBlue);
    else
        RoundRect(p, QRectF(1, 1, 14, 14), 3, Qt::white, QColor(142, 156, 171));
    if (checked)
        DrawGlyph(p, GlyphCheck, QRectF(1, 1, 14, 14), enabled ? QColor(Qt::white) : QColor(160, 168, 178), 1.8);
    return image;
}

QImage Radio(bool checked)
{
    QImage image = NewImage(16, 16);
    QPainter p;
    BeginPainter(p, image);
    p.setPen(QPen(checked ? kBlue : QColor(142, 156, 171), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // Ring and dot share the centre (8, 8): the ring runs from 1.5 to 14.5, the dot from 5 to
        // 11.
        p.drawEllipse(QRectF(5, 5, 6, 6));
    }
    return image;
}

// A round result badge: green check or red cross.
QImage Badge(bool ok, int shade)
{
    QImage image = NewImage(20, 20);
    QPainter p;
    BeginPainter(p, image);
    QColor c = ok ? kGreen : kRed;
    // Shade is a change in percent: 20 calls lighter(120), -20 calls darker(120), and 0 calls
    // darker(100), which leaves the colour as it is.
    c = shade > 0 ? c.lighter(100 + shade) : c.darker(100 - shade);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    DrawGlyph(p, ok ? GlyphCheck : GlyphCross, QRectF(2, 2, 16, 16), Qt::white, 2.0);
    return image;
}

QImage DeviceIcon(Glyph glyph)
{
    QImage image = NewImage(16, 16);
    QPainter p;
    BeginPainter(p, image);
    DrawGlyph(p, glyph, QRectF(0, 0, 16, 16), kBlue, 1.3);
    return image;
}

QImage Edit(int w, int h, bool enabled)
{
    QImage image = NewImage(w, h);
    QPainter p;
    BeginPainter(p, image);
    // The explicit QColor gives both branches of the choice the same type.
    RoundRect(p, QRectF(0, 0, w, h), 3, enabled ? QColor(Qt::white) : QColor(230, 230, 230),
              enabled ? QColor(170, 182, 196) : kDisabledLine);
    return image;
}

// Stacked states of a drop-down field: each band has a border and an arrow at its right.
QImage DropStates(int w, int band, const std::vector<int>& tops, int buttonWidth, bool spin)
{
    // The picture ends where the lowest band ends. Tops 0, 26, 52 and 72 with bands of 26 give 72
    // + 26 = 98, which must agree with the height in the catalogue entry.
    int h = 0;
    for (int t : tops)
        h = qMax(h, t + band);
    QImage image = NewImage(w, h);
    QPainter p;
    BeginPainter(p, image);
    const State states[] = {Normal, Hover, Pressed, Disabled};
    // Bands are painted in order, so where two overlap the later one covers the earlier: a band at
    // 72 hides the last six rows of a band that runs from 52 to 78.
    for (size_t i = 0; i < tops.size(); ++i) {
        // A fifth or later band would repeat the disabled look instead of reading past the table.
        const State s = states[qMin<size_t>(i, 3)];
        const StateColours c = ButtonColours(s);
        const QRectF r(0, tops[i], w, band);
        RoundRect(p, r, 3, s == Disabled ? kDisabledFill : QColor(Qt::white), c.border);
        const QRectF arrow(w - buttonWidth, tops[i], buttonWidth, band);
        // Pulled in by one pixel at the top, right and bottom so that the field's border drawn
        // before stays visible.
        p.fillRect(arrow.adjusted(0, 1, -1, -1), s == Normal ? kBack : c.fill);
        p.setPen(c.border);
        p.drawLine(arrow.topLeft() + QPointF(0, 1), arrow.bottomLeft() - QPointF(0, 1));
        if (spin) {
            // Each arrow gets half the band: 13 rows of 26, up above down.
            DrawGlyph(p, GlyphArrowUp, QRectF(arrow.left(), arrow.top(), buttonWidth, band / 2.0), c.glyph, 1.4);
            DrawGlyph(p, GlyphArrowDown, QRectF(arrow.left(), arrow.top() + band / 2.0, buttonWidth, band / 2.0),
                      c.glyph, 1.4);
        } else {
            DrawGlyph(p, GlyphArrowDown, arrow, c.glyph, 1.6);
        }
    }
    return image;
}

// The dialog frame: a title band, one-pixel sides, a bottom edge at row 139,
// a footer band below it ending at row 169, and the close button's three states.
QImage DialogFrame()
{
    QImage image = NewImage(148, 170, Qt::white);
    QPainter p;
    BeginPainter(p, image);
    // Without smoothing the fills cover whole pixels and the one-pixel lines stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, 148, 27, kTitle);
    p.fillRect(1, 140, 146, 29, kFooter);
    // The sides start below the title band and run to the last row: 27 + 143 = 170.
    p.fillRect(0, 27, 1, 143, kFrameLine);
    p.fillRect(147, 27, 1, 143, kFrameLine);
    p.fillRect(0, 139, 148, 1, kFrameLine);
    p.fillRect(0, 169, 148, 1, kFrameLine);
    // The close button sits on the title band, so each state is cut with the band's colour around it.
    const QColor backs[] = {kTitle, kRed, QColor(176, 60, 60)};
    for (int i = 0; i < 3; ++i) {
        // The normal, hover and pressed buttons stand at x = 11, 41 and 71. Each is 23 wide, which
        // leaves 7 pixels between them.
        const QRectF r(11 + 30 * i, 41, 23, 14);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Puts the title colour under the whole rectangle first, so the rounded corners blend into
        // it and not into the white of the picture.
        p.fillRect(r, kTitle);
        p.setRenderHint(QPainter::Antialiasing, true);
        RoundRect(p, r, 3, backs[i], backs[i]);
        // The glyph's square of 14 is centred across the wider button.
        DrawGlyph(p, GlyphClose, QRectF(r.center().x() - 7, r.top(), 14, 14), Qt::white, 1.6);
    }
    return image;
}

QImage MainFrame()
{
    QImage image = NewImage(148, 140, Qt::white);
    QPainter p(&image);
    p.setPen(QColor(143, 163, 184));
    // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height, so
    // 147 by 139 reaches the edges of the 148 by 140 picture.
    p.drawRect(0, 0, 147, 139);
    return image;
}

QImage Header(int w, int h)
{
    QImage image = NewImage(w, h, QColor(234, 239, 245));
    QPainter p(&image);
    // The dividing line takes the bottom row, inside the given height.
    p.fillRect(0, h - 1, w, 1, kBorder);
    return image;
}

QImage Logo(const QString& word)
{
    QImage image = NewImage(68, 68);
    QPainter p;
    BeginPainter(p, image);
    RoundRect(p, QRectF(8, 8, 52, 52), 12, kBlue, kBlue);
    DrawText(p, QRectF(8, 8, 52, 52), word, Qt::white, 16, true);
    return image;
}

// The About header: the title bar's blue carried on as a band, a faint mesh of linked nodes
// and a network glyph in a soft disc. No text: the band is the same for every program.
QImage AboutBanner()
{
    const int w = 356, h = 58;
    QImage image = NewImage(w, h);
    QPainter p;
    BeginPainter(p, image);
    // Runs from the top left corner to the bottom right one, so the blend is slanted.
    QLinearGradient band(0, 0, w, h);
    band.setColorAt(0.0, kTitle);
    band.setColorAt(1.0, kBlue);
    p.fillRect(QRectF(0, 0, w, h), band);

    // Nodes on a loose grid, each shifted by a fixed pseudo-random amount; every node is linked
    // to its right and lower neighbours. The mesh fades in from the left.
    const int cols = 12, rows = 3;
    QPointF nodes[rows][cols];
    // Each call starts from the same seed, so the mesh does not change from one drawing to the
    // next.
    unsigned seed = 7;
    auto jitter = [&seed](qreal span) {
        // The product is meant to wrap around, which unsigned arithmetic defines.
        seed = seed * 1103515245u + 12345u;
        // Eight bits of the seed become a shift from -span/2 to +span/2, so a span of 14 moves a
        // node by at most 7 either way.
        return span * (((seed >> 16) & 0xff) / 255.0 - 0.5);
    };
    // Columns are 27 apart, rows 20, and the middle row is moved right by 13: before its shift,
    // row 1 column 2 is at (70 + 54 + 13, 29) = (137, 29). The last column lies beyond the right
    // edge, at 360 or more, so the links run out of the picture.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            nodes[r][c] = QPointF(70 + c * 27 + (r % 2) * 13 + jitter(14), 9 + r * 20 + jitter(10));
    // Gives 0 up to x = 60 and 1 at the right edge. Halfway, at x = 208, it is 0.5, so a line
    // there gets an alpha of 20 + 20 = 40.
    auto alphaAt = [w](qreal x) { return qBound(0.0, (x - 60) / (w - 60), 1.0); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QPointF a = nodes[r][c];
            QColor line(255, 255, 255, int(20 + 40 * alphaAt(a.x())));
            p.setPen(QPen(line, 1.0));
            if (c + 1 < cols)
                p.drawLine(a, nodes[r][c + 1]);
            if (r + 1 < rows)
                p.drawLine(a, nodes[r + 1][c]);
            // Adds a diagonal to some of the cells only, which breaks up the regular grid.
            if (r + 1 < rows && c + 1 < cols && (r + c) % 3 == 0)
                p.drawLine(a, nodes[r + 1][c + 1]);
        }
    // A second pass, after all lines are down, so that no link crosses over a node.
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QPointF a = nodes[r][c];
            // Counting row by row, nodes 2, 7, 12 and so on are larger and brighter.
            const bool big = (r * cols + c) % 5 == 2;
            p.setBrush(QColor(255, 255, 255, int(50 + (big ? 110 : 70) * alphaAt(a.x()))));
            p.drawEllipse(a, big ? 2.4 : 1.5, big ? 2.4 : 1.5);
        }

    // The two faint discs lie on each other, so the inner one comes out brighter. They share the
    // centre (34, 29) with the glyph below.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(34, 29), 21, 21);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QPointF(34, 29), 16, 16);
    DrawGlyph(p, GlyphNetwork, QRectF(20, 15, 28, 28), Qt::white, 1.8);

    // Drawn last so that the mesh does not cross the closing line.
    p.fillRect(QRectF(0, h - 1, w, 1), kBlueDark);
    return image;
}

QImage Package()
{
    QImage image = NewImage(218, 42);
    QPainter p;
    BeginPainter(p, image);
    RoundRect(p, QRectF(0, 0, 218, 42), 6, kBlueLight, kBorder);
    DrawGlyph(p, GlyphRecorder, QRectF(8, 5, 32, 32), kBlue, 1.8);
    // Plain bars stand in for lines of text. With no words in it, the one picture serves both
    // package names in the catalogue.
    p.fillRect(QRectF(52, 14, 120, 5), QColor(170, 195, 226));
    p.fillRect(QRectF(52, 25, 80, 4), QColor(196, 214, 236));
    return image;
}

QImage Busy(int frame, int frames)
{
    QImage image = NewImage(59, 59);
    QPainter p;
    BeginPainter(p, image);
    const QPointF c(29.5, 29.5);
    for (int i = 0; i < frames; ++i) {
        // How many steps a dot lies behind the leading one. In frame 0 of 12, dot 0 has age 0, dot
        // 11 age 1 and dot 1 age 11; adding frames keeps the remainder from going negative.
        const int age = (frame - i + frames) % frames;
        // Taking off 90 degrees puts dot 0 at the top; the dots then follow clockwise.
        const qreal a = qDegreesToRadians(360.0 * i / frames - 90.0);
        QColor dot = kBlue;
        // Fades with age: of 12 dots, the oldest keeps 1 - 0.8 * 11 / 12, about 0.27. Its radius
        // shrinks in the same way, from 4 to about 2.6.
        dot.setAlphaF(1.0 - 0.8 * age / frames);
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        const qreal r = 4.0 - 1.5 * age / frames;
        p.drawEllipse(c + QPointF(19 * qCos(a), 19 * qSin(a)), r, r);
    }
    return image;
}

QByteArray SpinnerGif()
{
    // One full turn: each frame moves the lead by one dot, and there are as many dots as frames,
    // so the last frame runs on into the first.
    constexpr int kFrames = 12;
    // Entry 0 is only the place of the transparent index. White that should be seen is entry 1,
    // where t is 0, and the full blue is entry 15; the 16 entries fill a 4-bit table exactly.
    QVector<QColor> palette{Qt::white};
    for (int i = 0; i < 15; ++i) {
        const qreal t = i / 14.0;  // from the page colour to the full blue
        palette.append(QColor(int(255 + (kBlue.red() - 255) * t), int(255 + (kBlue.green() - 255) * t),
                              int(255 + (kBlue.blue() - 255) * t)));
    }
    // Twelve frames of 8 hundredths make a turn of just under a second.
    CGifWriter gif(59, 59, palette, 8);
    for (int f = 0; f < kFrames; ++f) {
        QImage frame = Busy(f, kFrames);
        // Blend onto white so partly transparent dots map to lighter blues.
        QImage flat = NewImage(59, 59, Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, frame);
        p.end();
        // Flattening made every pixel opaque, so the alpha is tested on the original frame. Nearly
        // clear pixels are set to 0, which the writer maps to its transparent index.
        for (int y = 0; y < 59; ++y)
            for (int x = 0; x < 59; ++x)
                if (qAlpha(frame.pixel(x, y)) < 20)
                    flat.setPixel(x, y, 0);
        gif.AddFrame(flat);
    }
    return gif.Data();
}

QImage AppIcon(int size, const QString& word)
{
    QImage image = NewImage(size, size);
    QPainter p;
    BeginPainter(p, image);
    // Corner and line width follow the size: 6.4 and about 2.3 at 32 pixels, 3.2 and about 1.1 at
    // 16.
    RoundRect(p, QRectF(0, 0, size, size), size / 5.0, kBlue, kBlue);
    DrawGlyph(p, GlyphNetwork, QRectF(size * 0.15, size * 0.15, size * 0.7, size * 0.7), Qt::white, size / 14.0);
    Q_UNUSED(word);
    return image;
}

QImage Cursor()
{
    QImage image = NewImage(24, 24);
    QPainter p;
    BeginPainter(p, image);
    DrawGlyph(p, GlyphHand, QRectF(0, 0, 24, 24), kText, 1.2);
    return image;
}

// Suffixes pair with states by position, so a list must follow the order normal, hover, pressed,
// disabled and hold at most four. A shorter list leaves out the last states.
void AddStates(std::vector<SkinImage>& out, const QString& stem, const QStringList& suffixes, QSize size,
               const std::function<QImage(State)>& draw)
{
    const State states[] = {Normal, Hover, Pressed, Disabled};
    for (int i = 0; i < suffixes.size(); ++i) {
        const State s = states[i];
        // Copies the drawing function and the state, because the entry is called long after this
        // function has returned.
        out.push_back({stem + suffixes[i] + ".png", size, [draw, s] { return draw(s); }});
    }
}

}  // namespace

std::vector<SkinImage> SkinCatalog()
{
    std::vector<SkinImage> c;
    auto add = [&c](const QString& name, QSize size, std::function<QImage()> draw) {
        c.push_back({name, size, std::move(draw)});
    };

    // Frames and fills.
    add("Frame.png", {148, 170}, DialogFrame);
    add("FrameMain.png", {148, 140}, MainFrame);
    add("bgColorWhite.png", {8, 8}, [] { return Solid(8, 8, Qt::white); });
    add("bgColorMain.png", {8, 8}, [] { return Solid(8, 8, QColor(238, 242, 246)); });
    add("background.png", {8, 8}, [] { return Solid(8, 8, Qt::white); });
    add("bg_monitor.png", {8, 8}, [] { return Solid(8, 8, QColor(247, 249, 251)); });
    add("menu_bg.png", {8, 8}, [] { return Solid(8, 8, Qt::white); });

    // Push buttons.
    const QStringList btn = {"_nor", "_over", "_down", "_dis"};
    AddStates(c, "btn", btn, {72, 25}, [](State s) { return PushButton(72, 25, s); });
    // The same drawings as the set above, offered again under other file names.
    add("btn-dis.png", {72, 25}, [] { return PushButton(72, 25, Disabled); });
    add("button_h.png", {72, 25}, [] { return PushButton(72, 25, Hover); });
    add("button_p.png", {72, 25}, [] { return PushButton(72, 25, Pressed); });
    add("button_d.png", {72, 25}, [] { return PushButton(72, 25, Disabled); });
    const QStringList nhpd = {"_n", "_h", "_p", "_d"};
    AddStates(c, "upgrade", nhpd, {76, 23}, [](State s) { return PrimaryButton(76, 23, s); });

    // Window and cell icon buttons.
    const QStringList words = {"-normal", "-hover", "-pressed", "-disabled"};
    // The last two flags choose the red danger look and the see-through title strip colours. Close
    // sets both, the next two only the second, and the cell buttons after them neither.
    AddStates(c, "close", words, {24, 24}, [](State s) { return IconButton(24, s, GlyphClose, true, true); });
    AddStates(c, "min", words, {24, 24}, [](State s) { return IconButton(24, s, GlyphMinimise, false, true); });
    AddStates(c, "about", words, {24, 24}, [](State s) { return IconButton(24, s, GlyphInfo, false, true); });
    AddStates(c, "list_ip", nhpd, {24, 24}, [](State s) { return IconButton(24, s, GlyphNetwork); });
    AddStates(c, "digital", nhpd, {24, 24}, [](State s) { return IconButton(24, s, GlyphWrench); });
    AddStates(c, "ie", nhpd, {24, 24}, [](State s) { return IconButton(24, s, GlyphGlobe); });
    add("btn_filter_nor.png", {24, 24}, [] { return IconButton(24, Normal, GlyphSearch); });
    add("btn_filter_over.png", {24, 24}, [] { return IconButton(24, Hover, GlyphSearch); });
    add("btn_settop_normal.png", {24, 24}, [] { return IconButton(24, Normal, GlyphPin, false, true); });
    // The second picture of the pin, hide and eraser buttons is drawn in the pressed look,
    // whatever its name ends in; the filter button above uses hover.
    add("btn_settop_over.png", {24, 24}, [] { return IconButton(24, Pressed, GlyphPin, false, true); });
    add("btn_setHide_normal.png", {24, 24}, [] { return IconButton(24, Normal, GlyphHide, false, true); });
    add("btn_setHide_down.png", {24, 24}, [] { return IconButton(24, Pressed, GlyphHide, false, true); });
    add("btn_clear_normal.png", {24, 24}, [] { return IconButton(24, Normal, GlyphEraser, false, true); });
    add("btn_clear_over.png", {24, 24}, [] { return IconButton(24, Pressed, GlyphEraser, false, true); });
    // At this size 14 / 14 would give a line of 1.0, so the lower limit of 1.4 applies.
    add("mac_close_nor.png", {14, 14}, [] { return IconButton(14, Normal, GlyphClose); });

    // Tool bar buttons.
    AddStates(c, "update", nhpd, {59, 59}, [](State s) { return IconButton(59, s, GlyphRefresh); });
    // The Chinese tool bar's search-method button: the English one's caption in Chinese ("IP Search").
    AddStates(c, "search_setting", nhpd, {116, 32},
              [](State s) { return PushButton(116, 32, s, GlyphGear, QString::fromUtf8("IP\u641C\u7D22")); });
    AddStates(c, "ip_other", nhpd, {116, 32}, [](State s) { return PushButton(116, 32, s, GlyphSearch, "IP Search"); });
    // Three suffixes only, so no disabled picture is made for the login button.
    const QStringList loginWords = {"_nor", "_over", "_down"};
    AddStates(c, "login_dev", loginWords, {122, 38}, [](State s) { return PushButton(122, 38, s, GlyphLogin, "Login"); });

    // Wide command buttons: the control writes the caption right of the icon.
    const QStringList hovpre = {"_nor", "_hov", "_pre", "_dis"};
    const std::pair<const char*, Glyph> wide[] = {{"modify_ip", GlyphNetwork}, {"ipadd", GlyphPlus},
                                                  {"delect", GlyphTrash},      {"input", GlyphImport},
                                                  {"output", GlyphExport}};
    for (const auto& w : wide) {
        // Takes the glyph out of the loop's table, which no longer exists when the picture is
        // drawn.
        const Glyph g = w.second;
        AddStates(c, w.first, hovpre, {160, 30}, [g](State s) { return PushButton(160, 30, s, g); });
    }
    AddStates(c, "batchupgrade", hovpre, {200, 30}, [](State s) { return PushButton(200, 30, s, GlyphUpload); });

    // Navigation tiles and tabs.
    add("home_check.png", {68, 68}, [] { return NavTile(true, false, GlyphHome); });
    add("home_h.png", {68, 68}, [] { return NavTile(false, true, GlyphHome); });
    add("home_n.png", {68, 68}, [] { return NavTile(false, false, GlyphHome); });
    // These tiles come in two looks; only the home tile above also has a hover picture.
    const std::pair<const char*, Glyph> nav[] = {{"ModifyIPs", GlyphNetwork}, {"System", GlyphGear}, {"Upgrade", GlyphUpload}};
    for (const auto& n : nav) {
        const Glyph g = n.second;
        add(QString(n.first) + "_Check.png", {68, 68}, [g] { return NavTile(true, false, g); });
        add(QString(n.first) + "_unCheck.png", {68, 68}, [g] { return NavTile(false, false, g); });
    }
    for (const char* tab : {"tabAll", "tabFilter"}) {
        add(QString(tab) + "_Check.png", {100, 36}, [] { return Tab(true); });
        add(QString(tab) + "_unCheck.png", {100, 36}, [] { return Tab(false); });
    }

    // Check boxes, radios and results.
    add("Select_Check.png", {16, 16}, [] { return CheckBox(true, true); });
    add("Select_unCheck.png", {16, 16}, [] { return CheckBox(false, true); });
    // The same picture as Select_UnableUnCheck below; both names are served.
    add("Select_Unable.png", {16, 16}, [] { return CheckBox(false, false); });
    add("Select_UnableCheck.png", {16, 16}, [] { return CheckBox(true, false); });
    add("Select_UnableUnCheck.png", {16, 16}, [] { return CheckBox(false, false); });
    add("radio_check.png", {16, 16}, [] { return Radio(true); });
    add("radio_uncheck.png", {16, 16}, [] { return Radio(false); });
    add("ok.png", {20, 20}, [] { return Badge(true, 0); });
    add("ok_hover.png", {20, 20}, [] { return Badge(true, 20); });
    add("ok_press.png", {20, 20}, [] { return Badge(true, -20); });
    add("error.png", {20, 20}, [] { return Badge(false, 0); });
    add("erro_hover.png", {20, 20}, [] { return Badge(false, 20); });
    add("erro_press.png", {20, 20}, [] { return Badge(false, -20); });
    add("icon_ipc.png", {16, 16}, [] { return DeviceIcon(GlyphCamera); });
    add("icon_sd.png", {16, 16}, [] { return DeviceIcon(GlyphDome); });
    add("icon_dvr.png", {16, 16}, [] { return DeviceIcon(GlyphRecorder); });
    add("icon_nvr.png", {16, 16}, [] { return DeviceIcon(GlyphServer); });

    // Fields, as wide and high as the programs' usual fields; the controls stretch them keeping the frame.
    add("bg_edit.png", {200, 25}, [] { return Edit(200, 25, true); });
    add("bg_ipedit_nor.png", {200, 25}, [] { return Edit(200, 25, true); });
    add("bg_ipedit_dis.png", {200, 25}, [] { return Edit(200, 25, false); });
    // Four bands of 22 make the 88 rows; the next field has four of 26 for 104.
    add("ComboBox_small.png", {88, 88}, [] { return DropStates(88, 22, {0, 22, 44, 66}, 20, false); });
    add("ComboBox.png", {181, 104}, [] { return DropStates(181, 26, {0, 26, 52, 78}, 20, false); });
    add("bg_time_noal.png", {181, 98}, [] { return DropStates(181, 26, {0, 26, 52, 72}, 20, true); });

    // Pictures and decorations.
    add("tittle.png", {200, 34}, [] { return Header(200, 34); });
    add("filterSeperater.png", {1, 42}, [] { return Solid(1, 42, kBorder); });
    // A section rule: pictures stretch it over thin rectangles, so it is one even line.
    add("border.png", {16, 1}, [] { return Solid(16, 1, kBorder); });
    add("AboutPic.png", {356, 58}, AboutBanner);
    add("package_center.png", {218, 42}, Package);
    add("package_center_chn.png", {218, 42}, Package);
    add("ZEL_logo.png", {68, 68}, [] { return Logo("ZEL"); });
    add("QOM_logo.png", {68, 68}, [] { return Logo("QOM"); });
    add("hand_pointing.png", {24, 24}, Cursor);
    add("scrollbar.png", {14, 60}, [] {
        QImage image = NewImage(14, 60, kBack);
        QPainter p;
        BeginPainter(p, image);
        // The thumb is centred: 3 pixels free at each side of the 14 and 10 at each end of the 60.
        RoundRect(p, QRectF(3, 10, 8, 40), 4, QColor(196, 204, 214), Qt::transparent);
        return image;
    });
    add("treeCheckbox.png", {42, 14}, [] {
        QImage image = NewImage(42, 14);
        QPainter p(&image);
        // The 16-pixel boxes are scaled down to 14 and set side by side: clear, checked, disabled.
        p.drawImage(QRectF(0, 0, 14, 14), CheckBox(false, true));
        p.drawImage(QRectF(14, 0, 14, 14), CheckBox(true, true));
        p.drawImage(QRectF(28, 0, 14, 14), CheckBox(false, false));
        return image;
    });
    add("treeState.png", {28, 14}, [] {
        QImage image = NewImage(28, 14);
        QPainter p;
        BeginPainter(p, image);
        DrawGlyph(p, GlyphArrowDown, QRectF(0, 0, 14, 14), kGlyph, 1.5);
        // Moving to (14, 14) and turning back by 90 degrees maps the square drawn next onto x 14
        // to 28, y 0 to 14. The down arrow becomes one that points right.
        p.translate(14, 14);
        p.rotate(-90);
        DrawGlyph(p, GlyphArrowDown, QRectF(0, 0, 14, 14), kGlyph, 1.5);
        return image;
    });
    add("ListCtrlnew.png", {160, 80}, [] {
        QImage image = NewImage(160, 80, Qt::white);
        QPainter p(&image);
        // Header rows 0 to 39, a line at row 40, then two row colours of 13 rows each from 41 and
        // 54; the rest stays white.
        p.fillRect(0, 0, 160, 40, QColor(234, 239, 245));
        p.fillRect(0, 40, 160, 1, kBorder);
        p.fillRect(0, 41, 160, 13, QColor(252, 252, 252));
        p.fillRect(0, 54, 160, 13, QColor(246, 247, 250));
        return image;
    });
    return c;
}

std::vector<SkinFile> SkinFiles()
{
    std::vector<SkinFile> files;
    files.push_back({"update_p.gif", {59, 59}, SpinnerGif, 12});
    for (const char* word : {"ZEL", "QOM"}) {
        // A string of its own, copied into the function below, which runs after the loop has
        // ended.
        const QString w(word);
        files.push_back({w + "_main.ico", {32, 32}, [w] {
                             // One icon file holds both sizes; the entry states the larger one.
                             return IcoData({AppIcon(32, w), AppIcon(16, w)});
                         },
                         1});
    }
    return files;
}
