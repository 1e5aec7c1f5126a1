/*
 * Sizes and paints a slider from the pixmaps CVXQTSliderCtrl hands out by part number: 0 and 1 are
 * the groove before and after the handle, 2 to 5 the handle's states. The metrics feed Qt's slider
 * geometry, while drawing takes the handle's place from GetHandlePos and uses the sub-control
 * rectangles just as a validity test.
 */
#include "ui/controls/QSliderExStyle.h"

#include "ui/controls/CVXQTSliderCtrl.h"

#include <QPainter>
#include <QStyleOptionSlider>

void QSliderExStyle::polish(QWidget* widget)
{
    // With WA_Hover Qt repaints the widget as the mouse enters and leaves, which the hover image
    // needs.
    widget->setAttribute(Qt::WA_Hover, true);
}

void QSliderExStyle::unpolish(QWidget* widget)
{
    widget->setAttribute(Qt::WA_Hover, false);
}

int QSliderExStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    // A left press on the groove moves the handle straight to that point instead of by a page
    // step.
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}

int QSliderExStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const auto* slider = qobject_cast<const CVXQTSliderCtrl*>(widget);
    if (slider) {
        const bool vertical = slider->orientation() == Qt::Vertical;
        const QPixmap* groove = slider->GetPartPixmap(1);
        const QPixmap* handle = slider->GetPartPixmap(2);
        // A null pixmap breaks out of the switch, so the metric falls back to QCommonStyle, as it
        // does for other widgets.
        switch (metric) {
        case PM_ScrollBarSliderMin:
        case PM_SliderLength:
            if (groove)
                return vertical ? groove->height() : groove->width();
            break;
        case PM_SliderThickness:
            if (groove)
                return vertical ? groove->width() : groove->height();
            break;
        case PM_SliderControlThickness:
            if (handle)
                return vertical ? handle->height() : handle->width();
            break;
        default:
            break;
        }
    }
    return QCommonStyle::pixelMetric(metric, option, widget);
}

void QSliderExStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (control != CC_Slider)
        return;
    const QRect grooveRect = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect handleRect = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
    painter->save();
    const auto* slider = qobject_cast<const CVXQTSliderCtrl*>(widget);
    const auto* opt = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (slider && opt) {
        QPoint centre;
        slider->GetHandlePos(centre, opt->sliderPosition);
        const QPixmap* left = slider->GetPartPixmap(0);
        const QPixmap* right = slider->GetPartPixmap(1);
        if ((opt->subControls & SC_SliderGroove) && grooveRect.isValid() && handleRect.isValid() && left && right) {
            const int x = centre.x();
            // QPainter takes a source width of 0 as the whole rest of the pixmap, so x = 0 must
            // skip the left part. With x = 30 and a right part 100 wide, the left fills columns 0
            // to 29 and the right 30 to 99.
            if (x > 0)
                painter->drawPixmap(0, 0, *left, 0, 0, x, left->height());
            if (x < right->width())
                painter->drawPixmap(x, 0, *right, x, 0, right->width() - x, right->height());
        }
        const QPixmap* handles[4] = {slider->GetPartPixmap(2), slider->GetPartPixmap(3), slider->GetPartPixmap(4),
                                     slider->GetPartPixmap(5)};
        if ((opt->subControls & SC_SliderHandle) && handles[0] && handles[1] && handles[2] && handles[3]) {
            const bool over = opt->state & State_MouseOver;
            const bool enabled = opt->state & State_Enabled;
            const bool sunken = opt->state & State_Sunken;
            // 3 remains for an enabled slider that is hovered but not pressed. If the mouse leaves
            // during a press, 2 is chosen. These are part numbers, hence the index - 2 into
            // handles.
            int index = 3;
            if (over && sunken)
                index = 4;
            else if (!over && enabled)
                index = 2;
            else if (!enabled)
                index = 5;
            const QPixmap& image = *handles[index - 2];
            painter->drawPixmap(centre.x() - image.width() / 2, centre.y(), image);
        }
    }
    painter->restore();
}
