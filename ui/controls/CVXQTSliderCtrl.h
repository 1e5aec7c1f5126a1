// Slider: a horizontal QSlider drawn by QSliderExStyle from six skin images; a click puts the
// handle under the mouse; every change it makes emits valueChanged, and it reports its value to
// IVXSliderCtrlEvent while moving or on release.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"
#include "ui/controls/QSliderExStyle.h"

#include <QSlider>

class QPixmap;

class CVXQTSliderCtrl : public QSlider, public CVXSliderCtrl
{
    Q_OBJECT

public:
    explicit CVXQTSliderCtrl(IVXSliderCtrlEvent* sink);
    ~CVXQTSliderCtrl() override;

    int Create(ULONG style, const RECT& rect, void* parent, UINT id, SLIDER_RESPONSE_MODE mode) override;
    void SetCursor() override;
    int SetSkin(ImageSliderStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetPos() const override;
    void GetRange(int& minimum, int& maximum) const override;
    void SetPos(int pos) override;
    void SetRange(int minimum, int maximum, int) override;
    void SetTooltipEnable(int on, int mode) override;
    void EnableWindow(int enable) override;

    // Read by the slider style.
    const QPixmap* GetPartPixmap(unsigned part) const;
    void GetHandlePos(QPoint& centre, int position) const;
    int GetGrooveOffset(const QRect& rect) const;

    // The value a press or drag at slider x gives.
    int ValueAtX(int x) const;
    // The tooltip text shown while dragging at the current value.
    QString DragTipText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void MoveToX(int x);

    QPixmap* m_images[6] = {};
    int m_nCtrlID = -1;
    QSliderExStyle m_style;
    int m_nPressed = 0;
    bool m_bTooltipOn = true;
    int m_nTooltipMode = 0;
    int m_nResponseMode = 0;
};
