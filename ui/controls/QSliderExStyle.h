// Widget style that draws CVXQTSliderCtrl entirely from the slider's six skin pixmaps: a groove
// in two parts and a handle with four state images. GUI thread only.
#pragma once

#include <QCommonStyle>

class QSliderExStyle : public QCommonStyle
{
    Q_OBJECT

public:
    QSliderExStyle() = default;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QCommonStyle::polish;
    using QCommonStyle::unpolish;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
