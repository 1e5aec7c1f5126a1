#include "ui/controls/CVXQTPictureCtrl.h"

#include "ui/controls/ControlSupport.h"

#include <QPainter>

CVXQTPictureCtrl::CVXQTPictureCtrl(IVXPictureCtrlEvent* sink)
    : QLabel(nullptr), CVXPictureCtrl(sink)
{
    hide();
}

int CVXQTPictureCtrl::Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id)
{
    vxctl::SetCreateGeometry(this, rect);
    setText(QStringFromWide(text));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setParent(vxctl::ParentWidget(parent));
    m_nCtrlID = static_cast<int>(id);
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTPictureCtrl::SetCursor() {}
int CVXQTPictureCtrl::SetSkin() { return 1; }
void CVXQTPictureCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTPictureCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTPictureCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CVXQTPictureCtrl::SetImage(const wchar_t* name)
{
    vxctl::LoadSkinImage(name ? std::wstring(name) : std::wstring(), m_image);
    update();
}

void CVXQTPictureCtrl::SetDrawPicture(int) {}
void* CVXQTPictureCtrl::GetHWnd() { return static_cast<QWidget*>(this); }

void CVXQTPictureCtrl::SetWindowTextW(const wchar_t* text)
{
    setText(QStringFromWide(text));
    update();
}

void CVXQTPictureCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawPixmap(rect(), m_image);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, text());
}
