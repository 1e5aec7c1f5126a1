/*
 * Paints the building blocks of a skin image with QPainter: blank canvases, rounded boxes, line
 * glyphs and captions, along with the palette and the colours for each mouse state. A drawing
 * starts with NewImage and BeginPainter; RoundRect, DrawGlyph and DrawText then need that painter
 * to be active. Those three save and restore the painter's state, so no pen, brush or font leaks
 * from one call into the next. The fill and border of a StateColours fit RoundRect, its glyph
 * colour fits DrawGlyph.
 */
#include "SkinPainter.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>

namespace skin {

// The extern declarations in the header give these constants external linkage; without that
// include a const at namespace scope would stay local to this file.
const QColor kBlue(59, 120, 194);
const QColor kBlueLight(227, 237, 249);
const QColor kBlueDark(44, 95, 158);
const QColor kTitle(60, 110, 168);
const QColor kText(51, 51, 51);
const QColor kGlyph(91, 107, 124);
const QColor kBorder(185, 195, 206);
const QColor kBack(244, 246, 249);
const QColor kDisabledFill(238, 240, 243);
const QColor kDisabledLine(208, 213, 219);
const QColor kGreen(60, 166, 92);
const QColor kRed(214, 76, 76);

StateColours ButtonColours(State state)
{
    switch (state) {
    // Values follow the field order fill, border, glyph. The hover and pressed fills are literals
    // repeated in IconColours, so a change of tint has to be made in both functions.
    case Hover: return {QColor(227, 237, 249), QColor(86, 144, 214), kBlue};
    case Pressed: return {QColor(207, 224, 245), kBlueDark, kBlueDark};
    case Disabled: return {kDisabledFill, kDisabledLine, QColor(169, 178, 188)};
    // Normal shares the default branch, so a value outside the enum also gets the normal colours.
    case Normal:
    default: return {QColor(248, 250, 252), QColor(157, 176, 198), kGlyph};
    }
}

// Fill and border are equal in every state, so the tinted square shows no outline. Transparent has
// alpha 0, which makes RoundRect draw neither part.
StateColours IconColours(State state)
{
    switch (state) {
    case Hover: return {QColor(227, 237, 249), QColor(227, 237, 249), kBlue};
    case Pressed: return {QColor(207, 224, 245), QColor(207, 224, 245), kBlueDark};
    case Disabled: return {Qt::transparent, Qt::transparent, QColor(190, 197, 205)};
    case Normal:
    default: return {Qt::transparent, Qt::transparent, kGlyph};
    }
}

QImage NewImage(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed even when the colour is
    // transparent.
    image.fill(fill);
    return image;
}

// The image must outlive the painting, because the painter keeps a pointer to it. The hints come
// after begin(), which resets the painter to its defaults.
void BeginPainter(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void RoundRect(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& border)
{
    p.save();
    // An alpha of 0 turns the outline or the fill off altogether; a partly transparent colour is
    // still drawn.
    p.setPen(border.alpha() ? QPen(border, 1.0) : Qt::NoPen);
    p.setBrush(fill.alpha() ? QBrush(fill) : Qt::NoBrush);
    // The half pixel inset centres the 1 pixel outline on whole pixels. A box from 0 to 20 is
    // stroked along 0.5 and 19.5, so the line covers 0 to 1 and 19 to 20 and stays crisp inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

namespace {

// Turns fractions of the box into painter coordinates: with left 4 and width 16, fx 0.25 gives 8.
// Fractions are not clamped, so values beyond 0 to 1 land outside the box.
QPointF At(const QRectF& b, qreal fx, qreal fy)
{
    return QPointF(b.left() + fx * b.width(), b.top() + fy * b.height());
}

}  // namespace

// Shapes are given as fractions of the box and scale with it, while the stroke width and the
// corner radii of 1.5 or 2 are absolute. A much larger box therefore needs a larger width to keep
// the same weight.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& colour, qreal width)
{
    p.save();
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF& b = box;
    auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(At(b, x1, y1), At(b, x2, y2)); };
    auto rect = [&](qreal x1, qreal y1, qreal x2, qreal y2) { return QRectF(At(b, x1, y1), At(b, x2, y2)); };
    switch (glyph) {
    case GlyphClose:
        line(0.25, 0.25, 0.75, 0.75);
        line(0.75, 0.25, 0.25, 0.75);
        break;
    case GlyphMinimise:
        line(0.25, 0.62, 0.75, 0.62);
        break;
    case GlyphInfo: {
        // A stem with a flat top and a separate dot above it, so the "i" does not read as a bar.
        p.drawEllipse(rect(0.14, 0.14, 0.86, 0.86));
        // The stem is at least 2 units wide, and the flat cap keeps its ends from growing towards
        // the dot.
        p.setPen(QPen(colour, qMax(width, 2.0), Qt::SolidLine, Qt::FlatCap));
        line(0.5, 0.44, 0.5, 0.72);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // At the default width of 1.6 the radius is 2.0 * 0.62 = 1.24, a dot 2.48 across and so a
        // little wider than the stem. It is filled without a pen, which would enlarge it.
        const qreal r = qMax(width, 2.0) * 0.62;
        p.drawEllipse(At(b, 0.5, 0.3), r, r);
        break;
    }
    case GlyphRefresh: {
        const QRectF r = rect(0.22, 0.22, 0.78, 0.78);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc runs from 30 to 310 degrees and leaves an 80 degree gap on the right.
        p.drawArc(r, 30 * 16, 280 * 16);
        const qreal a = qDegreesToRadians(30.0);
        // The arrowhead sits where the arc starts, so its 30 degrees must match the start angle
        // above. The sine is subtracted because y grows downwards: in a 20 unit box at the origin
        // the tip is near (14.85, 7.2).
        const QPointF tip(r.center().x() + r.width() / 2 * qCos(a), r.center().y() - r.height() / 2 * qSin(a));
        const qreal s = b.width() * 0.12;
        p.drawLine(tip, tip + QPointF(-s * 1.2, -s * 0.2));
        p.drawLine(tip, tip + QPointF(s * 0.2, -s * 1.2));
        break;
    }
    case GlyphGear: {
        const QPointF c = At(b, 0.5, 0.5);
        // The teeth run from 0.252 to 0.32 of the box width and the ring has radius 0.234, so the
        // teeth begin just outside it. Changing one factor alone can open a gap or push the teeth
        // into the ring.
        const qreal r1 = b.width() * 0.18, r2 = b.width() * 0.32;
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(45.0 * i);
            p.drawLine(c + QPointF(r1 * 1.4 * qCos(a), r1 * 1.4 * qSin(a)), c + QPointF(r2 * qCos(a), r2 * qSin(a)));
        }
        p.drawEllipse(c, r1 * 1.3, r1 * 1.3);
        p.drawEllipse(c, r1 * 0.5, r1 * 0.5);
        break;
    }
    case GlyphSearch:
        p.drawEllipse(rect(0.2, 0.2, 0.62, 0.62));
        // The handle starts just beyond the lens, whose edge crosses the diagonal at about 0.56.
        line(0.58, 0.58, 0.8, 0.8);
        break;
    case GlyphPlus:
        line(0.5, 0.22, 0.5, 0.78);
        line(0.22, 0.5, 0.78, 0.5);
        break;
    case GlyphTrash:
        line(0.22, 0.3, 0.78, 0.3);
        line(0.42, 0.22, 0.58, 0.22);
        p.drawRoundedRect(rect(0.3, 0.3, 0.7, 0.8), 1.5, 1.5);
        line(0.44, 0.42, 0.44, 0.68);
        line(0.56, 0.42, 0.56, 0.68);
        break;
    case GlyphImport:
        line(0.5, 0.18, 0.5, 0.62);
        line(0.34, 0.48, 0.5, 0.64);
        line(0.66, 0.48, 0.5, 0.64);
        line(0.22, 0.66, 0.22, 0.8);
        line(0.22, 0.8, 0.78, 0.8);
        line(0.78, 0.8, 0.78, 0.66);
        break;
    case GlyphExport:
        line(0.5, 0.64, 0.5, 0.2);
        line(0.34, 0.36, 0.5, 0.2);
        line(0.66, 0.36, 0.5, 0.2);
        line(0.22, 0.66, 0.22, 0.8);
        line(0.22, 0.8, 0.78, 0.8);
        line(0.78, 0.8, 0.78, 0.66);
        break;
    case GlyphUpload:
        line(0.5, 0.78, 0.5, 0.24);
        line(0.28, 0.46, 0.5, 0.24);
        line(0.72, 0.46, 0.5, 0.24);
        break;
    case GlyphNetwork:
        p.drawRoundedRect(rect(0.38, 0.16, 0.62, 0.36), 1.5, 1.5);
        p.drawRoundedRect(rect(0.14, 0.64, 0.38, 0.84), 1.5, 1.5);
        p.drawRoundedRect(rect(0.62, 0.64, 0.86, 0.84), 1.5, 1.5);
        line(0.5, 0.36, 0.5, 0.5);
        line(0.26, 0.5, 0.74, 0.5);
        line(0.26, 0.5, 0.26, 0.64);
        line(0.74, 0.5, 0.74, 0.64);
        break;
    case GlyphWrench: {
        // An open jaw at the top right and a handle: unlike the search glyph's closed lens.
        const QRectF head = rect(0.48, 0.16, 0.84, 0.52);
        // Sweeps from 100 to 350 degrees; the 110 degrees left open form the jaw facing up and
        // right.
        p.drawArc(head, 100 * 16, 250 * 16);
        p.setPen(QPen(colour, width * 1.5, Qt::SolidLine, Qt::RoundCap));
        line(0.54, 0.46, 0.2, 0.8);
        break;
    }
    case GlyphGlobe:
        p.drawEllipse(rect(0.18, 0.18, 0.82, 0.82));
        p.drawEllipse(rect(0.36, 0.18, 0.64, 0.82));
        line(0.18, 0.5, 0.82, 0.5);
        break;
    case GlyphCheck:
        line(0.25, 0.52, 0.43, 0.7);
        line(0.43, 0.7, 0.76, 0.32);
        break;
    case GlyphCross:
        line(0.3, 0.3, 0.7, 0.7);
        line(0.7, 0.3, 0.3, 0.7);
        break;
    case GlyphHome: {
        QPainterPath path;
        path.moveTo(At(b, 0.18, 0.48));
        path.lineTo(At(b, 0.5, 0.2));
        path.lineTo(At(b, 0.82, 0.48));
        p.drawPath(path);
        p.drawRect(rect(0.28, 0.46, 0.72, 0.8));
        p.drawRect(rect(0.44, 0.6, 0.56, 0.8));
        break;
    }
    case GlyphPin:
        line(0.5, 0.62, 0.5, 0.84);
        p.drawRoundedRect(rect(0.36, 0.18, 0.64, 0.46), 2, 2);
        line(0.26, 0.6, 0.74, 0.6);
        line(0.36, 0.46, 0.3, 0.6);
        line(0.64, 0.46, 0.7, 0.6);
        break;
    case GlyphHide:
        line(0.22, 0.3, 0.78, 0.3);
        line(0.5, 0.42, 0.5, 0.78);
        line(0.34, 0.62, 0.5, 0.78);
        line(0.66, 0.62, 0.5, 0.78);
        break;
    case GlyphEraser:
        line(0.2, 0.8, 0.8, 0.8);
        p.drawPolygon(QPolygonF({At(b, 0.3, 0.72), At(b, 0.62, 0.26), At(b, 0.82, 0.4), At(b, 0.5, 0.8)}));
        break;
    case GlyphCamera:
        p.drawRoundedRect(rect(0.14, 0.3, 0.66, 0.62), 1.5, 1.5);
        p.drawPolygon(QPolygonF({At(b, 0.66, 0.4), At(b, 0.86, 0.3), At(b, 0.86, 0.62), At(b, 0.66, 0.52)}));
        line(0.36, 0.62, 0.36, 0.82);
        line(0.24, 0.82, 0.5, 0.82);
        break;
    case GlyphDome:
        // The upper half of an ellipse centred at 0.58 of the height, so its flat side falls on
        // the base line drawn next.
        p.drawChord(rect(0.16, 0.24, 0.84, 0.92), 0, 180 * 16);
        line(0.1, 0.58, 0.9, 0.58);
        p.drawEllipse(rect(0.42, 0.36, 0.58, 0.52));
        break;
    case GlyphRecorder:
        p.drawRoundedRect(rect(0.1, 0.3, 0.9, 0.7), 2, 2);
        p.drawEllipse(rect(0.2, 0.44, 0.3, 0.56));
        p.drawEllipse(rect(0.36, 0.44, 0.46, 0.56));
        line(0.6, 0.5, 0.8, 0.5);
        break;
    case GlyphServer:
        p.drawRoundedRect(rect(0.12, 0.2, 0.88, 0.46), 2, 2);
        p.drawRoundedRect(rect(0.12, 0.54, 0.88, 0.8), 2, 2);
        line(0.62, 0.33, 0.78, 0.33);
        line(0.62, 0.67, 0.78, 0.67);
        break;
    case GlyphLogin:
        line(0.2, 0.5, 0.6, 0.5);
        line(0.46, 0.36, 0.6, 0.5);
        line(0.46, 0.64, 0.6, 0.5);
        line(0.5, 0.2, 0.8, 0.2);
        line(0.8, 0.2, 0.8, 0.8);
        line(0.8, 0.8, 0.5, 0.8);
        break;
    case GlyphArrowDown:
        line(0.3, 0.4, 0.5, 0.6);
        line(0.7, 0.4, 0.5, 0.6);
        break;
    case GlyphArrowUp:
        line(0.3, 0.6, 0.5, 0.4);
        line(0.7, 0.6, 0.5, 0.4);
        break;
    case GlyphHand: {
        QPainterPath path;
        path.moveTo(At(b, 0.48, 0.86));
        path.lineTo(At(b, 0.3, 0.62));
        path.lineTo(At(b, 0.36, 0.56));
        path.lineTo(At(b, 0.48, 0.64));
        path.lineTo(At(b, 0.48, 0.2));
        // Starts at the left end of the ellipse, exactly where the path stands, and the negative
        // sweep goes clockwise over the top to (0.62, 0.2). This rounds the fingertip without an
        // extra joining line.
        path.arcTo(rect(0.48, 0.14, 0.62, 0.26), 180, -180);
        path.lineTo(At(b, 0.62, 0.46));
        path.lineTo(At(b, 0.8, 0.5));
        path.lineTo(At(b, 0.78, 0.86));
        path.closeSubpath();
        // Filled in white, so the hand covers whatever was painted beneath it instead of letting
        // it show through the outline.
        p.setBrush(Qt::white);
        p.drawPath(path);
        break;
    }
    }
    p.restore();
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixelSize, bool bold,
              Qt::Alignment align)
{
    p.save();
    // Chinese captions come from the CJK face the programs install beside DejaVu.
    QFont font;
    // Families are tried in order, so the second face supplies characters that the first one
    // lacks.
    font.setFamilies({"DejaVu Sans", "WenQuanYi Micro Hei"});
    // A size in pixels keeps captions the same height whatever the resolution of the device; it
    // must be above zero.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, align, text);
    p.restore();
}

}  // namespace skin
