/*
 * Paints text with its own font, colours and alignment and sizes the label to hold it. Create,
 * MoveWindow and SetStaticText lead to FitText, which measures the text with PaintFont, the same
 * font paintEvent uses, so what is measured matches what is drawn. The setters for colour, weight
 * and alignment repaint without measuring again; the next move or text change picks up a new
 * weight or alignment.
 */
#include "ui/controls/CVXQTStatic.h"

#include "ui/controls/ControlSupport.h"

#include <QFontMetrics>
#include <QPainter>

CVXQTStatic::CVXQTStatic(IVXStaticEvent* sink)
    : QLabel(nullptr), CVXStatic(sink)
{
    hide();
}

QFont CVXQTStatic::PaintFont() const
{
    QFont f = font();
    f.setWeight(m_nBold ? QFont::Bold : QFont::Normal);
    f.setPixelSize(m_nPixelSize);
    return f;
}

void CVXQTStatic::FitText(const QRect& start, const QFont& f)
{
    m_fittedFont = f;
    m_nFittedFlags = m_nTextFlags;
    // The size does not shrink below the start: 100 by 16 with a text of 130 by 14 becomes 130 by
    // 16.
    const QRect measured = QFontMetrics(f).boundingRect(start, m_nTextFlags, text());
    setGeometry(start.left(), start.top(), std::max(start.width(), measured.width()),
                std::max(start.height(), measured.height()));
    // Read back because Qt may bound the size to the widget's limits.
    m_fitted = geometry();
}

int CVXQTStatic::Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id)
{
    setParent(vxctl::ParentWidget(parent));
    // The text has to be in place before FitText measures it.
    setText(QStringFromWide(text));
    FitText(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), PaintFont());
    setVisible((style & WS_VISIBLE) != 0);
    m_nCtrlID = static_cast<int>(id);
    return 1;
}

void CVXQTStatic::SetCursor() {}
int CVXQTStatic::SetSkin() { return 1; }
void CVXQTStatic::ShowWindow(int show) { setVisible(show != 0); }

// A move lays the label out again: it keeps the rectangle and grows where its text needs more.
void CVXQTStatic::MoveWindow(RECT* rect)
{
    if (rect)
        FitText(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top), PaintFont());
}

void CVXQTStatic::MoveWindow(int x, int y, int width, int height) { FitText(QRect(x, y, width, height), PaintFont()); }

int CVXQTStatic::GetStaticText(wchar_t* buf, int size) const
{
    CopyQStringToWide(text(), buf, size);
    return 0;
}

void CVXQTStatic::SetStaticText(const wchar_t* text)
{
    const QString value = QStringFromWide(text);
    const QFont f = PaintFont();
    // The same text in the same font and layout fits as it is.
    if (value == this->text() && f == m_fittedFont && m_nTextFlags == m_nFittedFlags && geometry() == m_fitted)
        return;
    // Starting from the current geometry, a shorter text leaves the label as wide as before.
    setText(value);
    // Measured in the font it is painted with; a move lays it out from its rectangle again.
    FitText(geometry(), f);
}

void CVXQTStatic::SetTextAlignFlag(UINT flags)
{
    // Replaces the whole set of flags, so SetWordWrap and SetWrapAnywhere belong after it.
    m_nTextFlags = vxctl::TextFlagsFromDrawText(flags, false);
    update();
}

UINT CVXQTStatic::GetTextAlignFlag() { return static_cast<UINT>(m_nTextFlags); }

void CVXQTStatic::SetTextColor(UINT colour)
{
    m_textColor = vxctl::ColorFromRef(colour);
    update();
}

void CVXQTStatic::SetTextBold(int bold)
{
    m_nBold = bold;
    update();
}

void CVXQTStatic::GetTextSize(int& w, int& h)
{
    w = width();
    h = height();
}

void CVXQTStatic::SetBgColor(UINT colour, int fill)
{
    m_bgColor = vxctl::ColorFromRef(colour);
    m_nBgFill = fill;
    update();
}

void CVXQTStatic::SetTextSize(int size)
{
    // A font's pixel size must be positive, so other values leave the painted size alone.
    if (size > 0)
        m_nPixelSize = size;
    setStyleSheet(QStringLiteral("QLabel {font-size:%1px;}").arg(size));
}

void CVXQTStatic::GetStaticCtrolPos(RECT& rect) { rect = vxctl::InclusiveRect(this); }

void CVXQTStatic::SetTextOffset(int offset)
{
    m_nTextOffset = offset;
    update();
}

void CVXQTStatic::SetWordWrap(int wrap)
{
    // The flag steers measuring and painting here; setWordWrap below keeps QLabel's own layout in
    // step.
    if (wrap)
        m_nTextFlags |= Qt::TextWordWrap;
    else
        m_nTextFlags &= ~Qt::TextWordWrap;
    setWordWrap(wrap != 0);
    m_nWordWrap = wrap;
}

int CVXQTStatic::GetWordWrap() { return m_nWordWrap; }

void CVXQTStatic::SetWrapAnywhere(int wrap)
{
    if (wrap)
        m_nTextFlags |= Qt::TextWrapAnywhere;
    else
        m_nTextFlags &= ~Qt::TextWrapAnywhere;
    m_nWrapAnywhere = wrap;
}

int CVXQTStatic::GetWrapAnywher() { return m_nWrapAnywhere; }
void CVXQTStatic::SetToolTipText(const wchar_t* text) { setToolTip(QStringFromWide(text)); }
void CVXQTStatic::SetTooltipEnable(int on) { m_nTooltipOn = on; }
RECT CVXQTStatic::GetGeometry() { return vxctl::InclusiveRect(this); }

void CVXQTStatic::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    // Black or grey takes the place of a colour set before.
    SetTextColor(enable ? 0 : 0xBCBCBC);
}

void CVXQTStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_nBgFill == 1)
        painter.fillRect(rect(), m_bgColor);
    // Gives the label itself the painted font, so that the painter gets it as Qt resolves it.
    setFont(PaintFont());
    painter.setFont(font());
    painter.setPen(m_textColor.isValid() ? m_textColor : QColor(Qt::black));
    QRect textRect = rect();
    // The offset moves the left edge alone: 8 in a label 100 wide leaves x 8 to 99.
    textRect.setLeft(m_nTextOffset);
    painter.drawText(textRect, m_nTextFlags, text());
}
