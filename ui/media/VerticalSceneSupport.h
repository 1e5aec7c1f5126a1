// Pieces the two vertical scenes share: the graphics view set-up, text and line items, the
// proxied spin boxes and the number format of their labels. GUI thread only.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "platform/WinTypes.h"

class CVXQTGraphicsLineItem;
class CVXQTVSliderItem;
struct ImageVericalStyle;
class CVXQTNumSpiner;
class IVXNumSpinerEvent;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QWidget;

namespace vscene {

constexpr double kPi = 3.1415926535;

inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// "%0.1f" of a value, as every label of the scenes shows it.
QString Format(double value);

// A view filling parent that shows a new scene with the given background.
QGraphicsView* MakeView(QWidget* parent, QGraphicsScene*& scene, const QColor& background);
CVXQTGraphicsLineItem* AddLine(QGraphicsScene* scene, const QColor& colour);
QGraphicsSimpleTextItem* AddText(QGraphicsScene* scene);

// A spin box with range 1 .. nMax and the value, entered into the scene through a proxy.
QGraphicsProxyWidget* AddSpinBox(QGraphicsScene* scene, IVXNumSpinerEvent* pSink, int nMax, int nValue,
                                 CVXQTNumSpiner*& spin);
// Create(): parent, title, geometry from the rectangle and visibility from the style.
int CreateIn(QWidget* self, const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent);
// MoveWindow(RECT*): geometry from the rectangle; nothing for null.
void MoveTo(QWidget* self, const RECT* lpRect);
// A marker's hover, normal and pressed images from skin items first, first + 1, first + 2.
void SkinMarker(CVXQTVSliderItem* marker, const ImageVericalStyle& style, int first);
// The skin's three captions (items 9, 10, 11) as text items at their places, empty ones left
// out; the first sits behind the drawing.
void AddSkinTexts(QGraphicsScene* scene, const ImageVericalStyle& style, double width, double height,
                  QGraphicsSimpleTextItem* (&texts)[3]);
// Removes the skin's captions and spin boxes (a proxy deletes its spin box too).
void DeleteSkinItems(QGraphicsSimpleTextItem* (&texts)[3], QGraphicsProxyWidget* (&proxies)[2],
                     CVXQTNumSpiner* (&spins)[2]);
// Geometry from inclusive corners.
QRectF Corners(double left, double top, double right, double bottom);

} // namespace vscene
