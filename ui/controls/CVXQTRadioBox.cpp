/*
 * Paints a two-state box from skin images and keeps the check state itself, apart from the one in
 * QRadioButton. The mouse handlers store a hover or press state and request a repaint; a release
 * inside the box flips the check, reports it through OnClicked and may start a fade. paintEvent
 * combines check, mouse and enabled state to pick one of eight pixmaps, then lays the text out to
 * the right of it. SetSkin has to supply the images, as a missing one hands the drawing over to
 * Qt.
 */
#include "ui/controls/CVXQTRadioBox.h"

#include "ui/controls/ControlSupport.h"
#include "ui/controls/FadeAnimation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>

CVXQTRadioBox::CVXQTRadioBox(IVXRadioBoxEvent* sink)
    : QRadioButton(nullptr), CVXRadioBox(sink)
{
    hide();
    m_font = font();
}

CVXQTRadioBox::~CVXQTRadioBox()
{
    // Null unless a fade still runs, because OnAnimationPicTransFinished clears the pointer.
    delete m_pFade;
}

int CVXQTRadioBox::Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id)
{
    vxctl::SetCreateGeometry(this, rect);
    setText(QStringFromWide(text));
    m_nCtrlID = static_cast<int>(id);
    setAutoExclusive(false);
    setCheckable(true);
    setParent(vxctl::ParentWidget(parent));
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTRadioBox::SetCursor() {}

int CVXQTRadioBox::SetSkin(ImageRadioBox* skin)
{
    if (!skin)
        return 0;
    for (int i = 0; i < 8; ++i)
        vxctl::LoadSkinImage(vxctl::SkinText(*skin, i), m_images[i]);
    update();
    return 1;
}

void CVXQTRadioBox::ShowWindow(int show) { setVisible(show != 0); }

void CVXQTRadioBox::MoveWindow(RECT* rect)
{
    // The rectangle includes its right and bottom edges: left 10 and right 29 give a width of 20.
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CVXQTRadioBox::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CVXQTRadioBox::SetCheck(int check)
{
    // A check set by the program also drops the hover or pressed look, and it is not reported to
    // the sink.
    m_nState = 0;
    m_bChecked = check != 0;
    update();
}

int CVXQTRadioBox::GetCheck() const { return m_bChecked ? 1 : 0; }
int CVXQTRadioBox::GetWindowTextW(wchar_t* buf, int size) const { return CopyQStringToWide(text(), buf, size); }

void CVXQTRadioBox::SetWindowTextW(const wchar_t* text)
{
    setText(QStringFromWide(text));
    update();
}

void CVXQTRadioBox::SetBoldHeavy(int bold)
{
    m_font = font();
    m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    setFont(m_font);
    update();
}

void CVXQTRadioBox::SetTextColor(ULONG colour)
{
    m_textColor = vxctl::ColorFromRef(colour);
    update();
}

void CVXQTRadioBox::SetTextOffset(int offset)
{
    m_nTextOffset = offset;
    update();
}

void CVXQTRadioBox::SetTextAlign(ULONG flags)
{
    // Starts from fresh flags each time; with neither bit set no horizontal flag remains and the
    // text is drawn from the left.
    m_nTextFlags = Qt::AlignVCenter | Qt::TextSingleLine;
    if (flags & 0x01)
        m_nTextFlags |= Qt::AlignHCenter;
    if (flags & 0x02)
        m_nTextFlags |= Qt::AlignRight;
}

void CVXQTRadioBox::GetRadioClientRect(RECT* rect)
{
    if (rect)
        *rect = RECT{0, 0, width() - 1, height() - 1};
}

void CVXQTRadioBox::GetRadioWindowRect(RECT* rect)
{
    if (!rect)
        return;
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    *rect = RECT{tl.x(), tl.y(), tl.x() + width() - 1, tl.y() + height() - 1};
}

void CVXQTRadioBox::SetImageInfo(void*, void*) {}

void CVXQTRadioBox::SetBkColor(ULONG checked, ULONG unchecked)
{
    m_checkedBk = vxctl::ColorFromRef(checked);
    m_uncheckedBk = vxctl::ColorFromRef(unchecked);
    update();
}

void CVXQTRadioBox::SetBkRect(bool whole) { m_bWholeBackground = whole; }
void CVXQTRadioBox::SetTooltipEnable(int) {}
void CVXQTRadioBox::SetToolTipText(const wchar_t* text) { setToolTip(QStringFromWide(text)); }
int CVXQTRadioBox::IsWindowVisible() { return isVisible() ? 1 : 0; }
int CVXQTRadioBox::IsWindow() { return 1; }
void CVXQTRadioBox::Invalidate(int) {}

void CVXQTRadioBox::SetEnabled(int enable)
{
    setEnabled(enable != 0);
    // Black or grey replaces a colour set earlier, so a caller with its own text colour sets it
    // after this call.
    SetTextColor(enable ? 0 : 0xBCBCBC);
    if (enable && m_nState == 3)
        m_nState = 0;
}

void CVXQTRadioBox::EnableAnimation(int on) { m_nAnimation = on; }
void CVXQTRadioBox::SetExpendBGImge(int tile) { m_nTileBackground = tile; }
void CVXQTRadioBox::SetIconAlign(ULONG align) { m_nIconAlign = align; }

void CVXQTRadioBox::setPicTransparence(float value)
{
    m_fPicTransparence = value;
    repaint();
}

void CVXQTRadioBox::OnClicked(bool checked, QPoint point)
{
    if (m_pSink)
        m_pSink->RADIO_OnClicked(checked ? 1 : 0, m_nCtrlID, POINT{point.x(), point.y()});
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, m_nCtrlID);
}

void CVXQTRadioBox::OnAnimationPicTransFinished()
{
    // The fade may be the sender of this very call; deleteLater waits for the event loop instead
    // of destroying it here.
    if (m_pFade)
        m_pFade->deleteLater();
    m_pFade = nullptr;
}

void CVXQTRadioBox::SetState(int state)
{
    m_nState = state;
    update();
}

void CVXQTRadioBox::StartFade()
{
    vxctl::StartFade(this, m_nAnimation != 0, m_pFade, SLOT(OnAnimationPicTransFinished()));
}

void CVXQTRadioBox::enterEvent(QEnterEvent* event)
{
    SetState(1);
    StartFade();
    QRadioButton::enterEvent(event);
}

void CVXQTRadioBox::leaveEvent(QEvent* event)
{
    SetState(0);
    QRadioButton::leaveEvent(event);
}

void CVXQTRadioBox::mousePressEvent(QMouseEvent* event)
{
    SetState(2);
    QRadioButton::mousePressEvent(event);
}

void CVXQTRadioBox::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(0);
    const QPoint pos = event->position().toPoint();
    if (rect().contains(pos)) {
        // Flipped before the report, so a handler that calls GetCheck reads the new state.
        m_bChecked = !m_bChecked;
        // The report may delete this box (a list row removed from a check handler).
        QPointer<CVXQTRadioBox> self(this);
        OnClicked(m_bChecked, pos);
        if (!self)
            return;
    }
    QRadioButton::mouseReleaseEvent(event);
    repaint();
    StartFade();
}

