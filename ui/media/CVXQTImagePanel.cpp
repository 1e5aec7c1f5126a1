/*
 * Lays picture thumbnails out in one horizontal strip and shows the texts of the one under the
 * mouse. AddItem and the removal methods change m_items and then recompute the scroll range.
 * Painting and hit testing both take positions from ThumbRect, so what is drawn and what is
 * clicked agree. Mouse handlers just set the hot or selected index and ask for a repaint;
 * paintEvent then copies the hot item's texts into the detail area.
 */
#include "ui/media/CVXQTImagePanel.h"

#include "ui/VXFramework.h"
#include "ui/VXSkinText.h"
#include "ui/controls/ControlSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Same order as m_values in paintEvent: type, name, start, end.
const char* const kLabels[4] = {"Type", "Name", "Start Time", "End Time"};

// Both corners belong to the rectangle: 0 to 99 is 100 pixels wide.
QRect Inclusive(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

} // namespace

CVXQTImagePanel::CVXQTImagePanel(IVXImagePanelEvent* sink) : CVXImagePanel(sink)
{
    m_pScroll = new QScrollBar(Qt::Horizontal, this);
    m_pScroll->hide();
    setAttribute(Qt::WA_MouseTracking);
}

int CVXQTImagePanel::Create(const wchar_t*, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    // Called directly, because Qt holds back the resize event of a hidden widget until it is
    // shown.
    LayoutParts();
    connect(m_pScroll, &QScrollBar::valueChanged, this, &CVXQTImagePanel::OnScrollBarChanged);
    return 1;
}

int CVXQTImagePanel::SetSkin(UIImagePanelStyle* style)
{
    if (!style)
        return 0;
    m_bkColor = HexTextToQColor(style->strItem[12]);
    m_thumb = Inclusive(0, 0, style->nThumbWidth - 1, style->nThumbHeight - 1);
    m_nMargin = style->nMargin;
    m_nTopOffset = style->nTopOffset;
    m_nSpacing = style->nSpacing;
    update();
    return 1;
}

void CVXQTImagePanel::ShowWindow(int show) { setVisible(show != 0); }

void CVXQTImagePanel::MoveWindow(RECT* rect)
{
    // The right and bottom edges count as inside, so 10 to 109 gives a width of 100.
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CVXQTImagePanel::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CVXQTImagePanel::LayoutParts()
{
    const int W = width();
    const int H = height();
    m_pScroll->setGeometry(Inclusive(0, H - 15, W - 201, H - 1));
    m_pScroll->setRange(0, 0);
    m_pScroll->setPageStep(W);
    m_pScroll->setSingleStep(W / 10);
    m_pScroll->show();
    m_itemArea = Inclusive(0, 0, W - 201, H - 15);
    // With W = 800 the strip spans 0 to 599 and this area 599 to 799; it is painted later and so
    // covers the shared column.
    m_detailArea = Inclusive(W - 201, 0, W - 1, H - 1);
    for (int i = 0; i < 4; ++i) {
        m_labelRects[i] = Inclusive(W - 200, 5 + 20 * i, W - 131, 24 + 20 * i);
        m_valueRects[i] = Inclusive(W - 126, 5 + 20 * i, W - 7, 24 + 20 * i);
    }
}

void CVXQTImagePanel::resizeEvent(QResizeEvent* event)
{
    LayoutParts();
    QWidget::resizeEvent(event);
}

void CVXQTImagePanel::UpdateScrollRange()
{
    const int n = static_cast<int>(m_items.size());
    // Ten thumbnails of 80 with spacing and margin 3 need 800 + 27 + 6 = 833 pixels, so an area of
    // 600 scrolls from 0 to 233. Content that fits gives the range 0 to 0.
    const int content = n * m_thumb.width() + (n - 1) * m_nSpacing + 2 * m_nMargin;
    const int area = m_itemArea.width();
    m_pScroll->setRange(0, std::max(content, area) - area);
}

// Centres a strip narrower than the area: two thumbnails of 80 in 600 pixels leave 431, so they
// shift by 215. An overflowing strip gives a negative rest and starts at 0.
int CVXQTImagePanel::StripOffset() const
{
    const int n = static_cast<int>(m_items.size());
    const int offset = (m_itemArea.width() - 2 * m_nMargin - n * m_thumb.width() - (n - 1) * m_nSpacing) >> 1;
    return std::max(0, offset);
}

QRect CVXQTImagePanel::ThumbRect(int i) const
{
    const int left = StripOffset() + m_nMargin - m_pScroll->value() + i * (m_thumb.width() + m_nSpacing);
    return Inclusive(left, m_nTopOffset, left + m_thumb.width() - 1, m_nTopOffset + m_thumb.height() - 1);
}

int CVXQTImagePanel::HitTest(QPoint p) const
{
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const QRect r = ThumbRect(i);
        // Left edges grow with the index, so no later thumbnail can be in view either.
        if (r.left() >= m_itemArea.right())
            break;
        if (r.contains(p))
            return i;
    }
    return -1;
}

