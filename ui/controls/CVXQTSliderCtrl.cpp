/*
 * Turns mouse positions into slider values and keeps the skin images from which the style paints.
 * ValueAtX maps x to a value and GetHandlePos maps a value back to x, so both have to use the same
 * travel, the width less the handle's width. Press and drag go through MoveToX, which sets the
 * value and, in response mode 0, reports each change; in mode 1 the release reports once. SetSkin
 * comes before Create when the first two images are to be scaled to the slider's width.
 */
#include "ui/controls/CVXQTSliderCtrl.h"

#include "ui/controls/ControlSupport.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>

CVXQTSliderCtrl::CVXQTSliderCtrl(IVXSliderCtrlEvent* sink)
    : QSlider(nullptr), CVXSliderCtrl(sink)
{
    hide();
    setOrientation(Qt::Horizontal);
    setStyle(&m_style);
    setRange(0, 100);
}

CVXQTSliderCtrl::~CVXQTSliderCtrl()
{
    // m_style is a member and dies before the QSlider base does, so the base must let go of it
    // first.
    setStyle(nullptr);
    for (QPixmap* image : m_images)
        delete image;
}

int CVXQTSliderCtrl::Create(ULONG style, const RECT& rect, void* parent, UINT id, SLIDER_RESPONSE_MODE mode)
{
    setParent(vxctl::ParentWidget(parent));
    m_nCtrlID = static_cast<int>(id);
    vxctl::SetCreateGeometry(this, rect);
    const int w = rect.right - rect.left;
    if (m_images[0] && m_images[1] && w > 0) {
        for (int i = 0; i < 2; ++i) {
            // Keeps the proportions: an image of 200 by 8 becomes 100 by 4 for a width of 100.
            QPixmap* scaled = new QPixmap(m_images[i]->scaledToWidth(w, Qt::FastTransformation));
            delete m_images[i];
            m_images[i] = scaled;
        }
    }
    m_nResponseMode = mode;
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTSliderCtrl::SetCursor() {}

int CVXQTSliderCtrl::SetSkin(ImageSliderStyle* skin)
{
    if (!skin)
        return 0;
    const QPixmap source(vxctl::SkinFile(vxctl::SkinText(*skin, 0)));
    for (int i = 0; i < 6; ++i) {
        // Strings 1 to 6 are rectangles within the image named by string 0, right and bottom
        // exclusive.
        const RECT r = vxctl::WinRectFrom(vxctl::SkinText(*skin, i + 1));
        QPixmap* part = new QPixmap(source.copy(r.left, r.top, r.right - r.left, r.bottom - r.top));
        delete m_images[i];
        m_images[i] = part;
    }
    update();
    return 1;
}

void CVXQTSliderCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTSliderCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTSliderCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
int CVXQTSliderCtrl::GetPos() const { return value(); }

void CVXQTSliderCtrl::GetRange(int& minimum, int& maximum) const
{
    minimum = this->minimum();
    maximum = this->maximum();
}

void CVXQTSliderCtrl::SetPos(int pos)
{
    // A position set by the program emits no valueChanged; the slider still repaints.
    const QSignalBlocker quiet(this);
    setValue(pos);
}

void CVXQTSliderCtrl::SetRange(int minimum, int maximum, int) { setRange(minimum, maximum); }

void CVXQTSliderCtrl::SetTooltipEnable(int on, int mode)
{
    m_bTooltipOn = on != 0;
    m_nTooltipMode = mode;
}

void CVXQTSliderCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

const QPixmap* CVXQTSliderCtrl::GetPartPixmap(unsigned part) const
{
    return part < 6 ? m_images[part] : nullptr;
}

void CVXQTSliderCtrl::GetHandlePos(QPoint& centre, int position) const
{
    if (orientation() == Qt::Vertical) {
        centre = QPoint(0, 0);
        return;
    }
    const QPixmap* handle = m_images[2];
    const int hw = handle ? handle->width() : 0;
    const int hh = handle ? handle->height() : 0;
    const int y = (height() - hh) / 2;
    int x = width() - hw;
    // Range 0 to 100, width 210, handle 10: position 50 gives 50 * 200 / 100 + 5 = 105. The y is
    // the handle's top edge.
    if (maximum() > minimum())
        x = static_cast<int>(double(position - minimum()) * (width() - hw) / (maximum() - minimum()) + hw / 2);
    centre = QPoint(x, y);
}

int CVXQTSliderCtrl::GetGrooveOffset(const QRect& r) const
{
    const QPixmap* handle = m_images[2];
    if (!handle)
        return 0;
    if (orientation() == Qt::Horizontal)
        return (r.bottom() - handle->height() - r.top() + 1) / 2;
    return (r.right() - handle->width() - r.left() + 1) / 2;
}

int CVXQTSliderCtrl::ValueAtX(int x) const
{
    const int hw = m_images[2] ? m_images[2]->width() : 0;
    const int half = hw / 2;
    const int W = width();
    // Clamps to where the handle's middle can be. Width 210, handle 10, range 0 to 100: x 0
    // becomes 5 and gives 0, x 105 gives 100 * 100 / 200 = 50.
    x = std::max(half, std::min(x, W - half));
    const int lo = minimum();
    const int hi = maximum();
    // A handle as wide as the groove leaves no travel: the value stays at the minimum.
    float v = static_cast<float>(hi);
    if (lo < hi)
        v = (W - hw > 0) ? float(x - half) * float(hi - lo) / float(W - hw) + float(lo) : float(lo);
    return std::min(static_cast<int>(v + 0.5f), hi);
}

QString CVXQTSliderCtrl::DragTipText() const
{
    if (m_nTooltipMode != 0)
        return QString::number(value());
    const long long span = static_cast<long long>(maximum()) - minimum();
    // 64-bit arithmetic keeps the product from overflowing, and the division cuts off: 100 in a
    // range of 0 to 300 gives 333 / 10 = 33%. An empty range reads 100%.
    const long long p = span > 0 ? ((static_cast<long long>(value()) - minimum()) * 1000 / span) / 10 : 100;
    return QStringLiteral("%1%").arg(p);
}

void CVXQTSliderCtrl::MoveToX(int x)
{
    const int v = ValueAtX(x);
    if (v == value())
        return;
    setValue(v);
    update();
    if (m_nResponseMode == 0 && m_pSink)
        m_pSink->VX_OnSliderPos(m_nCtrlID, value());
}

void CVXQTSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The base class is not called, so Qt's paging towards the click does not happen.
    MoveToX(event->position().toPoint().x());
    m_nPressed = 1;
}

void CVXQTSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || m_nPressed != 1)
        return;
    MoveToX(event->position().toPoint().x());
    if (m_bTooltipOn)
        QToolTip::showText(QCursor::pos(), DragTipText(), this);
}

void CVXQTSliderCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Sent even when the value ended where it began.
    if (m_nResponseMode == 1 && m_pSink)
        m_pSink->VX_OnSliderPos(m_nCtrlID, value());
    m_nPressed = 0;
}

void CVXQTSliderCtrl::wheelEvent(QWheelEvent* event)
{
    // Mode 1 reports on release, which a wheel turn does not have, so the wheel is left to the
    // parent.
    if (m_nResponseMode == 1) {
        event->ignore();
        return;
    }
    QSlider::wheelEvent(event);
    if (m_pSink)
        m_pSink->VX_OnSliderPos(m_nCtrlID, value());
}

void CVXQTSliderCtrl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Ignored arrows pass on to the parent widget.
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        event->ignore();
        return;
    default:
        QSlider::keyPressEvent(event);
    }
}

void CVXQTSliderCtrl::enterEvent(QEnterEvent* event)
{
    QPixmap hand;
    // A failed load leaves the cursor as it was.
    if (hand.load(vxctl::SkinFile(L"hand_pointing.png")))
        setCursor(QCursor(hand, 13, 7));
    QSlider::enterEvent(event);
}
