#include "ui/controls/CVXQTButton.h"

#include "platform/DebugOutput.h"
#include "ui/controls/ControlSupport.h"
#include "ui/controls/FadeAnimation.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

CVXQTButton::CVXQTButton(IVXButtonEvent* sink)
    : QPushButton(nullptr), CVXButton(sink)
{
    hide();
    connect(this, &QPushButton::clicked, this, &CVXQTButton::OnClicked);
}

CVXQTButton::~CVXQTButton()
{
    delete m_pFade;
}

int CVXQTButton::Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    setText(QStringFromWide(text));
    setVisible((style & WS_VISIBLE) != 0);
    m_nCtrlID = static_cast<int>(id);
    return 1;
}

void CVXQTButton::SetCursor() {}

int CVXQTButton::SetSkin(ImageButtonStyle* skin)
{
    if (!skin)
        return 0;
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 0), m_normal);
    if (vxctl::LoadSkinImage(vxctl::SkinText(*skin, 1), m_hover))
        m_clicked = m_hover;
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 2), m_pressed);
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 3), m_disabled);
    update();
    return 1;
}

void CVXQTButton::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTButton::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTButton::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
void CVXQTButton::EnableWindow(int enable) { setEnabled(enable != 0); }
void CVXQTButton::SetTextColor(ULONG colour) { m_textColor = vxctl::ColorFromRef(colour); }

void CVXQTButton::SetTextOffset(int x, int y)
{
    m_nTextOffsetX = x;
    m_nTextOffsetY = y;
}

void CVXQTButton::SetTextAlign(UINT flags)
{
    const int h = (flags & 0x01) ? Qt::AlignHCenter : (flags & 0x02) ? Qt::AlignRight : Qt::AlignLeft;
    m_nTextFlags = h | Qt::AlignVCenter | Qt::TextSingleLine;
    if (flags & 0x8000)
        m_bElideRight = true;
}

void CVXQTButton::SetTooltipEnable(int on) { m_nTooltipOn = on; }
void CVXQTButton::SetToolTipText(const wchar_t* text) { setToolTip(QStringFromWide(text)); }
int CVXQTButton::GetWindowTextW(wchar_t* buf, int size) const { return CopyQStringToWide(text(), buf, size); }
void CVXQTButton::SetWindowTextW(const wchar_t* text) { setText(QStringFromWide(text)); }

void CVXQTButton::GetBTNWindowRect(RECT* rect)
{
    if (!rect)
        return;
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    *rect = RECT{tl.x(), tl.y(), tl.x() + width() - 1, tl.y() + height() - 1};
}

void CVXQTButton::EnableAnimation(int on) { m_nAnimation = on; }
bool CVXQTButton::IsEnabled() { return isEnabled(); }
void CVXQTButton::SetBtnState(int state) { SetState(state); }
void CVXQTButton::SetIconPos(ICON_POS) {}

void CVXQTButton::SetBoldHeavy(int bold)
{
    QFont f = font();
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    setFont(f);
    update();
}

void CVXQTButton::SetImageMode(int mode)
{
    m_nImageMode = mode;
    update();
}

void CVXQTButton::setPicTransparence(float value)
{
    m_fPicTransparence = value;
    repaint();
}

void CVXQTButton::OnClicked()
{
    if (m_pSink)
        m_pSink->BTN_OnClicked(m_nCtrlID);
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, m_nCtrlID);
}

void CVXQTButton::OnAnimationPicTransFinished()
{
    // Deleted later: the animation is still inside its own finished() emission.
    if (m_pFade)
        m_pFade->deleteLater();
    m_pFade = nullptr;
}

void CVXQTButton::SetState(int state)
{
    m_nState = state;
    update();
}

void CVXQTButton::StartFade()
{
    vxctl::StartFade(this, m_nAnimation != 0, m_pFade, SLOT(OnAnimationPicTransFinished()));
}

void CVXQTButton::mousePressEvent(QMouseEvent* event)
{
    SetState(1);
    StartFade();
    if (event->button() != Qt::RightButton && m_pSink)
        m_pSink->BTN_OnLButtonDown(m_nCtrlID, 0, POINT{0, 0});
    QPushButton::mousePressEvent(event);
}

void CVXQTButton::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(4);
    if (m_pSink)
        m_pSink->BTN_OnLButtonUp(m_nCtrlID, 0, POINT{0, 0});
    QPushButton::mouseReleaseEvent(event);
}

void CVXQTButton::mouseMoveEvent(QMouseEvent* event)
{
    DebugOutputLine("mousemove over");
    if (event->buttons() & Qt::LeftButton) {
        SetState(1);
        if (m_pSink)
            m_pSink->BTN_OnMouseMove(m_nCtrlID, 0, POINT{0, 0});
    } else if (m_nState != 0 && m_nState != 1) {
        DebugOutputLine("mousemove enter");
        SetState(0);
    }
    QPushButton::mouseMoveEvent(event);
}

void CVXQTButton::focusOutEvent(QFocusEvent* event)
{
    SetState(2);
    QPushButton::focusOutEvent(event);
}

void CVXQTButton::enterEvent(QEnterEvent* event)
{
    if (m_nState != 4) {
        SetState(0);
        StartFade();
    }
    if (m_pSink)
        m_pSink->BTN_OnMouseMove(m_nCtrlID, 0, POINT{0, 0});
    QPushButton::enterEvent(event);
}

void CVXQTButton::leaveEvent(QEvent* event)
{
    SetState(2);
    if (m_pSink)
        m_pSink->BTN_OnMouseLeave(m_nCtrlID, 0, 0);
    QPushButton::leaveEvent(event);
}

const QPixmap& CVXQTButton::StateImage(int state) const
{
    switch (state) {
    case 1: return m_hover;
    case 2: return m_pressed;
    case 3: return m_disabled;
    default: return m_normal;
    }
}

const QPixmap& CVXQTButton::CurrentImage() const
{
    if (!isEnabled())
        return m_disabled;
    switch (m_nState) {
    case 0: return m_hover;
    case 1: return m_pressed;
    case 4: return m_clicked;
    default: return m_normal;
    }
}

void CVXQTButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fPicTransparence);
    const QPixmap& image = CurrentImage();
    if (!image.isNull()) {
        if (m_nImageMode == 3)
            painter.drawPixmap(0, 0, image);
        else
            painter.drawPixmap(rect(), image);
    }
    const QString caption = text();
    if (caption.isEmpty())
        return;
    painter.setPen(isEnabled() ? m_textColor : QColor(107, 107, 107));
    const int d = ((height() - 1) - fontMetrics().height()) / 2;
    const QRect textRect = rect().adjusted(2, d, -2, -d);
    const QString shown = m_bElideRight ? fontMetrics().elidedText(caption, Qt::ElideRight, textRect.width()) : caption;
    painter.drawText(textRect, m_nTextFlags, shown);
}

void CVXQTButton::resizeEvent(QResizeEvent*) {}
