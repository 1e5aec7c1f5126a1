#include "ui/controls/CVXQTCheckBox.h"

#include "ui/controls/ControlSupport.h"
#include "ui/controls/CornerStretch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

CVXQTCheckBox::CVXQTCheckBox(IVXCheckBoxEvent* sink)
    : QPushButton(nullptr), CVXCheckBox(sink)
{
    hide();
    setEnabled(true);
    connect(this, &QPushButton::clicked, this, &CVXQTCheckBox::OnCheckStateChanged);
}

int CVXQTCheckBox::Create(const char* text, ULONG, const RECT& rect, void* parent, UINT id)
{
    vxctl::SetCreateGeometry(this, rect);
    setText(text ? QString::fromUtf8(text) : QString());
    setParent(vxctl::ParentWidget(parent));
    m_nCtrlID = id;
    return 1;
}

void CVXQTCheckBox::SetCursor() {}
void CVXQTCheckBox::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTCheckBox::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTCheckBox::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CVXQTCheckBox::SetCheck(int check)
{
    if ((check != 0) == m_bChecked)
        return;
    m_bChecked = check != 0;
    update();
}

int CVXQTCheckBox::GetCheck(int* out) const
{
    if (out)
        *out = m_bChecked ? 1 : 0;
    return 0;
}

int CVXQTCheckBox::GetWindowTextW(wchar_t* buf, int size) const { return CopyQStringToWide(text(), buf, size); }
void CVXQTCheckBox::SetWindowTextW(const wchar_t* text) { setText(QStringFromWide(text)); }

int CVXQTCheckBox::SetSkin(ImageCheckBox* skin)
{
    if (!skin)
        return 0;
    for (int i = 0; i < 8; ++i)
        vxctl::LoadSkinImage(vxctl::SkinText(*skin, i), m_images[i]);
    update();
    return 1;
}

void CVXQTCheckBox::EnableWindow(int enable) { setEnabled(enable != 0); }

void CVXQTCheckBox::OnCheckStateChanged()
{
    if (m_pSink)
        m_pSink->Check_OnCheckStateChanged(m_bChecked ? 1 : 0, static_cast<int>(m_nCtrlID), POINT{0, 0});
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, static_cast<int>(m_nCtrlID));
}

void CVXQTCheckBox::SetState(int state)
{
    m_nState = state;
    update();
}

void CVXQTCheckBox::enterEvent(QEnterEvent* event)
{
    SetState(0);
    QPushButton::enterEvent(event);
}

void CVXQTCheckBox::leaveEvent(QEvent* event)
{
    SetState(2);
    QPushButton::leaveEvent(event);
}

void CVXQTCheckBox::mousePressEvent(QMouseEvent* event)
{
    SetState(1);
    if (m_pSink)
        m_pSink->BTN_OnLButtonDown();
    QPushButton::mousePressEvent(event);
}

void CVXQTCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(0);
    m_bChecked = !m_bChecked;
    if (m_pSink)
        m_pSink->BTN_OnLButtonUp();
    QPushButton::mouseReleaseEvent(event);
}

void CVXQTCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_pSink)
        m_pSink->BTN_OnMouseMove();
    QPushButton::mouseMoveEvent(event);
}

int CVXQTCheckBox::ImageIndex() const
{
    if (!isEnabled())
        return m_bChecked ? 6 : 7;
    static const int kChecked[3] = {1, 2, 0};
    static const int kUnchecked[3] = {4, 5, 3};
    const int s = (m_nState >= 0 && m_nState <= 2) ? m_nState : 2;
    return m_bChecked ? kChecked[s] : kUnchecked[s];
}

void CVXQTCheckBox::paintEvent(QPaintEvent* event)
{
    const QPixmap& image = m_images[ImageIndex()];
    if (image.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), image);
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const int w = fontMetrics().horizontalAdvance(caption) + 1;
    const int h = fontMetrics().height() + 1;
    if (!isEnabled())
        painter.setPen(QColor(107, 107, 107));
    painter.drawText(QRect((width() - w) / 2, (height() - h) / 2, w, h), caption);
}

void CVXQTCheckBox::resizeEvent(QResizeEvent* event)
{
    const int W = event->size().width();
    const int H = event->size().height();
    const QPixmap& probe = m_images[1];
    if (probe.width() == W && probe.height() == H)
        return;
    const bool cut = probe.width() >= W && probe.height() >= H;
    for (QPixmap& image : m_images) {
        if (image.isNull())
            continue;
        image = cut ? image.copy(0, 0, W, H) : vxctl::StretchKeepCorners(image, W, H);
    }
}
