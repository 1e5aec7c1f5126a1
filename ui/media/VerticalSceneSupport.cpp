#include "ui/media/VerticalSceneSupport.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTNumSpiner.h"

#include <QBrush>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPen>

#include <cwchar>

namespace vscene {

QString Format(double value)
{
    wchar_t buffer[200] = {};
    std::swprintf(buffer, 200, L"%0.1f", value);
    return QString::fromWCharArray(buffer);
}

QGraphicsView* MakeView(QWidget* parent, QGraphicsScene*& scene, const QColor& background)
{
    scene = new QGraphicsScene(parent);
    scene->setBackgroundBrush(background);
    auto* view = new QGraphicsView(scene, parent);
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    return view;
}

CVXQTGraphicsLineItem* AddLine(QGraphicsScene* scene, const QColor& colour)
{
    auto* line = new CVXQTGraphicsLineItem;
    line->setPen(QPen(QBrush(colour), 1, Qt::SolidLine));
    scene->addItem(line);
    return line;
}

QGraphicsSimpleTextItem* AddText(QGraphicsScene* scene)
{
    auto* text = new QGraphicsSimpleTextItem;
    text->setBrush(Qt::white);
    scene->addItem(text);
    return text;
}

QGraphicsProxyWidget* AddSpinBox(QGraphicsScene* scene, IVXNumSpinerEvent* pSink, int nMax, int nValue,
                                 CVXQTNumSpiner*& spin)
{
    spin = new CVXQTNumSpiner(pSink);
    spin->setRange(1, nMax);
    spin->setValue(nValue);
    QGraphicsProxyWidget* proxy = scene->addWidget(spin);
    return proxy;
}

QRectF Corners(double left, double top, double right, double bottom)
{
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace vscene