int CVXQTImagePanel::AddItem(const wchar_t* path, const wchar_t* name, const wchar_t* type,
                             const wchar_t* startTime, const wchar_t* endTime)
{
    Item item;
    item.path = QStringFromWide(path);
    item.name = QStringFromWide(name);
    // A duplicate has both the same path and the same name; it is refused before its picture is
    // loaded.
    for (const Item& existing : m_items)
        if (existing.path == item.path && existing.name == item.name)
            return 0;
    item.type = QStringFromWide(type);
    item.startTime = QStringFromWide(startTime);
    item.endTime = QStringFromWide(endTime);
    item.picture = QPixmap(item.path);
    m_items.push_back(std::move(item));
    UpdateScrollRange();
    update();
    return 1;
}

void CVXQTImagePanel::ClearItems()
{
    m_items.clear();
    // No item is under the mouse or selected any longer.
    m_nHot = -1;
    m_nSelected = -1;
    UpdateScrollRange();
    update();
}

// Keeps an index on the same item after an erase: with item 2 removed, 5 becomes 4, 2 becomes -1,
// and 1 or -1 stays.
int CVXQTImagePanel::AfterRemoval(int index, int removed)
{
    if (index == removed)
        return -1;
    return index > removed ? index - 1 : index;
}

// Removes the first item with this name; others may remain, since AddItem accepts equal names
// under different paths.
void CVXQTImagePanel::DelByItemName(const wchar_t* name)
{
    const QString wanted = QStringFromWide(name);
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.name == wanted; });
    if (it == m_items.end())
        return;
    const int removed = static_cast<int>(it - m_items.begin());
    m_items.erase(it);
    m_nHot = AfterRemoval(m_nHot, removed);
    m_nSelected = AfterRemoval(m_nSelected, removed);
    UpdateScrollRange();
    update();
}

// Gives the path of the selected item, not the hovered one, or null without a selection. The
// pointer refers to m_strHotPath, so the next call may invalidate it.
const wchar_t* CVXQTImagePanel::GetHotImagePath()
{
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_items.size()))
        return nullptr;
    m_strHotPath = m_items[m_nSelected].path.toStdWString();
    return m_strHotPath.c_str();
}

// Reflects the last paint, because paintEvent is what fills m_values.
QStringList CVXQTImagePanel::ValueTexts() const
{
    return {m_values[0], m_values[1], m_values[2], m_values[3]};
}

void CVXQTImagePanel::OnScrollBarChanged(int) { update(); }

void CVXQTImagePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_itemArea, m_bkColor);
    for (QString& value : m_values)
        value.clear();
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        QRect r = ThumbRect(i);
        if (r.left() >= m_itemArea.right())
            break;
        const Item& item = m_items[i];
        if (i == m_nHot) {
            r.adjust(-m_nSpacing, -m_nSpacing, m_nSpacing, m_nSpacing);
            m_values[0] = item.type;
            m_values[1] = item.name;
            m_values[2] = item.startTime;
            m_values[3] = item.endTime;
        }
        painter.drawPixmap(r, item.picture);
        if (i == m_nSelected) {
            // The fill hides the picture just drawn; drawing it again one pixel smaller on each
            // side leaves a blue frame.
            painter.fillRect(r, QColor(69, 136, 255));
            painter.drawPixmap(r.adjusted(1, 1, -1, -1), item.picture);
        }
    }
    // Comes after the thumbnails to cover the parts that run past the strip.
    painter.fillRect(m_detailArea, QColor(92, 101, 118));
    for (int i = 0; i < 4; ++i) {
        painter.drawText(m_labelRects[i], Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kLabels[i]));
        painter.drawText(m_valueRects[i], Qt::AlignCenter, m_values[i]);
    }
}

void CVXQTImagePanel::mouseMoveEvent(QMouseEvent* event)
{
    m_nHot = HitTest(event->position().toPoint());
    update();
}

void CVXQTImagePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click beside the thumbnails yields -1 and so clears the selection.
    m_nSelected = HitTest(event->position().toPoint());
    if (m_pSink && m_nSelected >= 0 && m_nSelected < static_cast<int>(m_items.size())) {
        // The local copy keeps the pointer valid during the call even if the sink removes items.
        const std::wstring path = m_items[m_nSelected].path.toStdWString();
        m_pSink->IMGPNL_OnPlayImage(path.c_str());
    }
    update();
}

void CVXQTImagePanel::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // postEvent takes ownership and delivers later, so it needs a heap copy rather than the
    // caller's event.
    QCoreApplication::postEvent(m_pScroll, event->clone());
}
