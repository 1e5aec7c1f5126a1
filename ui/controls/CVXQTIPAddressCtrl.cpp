/*
 * Edits an IPv4 address in four octet fields with dot labels between them, all children of a line
 * edit that serves as their frame. Create makes the children once, links each octet to its
 * neighbours and lays them out through MoveWindow; until then the octet pointers are null, which
 * the methods using them test. The 32-bit forms of SetAddress and GetAddress go through the
 * four-byte ones, first byte most significant. Focus or a press that lands on the frame is passed
 * on to an octet.
 */
#include "ui/controls/CVXQTIPAddressCtrl.h"

#include "ui/controls/ControlSupport.h"
#include "ui/controls/CornerStretch.h"
#include "ui/controls/IPFieldItem.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
const char kOctetSheet[] = "QLineEdit{border-width:0;padding-left:0;padding-right:0;border-style:outset}";
}

CVXQTIPAddressCtrl::CVXQTIPAddressCtrl(IVXIPAddressCtrlEvent* sink)
    : QLineEdit(nullptr), CVXIPAddressCtrl(sink)
{
    hide();
    setAutoFillBackground(true);
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

int CVXQTIPAddressCtrl::Create(ULONG style, const RECT& rect, void* parent, UINT id)
{
    setParent(vxctl::ParentWidget(parent));
    // Read-only, so keys that reach the frame type nothing. The object name is what the
    // #ParentEdit selectors in EnableWindow match, which keeps those sheets off the octets.
    setReadOnly(true);
    setObjectName(QStringLiteral("ParentEdit"));
    m_nCtrlID = static_cast<int>(id);
    setVisible((style & WS_VISIBLE) != 0);
    // A second Create keeps the children it finds; as children of this edit they are destroyed
    // with it.
    for (auto*& octet : m_octets) {
        if (!octet)
            octet = new IPFieldItem(this);
    }
    // The first octet has no left neighbour and the last no right one; those are passed as null.
    for (int i = 0; i < 4; ++i)
        m_octets[i]->SetNeighbours(i > 0 ? m_octets[i - 1] : nullptr, i < 3 ? m_octets[i + 1] : nullptr);
    for (auto*& dot : m_dots) {
        if (!dot)
            dot = new QLabel(QStringLiteral("."), this);
    }
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 1;
}

void CVXQTIPAddressCtrl::SetCursor() {}
int CVXQTIPAddressCtrl::SetSkin() { return 0; }
void CVXQTIPAddressCtrl::ShowWindow(int show) { setVisible(show != 0); }

void CVXQTIPAddressCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CVXQTIPAddressCtrl::MoveWindow(int x, int y, int w, int h)
{
    setGeometry(x, y, w, h);
    if (!m_octets[0])
        return;
    for (IPFieldItem* octet : m_octets) {
        octet->setStyleSheet(QString::fromLatin1(kOctetSheet));
        octet->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (QLabel* dot : m_dots) {
        dot->setFrameShape(QFrame::NoFrame);
        dot->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // The 14 pixels are a left margin of 2 and three dots of 4. For w = 154, d is 35: octets start
    // at 2, 41, 80 and 119, dots at 37, 76 and 115. The division leaves up to 3 pixels over at the
    // right.
    const int d = (w - 14) / 4;
    const int top = 1;
    const int height = h - 2;
    for (int i = 0; i < 4; ++i)
        m_octets[i]->setGeometry(2 + i * (d + 4), top, d, height);
    for (int i = 0; i < 3; ++i)
        m_dots[i]->setGeometry(d + 2 + i * (d + 4), top, 4, height);
    m_octets[0]->setFocus();
}

void CVXQTIPAddressCtrl::SetAddress(ULONG value)
{
    // The narrowing casts keep the low 8 bits of each shift: 0xC0A80001 becomes 192, 168, 0, 1.
    SetAddress(static_cast<uchar>(value >> 24), static_cast<uchar>(value >> 16), static_cast<uchar>(value >> 8),
               static_cast<uchar>(value));
}

void CVXQTIPAddressCtrl::SetAddress(uchar b1, uchar b2, uchar b3, uchar b4)
{
    if (!m_octets[0])
        return;
    const uchar bytes[4] = {b1, b2, b3, b4};
    for (int i = 0; i < 4; ++i)
        m_octets[i]->setText(QString::number(bytes[i]));
}

// Returns how many octets are empty, 0 for a complete address. The byte of an empty octet is not
// written, so the caller's value stays in it.
int CVXQTIPAddressCtrl::GetAddress(uchar& b1, uchar& b2, uchar& b3, uchar& b4)
{
    uchar* bytes[4] = {&b1, &b2, &b3, &b4};
    int empty = 0;
    for (int i = 0; i < 4; ++i) {
        const QString text = m_octets[i] ? m_octets[i]->text() : QString();
        if (text.isEmpty()) {
            ++empty;
            continue;
        }
        *bytes[i] = static_cast<uchar>(text.toInt());
    }
    return empty;
}

int CVXQTIPAddressCtrl::GetAddress(ULONG& value)
{
    // Zeroed because empty octets leave their byte alone: 10 and 1 in the outer octets with the
    // middle two empty give 0x0A000001 and a result of 2.
    uchar b[4] = {0, 0, 0, 0};
    const int empty = GetAddress(b[0], b[1], b[2], b[3]);
    value = (ULONG(b[0]) << 24) | (ULONG(b[1]) << 16) | (ULONG(b[2]) << 8) | ULONG(b[3]);
    return empty;
}

void CVXQTIPAddressCtrl::ClearAddress()
{
    for (IPFieldItem* octet : m_octets) {
        if (octet)
            octet->clear();
    }
}

void CVXQTIPAddressCtrl::EnableWindow(int enable)
{
    for (IPFieldItem* octet : m_octets) {
        if (!octet)
            continue;
        octet->setStyleSheet(QString::fromLatin1(kOctetSheet));
        // A style sheet replaces the one before it as a whole, so the disabled one repeats the
        // border and padding rules.
        if (!enable)
            octet->setStyleSheet(QStringLiteral("QLineEdit{background-color:rgb(230, 230, 230);color:gray;"
                                                "border-width:0;padding-left:0;padding-right:0;border-style:outset}"));
    }
    setEnabled(enable != 0);
    setStyleSheet(enable ? QStringLiteral("QLineEdit#ParentEdit{background:white;color:black;"
                                          "image: url(./Skin/bg_ipedit_nor.png);}")
                         : QStringLiteral("QLineEdit#ParentEdit{background-color:rgb(230, 230, 230);color:gray;"
                                          "image: url(./Skin/bg_ipedit_dis.png);}"));
}

// The style sheet's image is centred at its own size and shows through the dots; the frame is
// the state's skin image stretched over the whole field instead (the octets cover its inside).
void CVXQTIPAddressCtrl::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPixmap frame;
    if (!vxctl::LoadSkinImage(isEnabled() ? L"bg_ipedit_nor.png" : L"bg_ipedit_dis.png", frame))
        return;
    // Drawn after the base class so that the frame lies over the style's own painting.
    QPainter p(this);
    vxctl::DrawBorderImage(p, rect(), frame, vxctl::kFieldFrameMargin);
}

// The frame is read-only: focus reaching it (Tab, a click on a dot or the border) goes on to an
// octet, whose text is selected so that typing replaces it.
void CVXQTIPAddressCtrl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_octets[0])
        return;
    switch (event->reason()) {
    case Qt::MouseFocusReason: // the press that follows picks the octet nearest to it
        break;
    case Qt::BacktabFocusReason: // coming back from octet 1: leave the control
        focusPreviousChild();
        break;
    default:
        m_octets[0]->setFocus(event->reason());
        m_octets[0]->selectAll();
        break;
    }
}

void CVXQTIPAddressCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_octets[0]) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    // A dot or the frame's edge belongs to the octet on its left (the first at the left edge).
    const int x = event->position().toPoint().x();
    IPFieldItem* clicked = m_octets[0];
    // The octets run from left to right, so the last one starting at or before x wins: with starts
    // 2, 41, 80 and 119, a press at 38 picks the first and one at 41 the second.
    for (IPFieldItem* octet : m_octets) {
        if (octet->x() <= x)
            clicked = octet;
    }
    clicked->setFocus(Qt::OtherFocusReason);
    clicked->selectAll();
}
