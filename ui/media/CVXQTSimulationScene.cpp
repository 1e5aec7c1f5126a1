/*
 * Paints a plain background and one skin picture whose height is a share of the widget's height.
 * SetSkin loads the images and ChangeScale stores the share. PictureRect turns share and widget
 * size into a rectangle on each paint, so a resize needs no stored geometry.
 */
#include "ui/media/CVXQTSimulationScene.h"

#include "ui/VXFramework.h"
#include "ui/controls/ControlSupport.h"

#include <QPainter>

#include <cmath>

CVXQTSimulationScene::CVXQTSimulationScene(QWidget* parent) : QWidget(parent) {}

int CVXQTSimulationScene::Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    setWindowTitle(QStringFromWide(name));
    // QRect counts both corners as inside, so left 0 and right 99 make a width of 100.
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    // Comes after setParent, which hides a widget.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

int CVXQTSimulationScene::SetSkin(ImageSimulationlStyle* style)
{
    if (!style)
        return 0;
    // An empty name keeps the image loaded before.
    if (!style->strItem[0].empty())
        m_image0 = QPixmap(VXSkinFile(style->strItem[0]));
    if (!style->strItem[1].empty())
        m_image1 = QPixmap(VXSkinFile(style->strItem[1]));
    return 1;
}

void CVXQTSimulationScene::MoveWindow(RECT* rect)
{
    if (rect)
        setGeometry(QRect(QPoint(rect->left, rect->top), QPoint(rect->right, rect->bottom)));
}

void CVXQTSimulationScene::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1)));
}

void CVXQTSimulationScene::ChangeScale(double a, double b, double c, double d)
{
    m_dScaleA = a;
    m_dScaleB = b;
    m_dHeightShare = c;
    m_dScaleD = d;
    update();
}

QRect CVXQTSimulationScene::PictureRect() const
{
    if (m_image1.isNull())
        return QRect();
    // With a height of 400 and a share of 0.538 this is 215. A 200 by 100 picture then becomes 430
    // by 215, and in a panel 800 wide it starts at x 185, y 184.
    const int h = static_cast<int>(std::trunc(height() * m_dHeightShare));
    if (h <= 0)
        return QRect();
    const QSize scaled = m_image1.scaledToHeight(h).size();
    const int x = static_cast<int>(std::trunc(width() / 2.0 - scaled.width() / 2.0));
    return QRect(QPoint(x, rect().bottom() - scaled.height()), scaled);
}

void CVXQTSimulationScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(157, 194, 255));
    const QRect target = PictureRect();
    if (target.isEmpty())
        return;
    const QPixmap scaled = m_image1.scaledToHeight(target.height(), Qt::SmoothTransformation);
    painter.drawPixmap(target.topLeft(), scaled);
}
