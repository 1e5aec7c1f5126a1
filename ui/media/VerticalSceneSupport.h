// Pieces the two vertical scenes share: the graphics view set-up, text and line items, the
// proxied spin boxes and the number format of their labels. GUI thread only.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class CVXQTGraphicsLineItem;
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
// Geometry from inclusive corners.
QRectF Corners(double left, double top, double right, double bottom);

} // namespace vscene
