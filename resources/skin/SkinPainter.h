// Drawing helpers of the skin generator: one flat style, a calm blue and grey
// palette, white backgrounds, rounded shapes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace skin {

extern const QColor kBlue;
extern const QColor kBlueLight;
extern const QColor kBlueDark;
extern const QColor kTitle;
extern const QColor kText;
extern const QColor kGlyph;
extern const QColor kBorder;
extern const QColor kBack;
extern const QColor kDisabledFill;
extern const QColor kDisabledLine;
extern const QColor kGreen;
extern const QColor kRed;

// Mouse states of a control image.
enum State { Normal, Hover, Pressed, Disabled };

struct StateColours {
    QColor fill;
    QColor border;
    QColor glyph;
};
// A light push button in one of its states.
StateColours ButtonColours(State state);
// An icon button: transparent when normal, a tinted square under the mouse.
StateColours IconColours(State state);

QImage NewImage(int width, int height, const QColor& fill = Qt::transparent);
void BeginPainter(QPainter& painter, QImage& image);
void RoundRect(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& border);

// Glyphs drawn into a square box, stroked in colour.
enum Glyph {
    GlyphClose, GlyphMinimise, GlyphInfo, GlyphRefresh, GlyphGear, GlyphSearch, GlyphPlus, GlyphTrash,
    GlyphImport, GlyphExport, GlyphUpload, GlyphNetwork, GlyphWrench, GlyphGlobe, GlyphCheck, GlyphCross,
    GlyphHome, GlyphPin, GlyphHide, GlyphEraser, GlyphCamera, GlyphDome, GlyphRecorder, GlyphServer,
    GlyphLogin, GlyphArrowDown, GlyphArrowUp, GlyphHand
};
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& colour, qreal width = 1.6);

void DrawText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixelSize, bool bold,
              Qt::Alignment align = Qt::AlignCenter);

}  // namespace skin
