// A light-blue panel showing one picture scaled to a share of the panel's height, standing on
// its bottom edge. GUI thread only.
#pragma once

#include "ui/VXSimulationScene.h"

#include <QPixmap>
#include <QWidget>

class CVXQTSimulationScene : public QWidget, public CVXSimulationScene
{
    Q_OBJECT

public:
    explicit CVXQTSimulationScene(QWidget* parent = nullptr);

    int Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override {}
    int SetSkin(ImageSimulationlStyle* style) override;
    void ShowWindow(int) override {}
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void ChangeScale(double a, double b, double c, double d) override;

    double HeightShare() const { return m_dHeightShare; }
    const QPixmap& Picture() const { return m_image1; }
    // Where the picture is drawn in a panel of the widget's size.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_dScaleA = 0.7767;
    QPixmap m_image0;
    QPixmap m_image1;
    double m_dScaleB = 1.0;
    double m_dHeightShare = 0.538;
    double m_dScaleD = 0.7767;
};
