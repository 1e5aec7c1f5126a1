/*
 * Builds and tears down the graphics items and widgets that a vertical scene is made of, as free
 * functions that keep no state. MakeView comes first, since the Add functions need its scene.
 * Items then belong to that scene, while callers hold plain pointers that DeleteSkinItems clears
 * before a new skin is applied.
 */
#include "ui/media/VerticalSceneSupport.h"

#include "ui/media/CVXQTGraphicsLineItem.h"
#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTVSliderItem.h"
#include "ui/VXFramework.h"
#include "ui/VXSkinStyles.h"

#include <QBrush>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPen>

#include <cwchar>

namespace vscene {

int CreateIn(QWidget* self, const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent)
{
    self->setParent(static_cast<QWidget*>(pParent));
    self->setWindowTitle(QStringFromWide(pszTitle));
    self->setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    // Must follow setParent, which hides the widget.
    self->setVisible((dwStyle & WS_VISIBLE) != 0);
    return 1;
}

void MoveTo(QWidget* self, const RECT* lpRect)
{
    if (lpRect)
        self->setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right, lpRect->bottom)));
}

void SkinMarker(CVXQTVSliderItem* marker, const ImageVericalStyle& style, int first)
{
    const auto item = [&style](int i) { return QString::fromStdWString(style.strItem[i]); };
    if (!item(first).isEmpty())
        marker->SetImage(4, item(first));
    if (!item(first + 1).isEmpty())
        marker->SetImage(0, item(first + 1));
    // The third image is used only when the first exists too; an empty item leaves the marker's
    // image as it is.
    if (!item(first).isEmpty() && !item(first + 2).isEmpty())
        marker->SetImage(1, item(first + 2));
}

// Entries of empty captions are not written, so texts must hold null or live items on entry. A
// second call without DeleteSkinItems would overwrite pointers to captions still in the scene.
void AddSkinTexts(QGraphicsScene* scene, const ImageVericalStyle& style, double width, double height,
                  QGraphicsSimpleTextItem* (&texts)[3])
{
    const QPointF textAt[3] = {QPointF(100, 0), QPointF(width - 100, height - 30), QPointF(width - 60, 0)};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromStdWString(style.strItem[9 + i]);
        if (text.isEmpty())
            continue;
        texts[i] = AddText(scene);
        texts[i]->setText(text);
        texts[i]->setPos(textAt[i]);
    }
    if (texts[0])
        texts[0]->setZValue(-0.2);
}

void DeleteSkinItems(QGraphicsSimpleTextItem* (&texts)[3], QGraphicsProxyWidget* (&proxies)[2],
                     CVXQTNumSpiner* (&spins)[2])
{
    for (auto& text : texts) {
        delete text;
        text = nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        delete proxies[i];
        proxies[i] = nullptr;
        // Only cleared, because deleting the proxy has already destroyed the spin box.
        spins[i] = nullptr;
    }
}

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
    // Painter state is not restored between items, so each item's paint code must set the pen and
    // brush it needs.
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
    // The range goes in first so that the value meets the new limits, not the control's initial
    // ones.
    spin->setRange(1, nMax);
    spin->setValue(nValue);
    QGraphicsProxyWidget* proxy = scene->addWidget(spin);
    return proxy;
}

QRectF Corners(double left, double top, double right, double bottom)
{
    // QRectF does not count its far corner as a pixel, hence the added 1: corners 0 and 9 give a
    // size of 10.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace vscene