// Qt sends the second press of a double click here, so it shows no pressed image; the release
// after it still flips the check.
void CVXQTRadioBox::mouseDoubleClickEvent(QMouseEvent*) {}
void CVXQTRadioBox::showEvent(QShowEvent*) {}
void CVXQTRadioBox::hideEvent(QHideEvent*) {}

void CVXQTRadioBox::paintEvent(QPaintEvent* event)
{
    const int state = isEnabled() ? m_nState : 3;
    if (state < 0 || state > 3) {
        QRadioButton::paintEvent(event);
        return;
    }
    // Indexes into m_images by state: checked and hovered (1) gives image 1, unchecked and
    // disabled (3) gives image 7.
    static const int kChecked[4] = {0, 1, 2, 6};
    static const int kUnchecked[4] = {3, 4, 5, 7};
    const QPixmap& image = m_images[m_bChecked ? kChecked[state] : kUnchecked[state]];
    if (image.isNull()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setOpacity(m_fPicTransparence);
    QRect imageRect(0, (height() - image.height()) / 2, image.width(), image.height());
    const QColor& bk = m_bChecked ? m_checkedBk : m_uncheckedBk;
    if (bk.isValid()) {
        // The partial fill begins at the image's right edge: a box of 100 by 20 with an image 14
        // wide is filled from x 13 to 98 and y 2 to 17.
        if (m_bWholeBackground)
            painter.fillRect(rect(), bk);
        else
            painter.fillRect(QRect(QPoint(imageRect.right(), 2), QPoint(width() - 2, height() - 3)), bk);
    }
    painter.setPen(m_textColor.isValid() ? m_textColor : QColor(Qt::black));
    painter.setFont(m_font);
    if (m_nTileBackground == 1) {
        do {
            painter.drawPixmap(imageRect.topLeft(), image);
            imageRect.translate(image.width(), 0);
        } while (imageRect.right() < width() - 1);
    } else {
        if (m_nIconAlign == 1) {
            // Centres image, gap and text as one block: width 100, offset 4, text 30 and image 14
            // give (100 - 4 - 30 - 14 - 2) / 2 = 25.
            const int B = painter.boundingRect(rect(), m_nTextFlags, text()).width();
            imageRect.moveLeft((width() - m_nTextOffset - B - image.width() - 2) / 2);
        }
        painter.drawPixmap(imageRect.topLeft(), image);
    }
    QRect textRect = rect();
    // With that image at 25 its right edge is 38, so the text begins at 4 + 38 + 2 = 44.
    textRect.setLeft(m_nTextOffset + imageRect.right() + 2);
    painter.drawText(textRect, m_nTextFlags, text());
}
