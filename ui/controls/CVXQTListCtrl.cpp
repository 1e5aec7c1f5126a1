/*
 * Shows a table whose cells can hold buttons, check boxes, progress bars and pictures, and stays
 * quick with thousands of rows. AddCell stores only a record with a build function; the row's
 * records hang on its column-0 item and so follow sorting. PlaceVisibleCells builds and places the
 * widgets of the rows in view, and DropCells saves the state of far ones and lets them go. Removed
 * views, records and items wait in queues that a timer empties. Clicks and edits go to the parent
 * as notify or command messages, button clicks also to the sink.
 */
#include "ui/controls/CVXQTListCtrl.h"

#include "platform/DebugOutput.h"
#include "ui/controls/CVXListCellView.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTPictureCtrl.h"
#include "ui/controls/CVXQTProgressCtrl.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/controls/ControlSupport.h"
#include "ui/controls/ListNotify.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// Cell text compared as the user reads it. A row's column-0 item carries the row's cells, so they
// move with the row when the table sorts.
class CVXListItem : public QTableWidgetItem
{
public:
    explicit CVXListItem(const QString& text) : QTableWidgetItem(text) {}
    // Compares by slot while SortByColumn has its texts ready, otherwise by fetching both texts.
    // The cast holds because SortByColumn sets sortTexts only when the items it found in the
    // column are all CVXListItem.
    bool operator<(const QTableWidgetItem& other) const override
    {
        // While a sort has fetched its column's texts, every item it compares has its slot.
        if (sortSlot >= 0 && sortTexts) {
            const auto& theirs = static_cast<const CVXListItem&>(other);
            return Less((*sortTexts)[static_cast<size_t>(sortSlot)], (*sortTexts)[static_cast<size_t>(theirs.sortSlot)]);
        }
        return Less(text(), other.text());
    }
    static bool Less(const QString& a, const QString& b)
    {
        // Equal texts are equal in any locale: a column's repeats need no collation.
        return a != b && QString::localeAwareCompare(a, b) < 0;
    }
    // The table clones its prototype to make items. The copy drops the cells pointer: a row's
    // cells belong to one item, and a second one pointing at them would keep the pointer after
    // they are deleted.
    QTableWidgetItem* clone() const override
    {
        auto* copy = new CVXListItem(*this);
        copy->cells = nullptr;
        return copy;
    }
    // A tip that repeats the cell's text is not stored a second time.
    QVariant data(int role) const override
    {
        if (role == Qt::ToolTipRole && tipIsText)
            return text();
        return QTableWidgetItem::data(role);
    }
    // The flag means "the tip equals the text", which a change of either ends. An item with text
    // "a" and the flag set that is given the text "b" first stores "a" as a real tip, then
    // changes.
    void setData(int role, const QVariant& value) override
    {
        if (tipIsText && (role == Qt::ToolTipRole || role == Qt::DisplayRole || role == Qt::EditRole)) {
            tipIsText = false;
            if (role != Qt::ToolTipRole) // the tip keeps the text it was given
                QTableWidgetItem::setData(Qt::ToolTipRole, text());
        }
        QTableWidgetItem::setData(role, value);
    }

    // Not owned: the list deletes it. Set on column-0 items, and paired with the anchor pointer
    // that leads back from the cells to the item.
    CListRowCells* cells = nullptr;
    bool tipIsText = false;
    // The item's text in sortTexts during a sort of its column, else -1.
    int sortSlot = -1;
    // Points at a local of SortByColumn and is set just for the length of its sortItems call. It
    // is shared by all lists, so two sorts must not overlap.
    static inline const std::vector<QString>* sortTexts = nullptr;
};

// The tips and captions of rows' buttons: the same few texts, one copy each.
constexpr size_t kKeptTexts = 16;

} // namespace

// One button of a row's button group; rows with the same group share one list of them.
struct CListButtonPart {
    QString tip;
    // The control id reported when the button is clicked.
    int id;
    std::shared_ptr<const ImageButtonStyle> skin;
    // Skins are compared by pointer, as Shared gives equal skins the same pointer while its pool
    // has room. Beyond that, equal groups merely get lists of their own.
    bool operator==(const CListButtonPart& o) const { return id == o.id && skin == o.skin && tip == o.tip; }
};

namespace {

// A header whose height the skin fixes answers its size hint without measuring every section's
// text, which the table asks for at each layout.
class CVXListHeader : public QHeaderView
{
public:
    explicit CVXListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override
    {
        // SetSkin fixes the height, which makes minimum and maximum equal; until then the measured
        // hint is used.
        if (minimumHeight() == maximumHeight())
            return QSize(length(), maximumHeight());
        return QHeaderView::sizeHint();
    }

protected:
    // The arrow points up over rows in ascending order and down over descending ones; the
    // header's own mapping gives the style the opposite.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->sortIndicator != QStyleOptionHeader::None)
            option->sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp
                                                                                : QStyleOptionHeader::SortDown;
    }
};

// Cells without an item of their own (the operate column) take their row's colour, the one its
// first item carries (a conflict's red as well as the alternating colours).
class CVXListRowDelegate : public QStyledItemDelegate
{
public:
    explicit CVXListRowDelegate(const CVXQTListCtrl* list) : QStyledItemDelegate(nullptr), m_pList(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class has already taken the cell's own brush; a cell that has one keeps it.
        if (option->backgroundBrush.style() != Qt::NoBrush)
            return;
        // Column 0 stands for the row here, so a colour set on it reaches the cells that have no
        // item. When it has none either, the row's parity decides.
        const QVariant rowColour = index.sibling(index.row(), 0).data(Qt::BackgroundRole);
        if (rowColour.canConvert<QBrush>() && rowColour.value<QBrush>().style() != Qt::NoBrush)
            option->backgroundBrush = rowColour.value<QBrush>();
        else
            option->backgroundBrush = index.row() % 2 == 0 ? m_pList->EvenRowColour() : m_pList->OddRowColour();
    }

private:
    // Not owned. The list is the delegate's parent and so outlives it.
    const CVXQTListCtrl* m_pList;
};

} // namespace

CVXQTListCtrl::CVXQTListCtrl(IVXListCtrlEvent* sink)
    : QTableWidget(nullptr), CVXListCtrl(sink)
{
    hide();
    // The header is replaced before the section signals are connected further down; connections to
    // the old one would be lost with it.
    auto* header = new CVXListHeader(this);
    setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    // No gesture opens an editor by itself; the double-click handlers open one where it is wanted.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    setFocusPolicy(Qt::NoFocus);
    // Items the table makes on its own are clones of this one, so they are CVXListItem too and can
    // join a sort by slots.
    setItemPrototype(new CVXListItem(QString()));
    auto* rows = new CVXListRowDelegate(this);
    // setItemDelegate does not take ownership; the parent sees to the deletion.
    rows->setParent(this);
    setItemDelegate(rows);

    connect(this, &QTableWidget::itemDoubleClicked, this, &CVXQTListCtrl::OnItemDBClicked);
    connect(this, &QTableWidget::itemChanged, this, &CVXQTListCtrl::OnWidgetItemChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CVXQTListCtrl::OnHeaderPosChanged);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CVXQTListCtrl::OnrangeChanged);
    connect(horizontalScrollBar(), &QScrollBar::sliderMoved, this, &CVXQTListCtrl::OnHeaderPosChanged1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CVXQTListCtrl::OnVerPosBarChanged);

    // Removed rows take their cell views with them; moved rows get their views placed again.
    m_pParking = new QWidget(this);
    // The hidden parent of views that are not on the viewport: those just built and those whose
    // row has left the view.
    m_pParking->hide();

    QAbstractItemModel* m = model();
    // Heard before the removal because a row's cells are found through its item, which is gone
    // afterwards.
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CVXQTListCtrl::OnRowsAboutToBeRemoved);
    connect(m, &QAbstractItemModel::layoutChanged, this, &CVXQTListCtrl::OnRowsMoved);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &CVXQTListCtrl::OnRowsMoved);
    // Resized, hidden or moved columns and rows move the cells over them.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        connect(h, &QHeaderView::sectionResized, this, &CVXQTListCtrl::OnSectionsChanged);
        connect(h, &QHeaderView::sectionMoved, this, &CVXQTListCtrl::OnSectionsChanged);
    }
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
}

CVXQTListCtrl::~CVXQTListCtrl()
{
    // The table resets its model while it is destroyed; the views are Qt children and go too.
    disconnect(model(), nullptr, this, nullptr);
    // Removed views still waiting are children of the list and go with it.
    m_removedViews.clear();
    // takeItem passed these to the list, so the table no longer deletes them.
    for (QTableWidgetItem* it : m_removedItems)
        delete it;
    // The records of rows still in the table. Their anchor items belong to the table and are left
    // to it.
    for (CListRowCells* cells : m_rowCells)
        delete cells;
    for (CListRowCells* cells : m_removedCells)
        delete cells;
}

// ---- window ----

int CVXQTListCtrl::Create(ULONG, const RECT& rect, void* parent, UINT id, bool)
{
    vxctl::SetCreateGeometry(this, rect);
    setParent(vxctl::ParentWidget(parent));
    // This id goes along with each notify message to the parent, which can tell its lists apart by
    // it.
    m_nCtrlID = static_cast<int>(id);
    return 1;
}

void CVXQTListCtrl::SetCursor() {}
void CVXQTListCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTListCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTListCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
void CVXQTListCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

void CVXQTListCtrl::SetObjectName(const wchar_t* name)
{
    const QString n = QStringFromWide(name);
    // Header and table share the name, so style sheet rules that select by it reach both.
    horizontalHeader()->setObjectName(n);
    setObjectName(n);
}

int CVXQTListCtrl::SetSkin(ListCtrlStyle* style)
{
    if (!style)
        return 0;
    // Strings of the record counted from 1.
    vxctl::LoadSkinImage(vxctl::SkinText(*style, 0), m_skinImage);
    // SkinText counts from 0, k from 1. Part k - 2 takes its rectangle from text k - 1 and its
    // stretch mark from text k + 19: part 0 uses texts 1 and 21, part 19 uses 20 and 40. An empty
    // rectangle text leaves the part as it was.
    for (int k = 2; k <= 21; ++k) {
        const std::wstring& text = vxctl::SkinText(*style, k - 1);
        if (text.empty())
            continue;
        const RECT r = vxctl::WinRectFrom(text);
        SkinPart& part = m_skinParts[k - 2];
        part.rect = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        part.present = true;
        part.stretch = vxctl::SkinText(*style, k + 19) == L"stretch";
    }
    m_nHeaderHeight = vxctl::SkinNumber(*style, 2);
    m_nRowHeight = vxctl::SkinNumber(*style, 3);
    // A new default size would resize the rows already there, so it is set on an empty list only;
    // InsertItem corrects the height of rows that differ.
    if (rowCount() == 0 && m_nRowHeight > 0)
        verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    m_evenColour = vxctl::ColorFromText(vxctl::SkinText(*style, 41));
    m_oddColour = vxctl::ColorFromText(vxctl::SkinText(*style, 42));
    horizontalHeader()->setFixedHeight(m_nHeaderHeight);
    return 1;
}

// ---- columns ----

int CVXQTListCtrl::InsertColumn(int col, const wchar_t* heading, int hide, int, int)
{
    // col may equal the number of columns, which appends.
    if (col < 0 || col > m_headerLabels.size())
        return -1;
    m_headerLabels.insert(col, QStringFromWide(heading));
    setColumnCount(m_headerLabels.size());
    // The widths are shared out evenly again at each insertion, which overwrites widths set
    // before: in a list 600 wide the third column makes all three 200. Callers set their own
    // widths after the last insertion.
    const int w = width() / columnCount();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, w);
    if (hide == 1)
        setColumnHidden(col, true);
    setHorizontalHeaderLabels(m_headerLabels);
    return col;
}

int CVXQTListCtrl::SetColumnWidth(int col, int width)
{
    setColumnWidth(col, width);
    return 1;
}

void CVXQTListCtrl::SetColumnHidden(int col, bool hide) { setColumnHidden(col, hide); }

void CVXQTListCtrl::SetColumnHeaderText(int col, const wchar_t* text)
{
    if (col < 0 || col >= m_headerLabels.size())
        return;
    m_headerLabels[col] = QStringFromWide(text);
    setHorizontalHeaderLabels(m_headerLabels);
}

void CVXQTListCtrl::SetColumnTextAlign(int col, UINT format)
{
    // Takes effect on items made later, when InsertItem and SetItemText look the column up; items
    // already in the column keep their alignment.
    m_columnAlign[col] = vxctl::TextFlagsFromDrawText(format & 0xFF, true);
}

void CVXQTListCtrl::SetHorizontalHeaderVisible(int visible) { horizontalHeader()->setVisible(visible != 0); }
// Acts on the column header. The row header has been hidden since the constructor.
void CVXQTListCtrl::SetVerticalHeaderHide() { horizontalHeader()->hide(); }
void CVXQTListCtrl::SetShowGrid(int show) { setShowGrid(show != 0); }

// ---- rows and cells ----

QTableWidgetItem* CVXQTListCtrl::NewItem(const QString& text)
{
    // A new item takes the place of a removed one still waiting, so the list does not hold both.
    if (!m_removedItems.empty()) {
        delete m_removedItems.back();
        m_removedItems.pop_back();
    }
    return new CVXListItem(text);
}

bool CVXQTListCtrl::InRange(int row, int col) const
{
    return row >= 0 && row < rowCount() && col >= 0 && col < columnCount();
}

void CVXQTListCtrl::PaintRow(int row)
{
    // PaintRow sets data on items, which is slow for items that no longer know their place, so
    // they are put right first.
    ReseatMovedItems();
    if (rowCount() == 0 || row < 0 || row >= rowCount())
        return;
    // The colour follows the row's present position, not the item: rows 0, 2, 4 are even. Cells
    // without an item are left to the row delegate.
    const QColor& colour = (row % 2 == 0) ? m_evenColour : m_oddColour;
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* it = item(row, c))
            it->setData(Qt::BackgroundRole, colour);
    }
}

int CVXQTListCtrl::InsertItem(int row, const wchar_t* text)
{
    // Setting the new item raises itemChanged; disarmed, OnWidgetItemChanged does not report it to
    // the parent as an edit.
    m_bEditArmed = false;
    if (row < 0 || row > rowCount())
        return -1;
    // Worked out before the row count grows; afterwards row is below rowCount() in either case.
    const bool newLast = row == rowCount();
    setRowCount(rowCount() + 1);
    QTableWidgetItem* it = NewItem(QStringFromWide(text));
    auto align = m_columnAlign.find(0);
    if (align != m_columnAlign.end())
        it->setData(Qt::TextAlignmentRole, align->second);
    // A new last row has no other item yet: its first one takes the row's colour before it goes in.
    if (newLast)
        it->setData(Qt::BackgroundRole, (row % 2 == 0) ? m_evenColour : m_oddColour);
    // A row's first item that is replaced hands its cells on.
    if (CListRowCells* cells = RowCells(row, false)) {
        static_cast<CVXListItem*>(it)->cells = cells;
        // Record and item must point at each other before setItem destroys the old item, else the
        // anchor would point at freed memory.
        cells->anchor = it;
    }
    setItem(row, 0, it);
    if (rowHeight(row) != m_nRowHeight)
        setRowHeight(row, m_nRowHeight);
    if (!newLast)
        PaintRow(row);
    HoldPainting();
    return row;
}

int CVXQTListCtrl::GetItemCount() const { return rowCount(); }

// Rows that arrive one by one (a task per pass of the event loop) are drawn together: the rows
// in view are painted at most once per interval while rows keep coming.
void CVXQTListCtrl::HoldPainting()
{
    // A hidden list paints nothing and needs no hold. While a hold runs, further rows join it
    // without restarting the timer, so a steady stream of rows cannot put the painting off for
    // longer than one interval.
    if (m_bPaintHeld || !isVisible())
        return;
    // Switching updates off by this call also sets WA_ForceUpdatesDisabled, by which
    // PlaceVisibleCells tells this hold from Qt's own temporary one and goes on placing cells.
    m_bPaintHeld = true;
    // The scroll bar's range grows with every row; it is drawn with the rows.
    viewport()->setUpdatesEnabled(false);
    verticalScrollBar()->setUpdatesEnabled(false);
    // With the list as its context the callback is dropped if the list is destroyed first.
    QTimer::singleShot(kPaintIntervalMs, this, [this] {
        m_bPaintHeld = false;
        viewport()->setUpdatesEnabled(true);
        verticalScrollBar()->setUpdatesEnabled(true);
        viewport()->update();
    });
}

int CVXQTListCtrl::SetItemText(int row, int col, const wchar_t* text)
{
    if (!InRange(row, col))
        return 0;
    // The item is replaced, not edited: data, icon and tip of the old one go with it. In column 0
    // the row's cells are carried over below.
    QTableWidgetItem* it = NewItem(QStringFromWide(text));
    auto align = m_columnAlign.find(col);
    if (align != m_columnAlign.end())
        it->setData(Qt::TextAlignmentRole, align->second);
    if (col == 0) {
        if (CListRowCells* cells = RowCells(row, false)) {
            static_cast<CVXListItem*>(it)->cells = cells;
            cells->anchor = it;
        }
    }
    // The row's items are coloured together; when the first one has the row's colour, so do the
    // others, and the new item only needs it too.
    const QColor& colour = (row % 2 == 0) ? m_evenColour : m_oddColour;
    const QTableWidgetItem* first = col != 0 ? item(row, 0) : nullptr;
    const QVariant firstColour = first ? first->data(Qt::BackgroundRole) : QVariant();
    // The type is tested first because the cast is valid for a stored QColor alone. The result is
    // false for column 0 itself, for a first item without a colour and for a row painted by
    // SetRowColor; PaintRow then colours the whole row again.
    const bool rowPainted =
        firstColour.typeId() == QMetaType::QColor && *static_cast<const QColor*>(firstColour.constData()) == colour;
    if (rowPainted)
        it->setData(Qt::BackgroundRole, colour);
    setItem(row, col, it);
    if (!rowPainted)
        PaintRow(row);
    return 1;
}

// Returns the number of characters copied, at most len, and writes no terminator, so the caller
// must use the count. A cell out of range gives -1; an empty cell or a missing buffer gives 0.
int CVXQTListCtrl::GetItemText(int row, int col, wchar_t* buf, int len) const
{
    if (!InRange(row, col))
        return -1;
    const QTableWidgetItem* it = item(row, col);
    const QString text = it ? it->text() : QString();
    if (!buf || len <= 0)
        return 0;
    // Up to the first surrogate each unit is one character: mostly that is all that is copied.
    const int units = std::min<int>(len, static_cast<int>(text.size()));
    int n = 0;
    while (n < units && !text[n].isSurrogate()) {
        buf[n] = static_cast<wchar_t>(text[n].unicode());
        ++n;
    }
    // No surrogate among the units wanted: "abc" with len 2 ends here with "ab" and 2.
    if (n == units)
        return n;
    // A surrogate was met. The whole text is converted and copied again from the start, since a
    // pair may become one wide character and the counts then differ.
    const std::wstring wide = text.toStdWString();
    n = std::min<int>(len, static_cast<int>(wide.size()));
    std::copy(wide.begin(), wide.begin() + n, buf);
    return n;
}

int CVXQTListCtrl::SetItemData(int row, ULONG data)
{
    ReseatMovedItems();
    if (row < 0 || row >= rowCount())
        return 0;
    QTableWidgetItem* it = item(row, 0);
    // A row whose first cell is empty gets an item with no text to carry the number.
    if (!it) {
        it = NewItem(QString());
        setItem(row, 0, it);
    }
    // Stored as an int, which is how GetItemData and the notify records read it back.
    it->setData(Qt::UserRole, static_cast<int>(data));
    return 1;
}

ULONG CVXQTListCtrl::GetItemData(int row) const
{
    // A missing row or first item reads as -1 turned unsigned, the same as a stored -1; an item
    // that was given no data reads as 0.
    if (row < 0 || row >= rowCount() || !item(row, 0))
        return static_cast<ULONG>(-1);
    return static_cast<ULONG>(item(row, 0)->data(Qt::UserRole).toInt());
}

void CVXQTListCtrl::SetItemIcon(int row, int col, const wchar_t* path)
{
    ReseatMovedItems();
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    // Rows share a few icons: each file is read once, not once per row.
    const QString file = QStringFromWide(path);
    auto known = m_icons.find(file);
    if (known == m_icons.end()) {
        // A full cache is emptied as a whole. Items hold icons of their own, which share the image
        // data, so nothing on screen is lost.
        if (m_icons.size() >= kKeptIcons)
            m_icons.clear();
        known = m_icons.emplace(file, QIcon(file)).first;
    }
    it->setIcon(known->second);
}

void CVXQTListCtrl::SetToolTipText(int row, int col, const wchar_t* text)
{
    ReseatMovedItems();
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    const QString tip = QStringFromWide(text);
    auto* own = dynamic_cast<CVXListItem*>(it);
    // The base class is asked directly because the item's own data() would answer with the text
    // when the flag is set. The flag is used only when no real tip is stored; any other tip, an
    // empty one included, is stored the usual way.
    if (own && !tip.isEmpty() && tip == it->text() && !it->QTableWidgetItem::data(Qt::ToolTipRole).isValid())
        own->tipIsText = true;
    else
        it->setToolTip(tip);
}

// Gives equal texts one implicitly shared QString. A full list is emptied, not trimmed; strings
// already handed out keep their data. The text must not be null, which the callers test before
// they come here.
QString CVXQTListCtrl::SharedText(const wchar_t* text)
{
    for (const auto& known : m_texts)
        if (known.first == text)
            return known.second;
    if (m_texts.size() >= kKeptTexts)
        m_texts.clear();
    m_texts.emplace_back(text, QStringFromWide(text));
    return m_texts.back().second;
}

void CVXQTListCtrl::SetRowColor(int row)
{
    ReseatMovedItems();
    if (rowCount() == 0 || row < 0 || row >= rowCount())
        return;
    // This colour lasts until PaintRow next runs for the row, for instance when its column 0 gets
    // a new text.
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* it = item(row, c))
            it->setData(Qt::BackgroundRole, QColor(230, 110, 100));
    }
}

void CVXQTListCtrl::ScrollToBottom() { scrollToBottom(); }

int CVXQTListCtrl::DeleteAllItems()
{
    // Every row goes: their cells are let go together, not looked up row by row.
    for (CListRowCells* cells : m_rowCells)
        ForgetRowCells(cells);
    // ForgetRowCells leaves this set alone, so the loop above can walk it; the records now belong
    // to the waiting queue.
    m_rowCells.clear();
    // The items are taken out with the model quiet, as the rows go right after with the model's
    // notice, and destroyed a share per pass: freeing tens of thousands of them is a long stall.
    {
        // Without this each takeItem would announce a changed cell.
        const QSignalBlocker quiet(model());
        const int rows = rowCount();
        const int cols = columnCount();
        m_removedItems.reserve(m_removedItems.size() + static_cast<size_t>(rows) * static_cast<size_t>(cols));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (QTableWidgetItem* it = takeItem(r, c))
                    m_removedItems.push_back(it);
            }
        }
    }
    // After the blocker's scope, so that views and scroll bars hear of the removal. The cells are
    // already detached, so OnRowsAboutToBeRemoved finds nothing to do.
    setRowCount(0);
    // Must follow setRowCount: its rowsRemoved signal has just set the flag through OnRowsMoved,
    // and no items are left to put back.
    m_bItemsMoved = false;
    m_shownViews.clear();
    if (!m_removedItems.empty())
        StartReaper();
    return 1;
}

// ---- selection ----

void CVXQTListCtrl::SetSelectionStyle(UINT mode)
{
    static const QAbstractItemView::SelectionMode kModes[] = {
        QAbstractItemView::NoSelection, QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
        QAbstractItemView::ExtendedSelection, QAbstractItemView::ContiguousSelection};
    // The mode is an index into the table above; 5 and more are ignored.
    if (mode < 5)
        setSelectionMode(kModes[mode]);
}

int CVXQTListCtrl::IsSelected(int row)
{
    // Judged by the column-0 item alone, so a row without one counts as not selected.
    const QTableWidgetItem* it = (row >= 0 && row < rowCount()) ? item(row, 0) : nullptr;
    return it && it->isSelected() ? 1 : 0;
}

void CVXQTListCtrl::GetSelectRow(std::set<int>& rows)
{
    // Adds to what the caller's set already holds. The items of one row fold into one entry.
    for (const QTableWidgetItem* it : selectedItems())
        rows.insert(it->row());
}

void CVXQTListCtrl::SetItemSelected(int* rows, int count, bool select)
{
    if (!rows || count <= 0 || columnCount() == 0)
        return;
    setRangeSelected(QTableWidgetSelectionRange(0, 0, count - 1, columnCount() - 1), select);
}

// ---- fixed results ----

int CVXQTListCtrl::GetCheck(int) const { return 0; }
int CVXQTListCtrl::GetColumn(int, void*) const { return 0; }
void* CVXQTListCtrl::GetFirstSelectedItemPosition() const { return nullptr; }
int CVXQTListCtrl::GetNextSelectedItem(void*&) const { return -1; }
ULONG CVXQTListCtrl::GetExtendedStyle() { return 0; }
ULONG CVXQTListCtrl::SetExtendedStyle(ULONG) { return 0; }
int CVXQTListCtrl::SubItemHitTest(void*) { return -1; }

// ---- sorting ----

void CVXQTListCtrl::SetHeaderSortEnable(int enable)
{
    if (!enable) {
        horizontalHeader()->setSortIndicatorShown(false);
    } else if (!m_bHeaderClickConnected) {
        // Connected once and never disconnected; while sorting is off, OnHeaderClicked returns at
        // its first test. A second connection would sort twice for each click.
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CVXQTListCtrl::OnHeaderClicked);
        m_bHeaderClickConnected = true;
    }
    m_nSortEnabled = enable;
}

void CVXQTListCtrl::SetSortIndicatorShown(int show) { horizontalHeader()->setSortIndicatorShown(show != 0); }

void CVXQTListCtrl::EmitHeadClickFun(int col)
{
    // Makes the coming sort ascending whatever the alternation would give. OnHeaderClicked takes
    // the flag back when it picks the order.
    m_bForceAscending = true;
    OnHeaderClicked(col);
}

void CVXQTListCtrl::OnHeaderClicked(int col)
{
    if (!m_nSortEnabled)
        return;
    QHeaderView* header = horizontalHeader();
    // Column 0 is not sorted; a click on it only takes the arrow away.
    if (col <= 0) {
        header->setSortIndicatorShown(false);
        return;
    }
    // The first row stands for the column. A column with cell records sorts only when that row's
    // item carries the value 1, which AddOneOperateBtn and SetItemPicture store; a column without
    // records there, or an empty list, goes on.
    if (rowCount() > 0 && HasCell(0, col)) {
        const QTableWidgetItem* it = item(0, col);
        if (!it || it->data(Qt::UserRole).toInt() != 1) {
            header->setSortIndicatorShown(false);
            return;
        }
    }
    header->setSortIndicatorShown(true);
    // Clicks alternate: a clear flag gives descending and sets it, a set one gives ascending and
    // clears it. The flag is one for the whole list, so a descending sort of column 2 is followed
    // by an ascending one of column 3. A forced sort leaves it as it is.
    Qt::SortOrder order;
    if (m_bForceAscending) {
        order = Qt::AscendingOrder;
        m_bForceAscending = false;
    } else if (!m_bLastSortDescending) {
        order = Qt::DescendingOrder;
        m_bLastSortDescending = true;
    } else {
        order = Qt::AscendingOrder;
        m_bLastSortDescending = false;
    }
    header->setSortIndicator(col, order);
    SortByColumn(col, order);
    // The rows in their new order are shown from the first.
    scrollToTop();
    // The receiver gets a pointer to this local, which ends with the method, so it must not be
    // kept.
    int column = col;
    vxctl::SendToParent(this, vxctl::kMsgNotify, kListNotifyHeaderClick, &column, m_nCtrlID);
}

// The table's sort, with the column's texts fetched once instead of at each comparison; an item
// of another kind leaves the comparisons to fetch them.
void CVXQTListCtrl::SortByColumn(int col, Qt::SortOrder order)
{
    std::vector<QString> texts;
    std::vector<CVXListItem*> keyed;
    const int rows = rowCount();
    texts.reserve(static_cast<size_t>(rows));
    keyed.reserve(static_cast<size_t>(rows));
    bool allKeyed = true;
    for (int r = 0; r < rows && allKeyed; ++r) {
        QTableWidgetItem* it = item(r, col);
        // Empty cells need no slot: the table puts them after the others without comparing them.
        if (!it)
            continue;
        auto* listItem = dynamic_cast<CVXListItem*>(it);
        if (!listItem) {
            allKeyed = false;
            break;
        }
        // The slot is the text's index: the third filled cell gets 2, whatever its row is.
        listItem->sortSlot = static_cast<int>(texts.size());
        texts.push_back(it->text());
        keyed.push_back(listItem);
    }
    CVXListItem::sortTexts = allKeyed ? &texts : nullptr;
    // Ends in layoutChanged, and so in OnRowsMoved, which asks for a new placement of the cell
    // views.
    sortItems(col, order);
    // Both are undone before the texts die with this method; a pointer or slot left behind would
    // make the next comparison read freed memory.
    CVXListItem::sortTexts = nullptr;
    for (CVXListItem* listItem : keyed)
        listItem->sortSlot = -1;
}

// The table's sort and its row removals move the items but leave each with the place it had, and
// every later change of an item then searches the whole table for it: before the first change
// after such a move, each is put back where it stands now (an emptied list needs none of it).
void CVXQTListCtrl::ReseatMovedItems()
{
    if (!m_bItemsMoved)
        return;
    m_bItemsMoved = false;
    {
        // Taking and setting an item each announce a change. With the model quiet nothing reaches
        // OnWidgetItemChanged, and the single update below repaints everything.
        const QSignalBlocker quiet(model());
        const int rows = rowCount();
        const int cols = columnCount();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Taking an item out and setting it in the same cell makes it note its present
                // place. It stays the same object, so the anchors of the row cells remain good.
                if (QTableWidgetItem* it = takeItem(r, c))
                    setItem(r, c, it);
            }
        }
    }
    viewport()->update();
}

// ---- clicks ----

void CVXQTListCtrl::CloseEditorCell()
{
    if (m_nEditorRow < 0 || m_nEditorCol < 0)
        return;
    // Closes the editor OnItemDBClicked opened last. When the cell has no item any more there is
    // nothing to close.
    if (QTableWidgetItem* it = item(m_nEditorRow, m_nEditorCol))
        closePersistentEditor(it);
}

void CVXQTListCtrl::SendNotify(int code, QTableWidgetItem* it)
{
    VX_LISTNOTIFY record;
    // An item outside any table has no row or column to give and reports -1 for both.
    record.iItem = it->tableWidget() ? it->row() : -1;
    record.iSubItem = it->tableWidget() ? it->column() : -1;
    record.lParam = it->data(Qt::UserRole).toInt();
    vxctl::SendToParent(this, vxctl::kMsgNotify, code, &record, m_nCtrlID);
}

// The common path of a click on a row and on a button in it: closes an open editor, makes this row
// the selection and sends the click with the row's data. Without a parent nothing happens at all.
void CVXQTListCtrl::RunClick(int row, int col, int data)
{
    if (!parent())
        return;
    CloseEditorCell();
    clearSelection();
    if (columnCount() > 0)
        setRangeSelected(QTableWidgetSelectionRange(row, 0, row, columnCount() - 1), true);
    VX_LISTNOTIFY record;
    record.iItem = row;
    record.iSubItem = col;
    record.lParam = data;
    vxctl::SendToParent(this, vxctl::kMsgNotify, kListNotifyClick, &record, m_nCtrlID);
}

void CVXQTListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    QList<QTableWidgetItem*> items = selectedItems();
    // The sink is told first, with 1 or 0, even when no click follows.
    if (m_pSink)
        m_pSink->Selection_OnMouseRelease(items.isEmpty() ? 0 : 1);
    // A click goes on only when the selected items number one per column. Two rows in a
    // five-column list give 10 items and stop here.
    if (items.isEmpty() || items.size() != columnCount())
        return;
    // Selected items come in no promised order; sorted by column, the item at an index is the one
    // of that column.
    std::sort(items.begin(), items.end(),
              [](const QTableWidgetItem* a, const QTableWidgetItem* b) { return a->column() < b->column(); });
    // currentColumn is -1 without a current cell; the first column is reported then.
    const int index = std::max(currentColumn(), 0);
    if (index >= items.size())
        return;
    QTableWidgetItem* it = items[index];
    RunClick(it->row(), it->column(), it->data(Qt::UserRole).toInt());
}

void CVXQTListCtrl::OnItemDBClicked(QTableWidgetItem* it)
{
    if (!it || !parent())
        return;
    CloseEditorCell();
    // Columns named through EditorMode get an editor that stays open. Its cell is remembered so
    // that the next click or double-click closes it through CloseEditorCell.
    if (std::find(m_editorColumns.begin(), m_editorColumns.end(), it->column()) != m_editorColumns.end()) {
        setCurrentItem(it);
        openPersistentEditor(it);
        editItem(it);
        m_nEditorRow = it->row();
        m_nEditorCol = it->column();
    }
    SendNotify(kListNotifyDblClick, it);
}

// ---- editing ----

void CVXQTListCtrl::EditorMode(int col) { m_editorColumns.push_back(col); }

void CVXQTListCtrl::SetItemEditable(int row, int col)
{
    ReseatMovedItems();
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    // The flag permits editing but does not start it, as the edit triggers are off;
    // OnWidgetItemDBClicked does.
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    if (!m_bWidgetDblClickConnected) {
        connect(this, &QAbstractItemView::doubleClicked, this, &CVXQTListCtrl::OnWidgetItemDBClicked);
        m_bWidgetDblClickConnected = true;
    }
}

void CVXQTListCtrl::OnWidgetItemDBClicked(QModelIndex index)
{
    QTableWidgetItem* it = itemFromIndex(index);
    if (!it)
        return;
    // Column 5 is the one opened here. Its text is saved so that SetItemEdit can put it back, and
    // from then on item changes are reported; a double-click in another column ends that.
    if (it->column() == 5) {
        m_strSavedEditText = it->text();
        editItem(it);
        m_bEditArmed = true;
    } else {
        m_bEditArmed = false;
    }
}

void CVXQTListCtrl::OnWidgetItemChanged(QTableWidgetItem* it)
{
    // Items change for many reasons, such as colours and new texts; only while an edit is armed
    // does the parent hear of it.
    if (!m_bEditArmed || !it || !parent())
        return;
    SendNotify(kListNotifyItemChanged, it);
}

void CVXQTListCtrl::SetItemEdit(int row, int col)
{
    ReseatMovedItems();
    if (QTableWidgetItem* it = item(row, col)) {
        // Puts back the text saved at the double-click. Disarmed meanwhile, since setText raises
        // itemChanged and would be reported as a further edit. Reporting is on again afterwards,
        // whether or not the cell had an item.
        m_bEditArmed = false;
        it->setText(m_strSavedEditText);
    }
    m_bEditArmed = true;
}

void CVXQTListCtrl::OnCellChanged(int, int, int) { viewport()->update(); }

// ---- cell views ----

CListRowCells* CVXQTListCtrl::RowCells(int row, bool create) const
{
    // Lookups pass false for create and leave the row as it was; AddCell is the one that creates a
    // record.
    if (row < 0 || row >= rowCount())
        return nullptr;
    QTableWidgetItem* first = item(row, 0);
    auto* anchor = dynamic_cast<CVXListItem*>(first);
    if (anchor && anchor->cells)
        return anchor->cells;
    if (!create)
        return nullptr;
    if (!anchor) {
        // An item the table made itself takes the list's own kind, with what it holds.
        anchor = new CVXListItem(QString());
        if (first)
            *static_cast<QTableWidgetItem*>(anchor) = *first;
        // setItem destroys the item it replaces, so its contents were copied over before this.
        const_cast<CVXQTListCtrl*>(this)->setItem(row, 0, anchor);
    }
    auto* cells = new CListRowCells;
    // Item and record now lead to each other, and m_rowCells owns the record.
    cells->anchor = anchor;
    anchor->cells = cells;
    m_rowCells.insert(cells);
    return cells;
}

// Asks the anchor item for its row at each call instead of keeping a number, so the answer is
// right after a sort or a removal. A view taken off its row gives -1.
int CVXQTListCtrl::RowOfView(const CVXListCellView* view) const
{
    return view && view->Row() && view->Row()->anchor ? view->Row()->anchor->row() : -1;
}

// Builds the row's views if they are not there yet; BuiltView looks without building.
CVXListCellView* CVXQTListCtrl::CellView(int row, int col) const
{
    for (CVXListCellView* view : ViewsAt(row)) {
        if (view->Column() == col)
            return view;
    }
    return nullptr;
}

CVXListCellView* CVXQTListCtrl::BuiltView(int row, int col) const
{
    // For callers that walk all the rows, where building each one would undo the saving.
    if (CListRowCells* cells = RowCells(row, false)) {
        for (CVXListCellView* view : cells->views) {
            if (view->Column() == col)
                return view;
        }
    }
    return nullptr;
}

bool CVXQTListCtrl::HasCell(int row, int col) const
{
    if (CListRowCells* cells = RowCells(row, false)) {
        // Looks at the records, so the answer is the same whether or not the row's widgets have
        // been built.
        for (const auto& cell : cells->cells) {
            if (cell->column == col)
                return true;
        }
    }
    return false;
}

// The views of the row, built first when they are not yet.
const std::vector<CVXListCellView*>& CVXQTListCtrl::ViewsAt(int row) const
{
    // A static, since the result is returned by reference and must outlive the call.
    static const std::vector<CVXListCellView*> kNone;
    CListRowCells* cells = RowCells(row, false);
    if (!cells)
        return kNone;
    // Building is delayed work behind a const lookup. The vector returned is the row's live one,
    // which RemoveCellView changes, so views must not be removed while walking it.
    const_cast<CVXQTListCtrl*>(this)->BuildCells(cells);
    return cells->views;
}

// Records what a cell will hold and puts it in place of a cell already in that column. The build
// function may run much later and more than once, so it must own what it captures. It stores its
// widgets in the controls by index, so controls and widgets must be in the same order.
void CVXQTListCtrl::AddCell(int row, int col, IVXViewEvent* sink, int topOffset,
                            std::vector<CListCellControl> controls,
                            std::function<void(CVXListCellView*, CListCell&)> build)
{
    // New cells take the place of removed ones still waiting, so the list does not hold both.
    if (!m_removedCells.empty()) {
        delete m_removedCells.back();
        m_removedCells.pop_back();
    }
    CListRowCells* cells = RowCells(row, true);
    for (const auto& cell : cells->cells) {
        if (cell->column == col) {
            RemoveCell(cells, cell.get());
            // The loop must end here, as RemoveCell has just erased from the vector it walks.
            break;
        }
    }
    auto cell = std::make_unique<CListCell>();
    cell->column = col;
    cell->sink = sink;
    cell->topOffset = topOffset;
    cell->controls = std::move(controls);
    cell->build = std::move(build);
    cells->cells.push_back(std::move(cell));
    // Rows appended below the rows last placed change nothing on screen. (The view itself is not
    // asked: after each new row it would measure all rows again.)
    if (m_placed.last < 0 || row <= m_placed.last + 1)
        InvalidatePlacement();
}

// Builds the views and controls of the row's cells that are not built yet and gives the controls
// the state the row kept for them.
void CVXQTListCtrl::BuildCells(CListRowCells* cells)
{
    for (const auto& cell : cells->cells) {
        // A cell with a view is already built, so calling this again for a built row costs little.
        if (cell->view)
            continue;
        // Built under the parking widget; PlaceVisibleCells moves the view onto the viewport when
        // its row is in view.
        auto* view = new CVXListCellView(m_pParking, cell->sink, cell->topOffset);
        view->SetCell(cells, cell->column);
        cell->view = view;
        cell->build(view, *cell);
        for (CListCellControl& control : cell->controls) {
            QWidget* w = control.widget;
            // Null when the build function made no widget for this entry.
            if (!w)
                continue;
            w->setVisible(control.shown);
            w->setEnabled(control.enabled);
            if (control.kind == CVXListCellView::KindRadio)
                static_cast<CVXQTRadioBox*>(w)->SetCheck(control.check);
            else if (control.kind == CVXListCellView::KindProgress)
                static_cast<CVXQTProgressCtrl*>(w)->SetPos(control.pos);
            // Needed for widgets that build places itself, as AddOneOperateBtn does. A button that
            // DeleteOneOperateBtn took off is passed over here.
            if (control.registered)
                view->Register(w, static_cast<CVXListCellView::Kind>(control.kind));
        }
        cells->views.push_back(view);
        m_builtRows.insert(cells);
        // PlaceVisibleCells places what it builds in the same run. Views built by another caller,
        // such as CellView, need a placement of their own.
        if (!m_bPlacing)
            InvalidatePlacement();
    }
}

// Gives the row back the state of its built controls and lets the views go; they are built
// again when the row comes back into view.
void CVXQTListCtrl::DropCells(CListRowCells* cells)
{
    for (const auto& cell : cells->cells) {
        if (!cell->view)
            continue;
        for (CListCellControl& control : cell->controls) {
            QWidget* w = control.widget;
            if (!w)
                continue;
            // isHidden reports the control's own state; isVisible would be false just because its
            // view is parked.
            control.shown = !w->isHidden();
            // This attribute marks a widget that was disabled itself. isEnabled would also be
            // false while the whole list is disabled, and that would then stick to the row.
            control.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
            if (control.kind == CVXListCellView::KindRadio)
                control.check = static_cast<CVXQTRadioBox*>(w)->GetCheck();
            else if (control.kind == CVXListCellView::KindProgress)
                control.pos = static_cast<CVXQTProgressCtrl*>(w)->GetPos();
            // From here on the record alone holds the state; the setters test this pointer before
            // they touch a widget.
            control.widget = nullptr;
        }
        CVXListCellView* view = cell->view;
        cell->view = nullptr;
        RemoveCellView(view);
    }
    // The record stays in m_rowCells with its build function, ready to be built again.
    m_builtRows.erase(cells);
}

// Keeps the controls of the rows near the view; once more rows than that have been built, the
// others are let go, so scrolling through thousands of rows does not build them all.
void CVXQTListCtrl::DropFarRows(int first, int last)
{
    if (static_cast<int>(m_builtRows.size()) <= kKeptRows)
        return;
    // Twice the number of rows in view is kept on either side: with rows 100 to 119 in view the
    // margin is 40, and rows 60 to 159 stay built.
    const int margin = std::max(last - first + 1, 1) * 2;
    // Collected first, because DropCells erases from the set being walked.
    std::vector<CListRowCells*> far;
    for (CListRowCells* cells : m_builtRows) {
        const int r = cells->anchor ? cells->anchor->row() : -1;
        if (r < first - margin || r > last + margin)
            far.push_back(cells);
    }
    for (CListRowCells* cells : far)
        DropCells(cells);
}

void CVXQTListCtrl::RemoveCell(CListRowCells* cells, CListCell* cell)
{
    // The view goes to the waiting queue first; the erase below then destroys the record with its
    // controls and build function.
    if (cell->view)
        RemoveCellView(cell->view);
    auto& list = cells->cells;
    list.erase(std::remove_if(list.begin(), list.end(), [cell](const auto& c) { return c.get() == cell; }),
               list.end());
}

void CVXQTListCtrl::RemoveCellView(CVXListCellView* view)
{
    if (CListRowCells* cells = view->Row())
        cells->views.erase(std::remove(cells->views.begin(), cells->views.end(), view), cells->views.end());
    // Cut off from its row, a view that is still waiting has no row number, so OnClicked ignores
    // its buttons and RowOfView gives -1.
    view->SetCell(nullptr, -1);
    m_shownViews.erase(view);
    view->hide();
    // Thousands of views of removed rows are destroyed over several passes of the event loop, not
    // all in one. They stay hidden where they are: moving them to another parent restyles them.
    m_removedViews.push_back(view);
    StartReaper();
}

void CVXQTListCtrl::StartReaper()
{
    if (!m_pReaper) {
        m_pReaper = new QTimer(this);
        // An interval of 0 fires once per pass of the event loop, between other events.
        m_pReaper->setInterval(0);
        connect(m_pReaper, &QTimer::timeout, this, &CVXQTListCtrl::DestroyRemovedViews);
    }
    if (!m_pReaper->isActive())
        m_pReaper->start();
}

void CVXQTListCtrl::DestroyRemovedViews()
{
    // As many as fit in a short share of time, so the window stays responsive.
    QElapsedTimer spent;
    spent.start();
    while (!m_removedViews.empty() && spent.elapsed() < kDestroyMsPerPass) {
        delete m_removedViews.back();
        m_removedViews.pop_back();
    }
    // Records wait until no view is left. Items below do not wait for either, but all three loops
    // share one time budget per pass.
    while (m_removedViews.empty() && !m_removedCells.empty() && spent.elapsed() < kDestroyMsPerPass) {
        delete m_removedCells.back();
        m_removedCells.pop_back();
    }
    while (!m_removedItems.empty() && spent.elapsed() < kDestroyMsPerPass) {
        // Freeing one item is short work, so the clock is read once per 64; a batch may overrun
        // the budget a little.
        for (int n = 0; n < 64 && !m_removedItems.empty(); ++n) {
            delete m_removedItems.back();
            m_removedItems.pop_back();
        }
    }
    // Stopped when all three queues are empty, else it would fire on every pass for nothing.
    // StartReaper sets it going again.
    if (m_removedViews.empty() && m_removedCells.empty() && m_removedItems.empty())
        m_pReaper->stop();
}

// Takes the row's views off and keeps the cells, which nothing reaches any more, for the reaper.
void CVXQTListCtrl::ForgetRowCells(CListRowCells* cells)
{
    // Ends because RemoveCellView takes the view out of this same vector.
    while (!cells->views.empty())
        RemoveCellView(cells->views.back());
    // The link is cut from both sides, as item and record are destroyed at different times. The
    // entry in m_rowCells is the caller's to remove: DeleteAllItems is still walking that set when
    // it calls here.
    if (cells->anchor)
        static_cast<CVXListItem*>(cells->anchor)->cells = nullptr;
    cells->anchor = nullptr;
    m_builtRows.erase(cells);
    m_removedCells.push_back(cells);
    StartReaper();
}

void CVXQTListCtrl::OnRowsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    // Both ends are included, and the rows still stand at their old numbers here.
    for (int r = first; r <= last; ++r) {
        CListRowCells* cells = RowCells(r, false);
        if (!cells)
            continue;
        m_rowCells.erase(cells);
        ForgetRowCells(cells);
    }
}

// Returns real widgets and so builds the row first. Where the state is enough, Controls and
// Control answer from the records without building.
std::vector<QWidget*> CVXQTListCtrl::Registered(int row, int kind) const
{
    std::vector<QWidget*> out;
    for (CVXListCellView* view : ViewsAt(row)) {
        const auto& controls = view->Registered(static_cast<CVXListCellView::Kind>(kind));
        out.insert(out.end(), controls.begin(), controls.end());
    }
    return out;
}

// The registered controls of a kind in the row, built or not, in the order they were added.
std::vector<CListCellControl*> CVXQTListCtrl::Controls(int row, int kind) const
{
    std::vector<CListCellControl*> out;
    if (CListRowCells* cells = RowCells(row, false)) {
        for (const auto& cell : cells->cells) {
            for (CListCellControl& control : cell->controls) {
                if (control.kind == kind && control.registered)
                    out.push_back(&control);
            }
        }
    }
    return out;
}

// An id below 0 matches any control of the kind. The pointer leads into the cell's record and is
// good until the cell is replaced or its row removed.
CListCellControl* CVXQTListCtrl::Control(int row, int kind, int id) const
{
    // The first that Controls would list, without listing them.
    if (CListRowCells* cells = RowCells(row, false)) {
        for (const auto& cell : cells->cells) {
            for (CListCellControl& control : cell->controls) {
                if (control.kind == kind && control.registered && (id < 0 || control.id == id))
                    return &control;
            }
        }
    }
    return nullptr;
}

std::vector<CListCellControl*> CVXQTListCtrl::AllControls(int kind) const
{
    std::vector<CListCellControl*> out;
    for (int r = 0; r < rowCount(); ++r) {
        // Rows come in table order, and a row without cells adds nothing.
        const std::vector<CListCellControl*> row = Controls(r, kind);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

int CVXQTListCtrl::CheckOf(const CListCellControl& control)
{
    // A click changes the widget and not the record, which catches up in DropCells, so the widget
    // is asked while there is one.
    if (control.widget)
        return static_cast<const CVXQTRadioBox*>(control.widget)->GetCheck();
    return control.check;
}

int CVXQTListCtrl::RowOfControl(const QWidget* control, int kind) const
{
    // Gives null, and so -1, for a widget that is missing or does not sit directly in a cell view.
    auto* view = qobject_cast<CVXListCellView*>(control ? control->parentWidget() : nullptr);
    if (!view || !view->IsRegistered(control, static_cast<CVXListCellView::Kind>(kind)))
        return -1;
    return RowOfView(view);
}

void CVXQTListCtrl::SchedulePlacement()
{
    // However many changes one pass of the event loop brings, a single placement is queued for
    // them.
    if (m_bPlacementPending)
        return;
    m_bPlacementPending = true;
    QMetaObject::invokeMethod(this, &CVXQTListCtrl::PlaceVisibleCells, Qt::QueuedConnection);
}

void CVXQTListCtrl::InvalidatePlacement()
{
    // Makes the next placement run even though the rows in view and the scroll offsets are the
    // same as last time.
    m_bPlacementDirty = true;
    SchedulePlacement();
}

// Where the cell is on the viewport, without running the table's pending layout.
QRect CVXQTListCtrl::CellRect(int row, int col) const
{
    // The last pixel on the right and at the bottom belongs to the grid line: a 100 wide column
    // with the grid shown gives a 99 wide view.
    const int grid = showGrid() ? 1 : 0;
    return QRect(columnViewportPosition(col), rowViewportPosition(row), columnWidth(col) - grid,
                 rowHeight(row) - grid);
}

void CVXQTListCtrl::Park(CVXListCellView* view)
{
    // The view keeps its widgets and its row, so coming back into view costs a move and not a
    // build.
    view->hide();
    view->setParent(m_pParking);
}

// Puts the cell views of the rows in view onto the viewport over their cells and parks the rest.
void CVXQTListCtrl::PlaceVisibleCells()
{
    // Cleared first, so that a request made during this run queues another one.
    m_bPlacementPending = false;
    // Hiding a view can move the focus and scroll the table, which places again: do that after.
    if (m_bPlacing) {
        SchedulePlacement();
        return;
    }
    // Qt turns the viewport's updates off by itself, without telling its children, while it sends
    // a hidden viewport's pending resize before rendering it; views moved onto it then would keep
    // their updates off for good.
    if (!viewport()->updatesEnabled() && !viewport()->testAttribute(Qt::WA_ForceUpdatesDisabled) &&
        updatesEnabled()) {
        SchedulePlacement();
        return;
    }
    const int rows = rowCount();
    // rowAt gives -1 where no row lies, as below a short list: 3 rows in a tall viewport give
    // first 0 and last 2. An empty list ends with -1 for both.
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (first < 0)
        first = rows > 0 ? 0 : -1;
    if (last < 0)
        last = rows - 1;
    // A viewport without height has no rows in view (rowAt finds none, which above means "all").
    if (viewport()->height() <= 0)
        first = last = -1;
    // Nothing moved since the last placement: the cells stand where they belong.
    const Placement now{first, last, verticalOffset(), horizontalOffset(), viewport()->size()};
    // Layout and scrolling call here often, and mostly nothing has changed.
    if (!m_bPlacementDirty && now == m_placed)
        return;
    // While this is set, a nested call only queues a later run, and BuildCells does not ask for a
    // placement of what this run is about to place.
    m_bPlacing = true;
    m_bPlacementDirty = false;
    m_placed = now;

    std::unordered_set<CVXListCellView*> shown;
    // Walked as a copy, so a change of m_shownViews while views are hidden does not disturb the
    // loop.
    const std::unordered_set<CVXListCellView*> before = m_shownViews;
    for (CVXListCellView* view : before) {
        const int r = RowOfView(view);
        const int c = view->Column();
        if (r < first || r > last || c < 0 || isColumnHidden(c))
            Park(view);
        else
            shown.insert(view);
    }
    // The test for r >= 0 keeps the empty range, -1 to -1, from running.
    for (int r = first; r >= 0 && r <= last; ++r) {
        for (CVXListCellView* view : ViewsAt(r)) { // builds the row's cells on first view
            const int c = view->Column();
            if (isColumnHidden(c))
                continue;
            // setParent hides a widget and costs work, so it is called for newly arrived views
            // alone; show() below brings them out.
            if (view->parentWidget() != viewport())
                view->setParent(viewport());
            view->setGeometry(CellRect(r, c));
            view->show();
            shown.insert(view);
        }
    }
    m_shownViews.swap(shown);
    // Last, when the rows in view have been built and placed; rows within the margin stay built
    // though parked.
    DropFarRows(first, last);
    m_bPlacing = false;
}

void CVXQTListCtrl::updateGeometries()
{
    QTableWidget::updateGeometries();
    // After the base class, since the placement reads the scroll offsets and sizes it sets.
    PlaceVisibleCells();
}

void CVXQTListCtrl::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    // Queued, not run at once, so that the placement comes after the show has been dealt with.
    InvalidatePlacement();
}

void CVXQTListCtrl::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // Placed at once and not queued, so that the cells move together with their rows.
    PlaceVisibleCells();
}

CVXQTButton* CVXQTListCtrl::NewCellButton(CVXListCellView* view, const wchar_t* text, int id,
                                          const ImageButtonStyle& skin, int width, int height)
{
    auto* button = new CVXQTButton(nullptr);
    button->Create(text, WS_VISIBLE | WS_TABSTOP, RECT{0, 0, width, height}, view, static_cast<UINT>(id));
    // The skin is shared by the cells of many rows and SetSkin takes a pointer it could write
    // through, so it gets a copy.
    ImageButtonStyle copy = skin;
    button->SetSkin(&copy);
    // One slot serves the buttons of all rows; OnClicked finds out which one it was from sender().
    connect(button, &QPushButton::clicked, this, &CVXQTListCtrl::OnClicked);
    return button;
}

// ---- check boxes ----

int CVXQTListCtrl::InsertColumnCheck(int, ImageRadioBox skin)
{
    // Centres the 16 pixel box in the header: a height of 30 gives 7.
    const int offset = (m_nHeaderHeight - 16) / 2;
    // A child of the list and not of the viewport, so it lies over the header and does not scroll
    // with the rows; OnHeaderPosChanged moves it.
    m_pCheckAllView = new CVXListCellView(this, nullptr, offset);
    m_pCheckAllView->setGeometry(frameWidth(), frameWidth(), 40, m_nHeaderHeight);
    m_pCheckAllBox = new CVXQTRadioBox(this);
    m_pCheckAllBox->SetSkin(&skin);
    m_pCheckAllBox->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 16, 16}, m_pCheckAllView, kListIdCheckAll);
    m_pCheckAllView->AddWidget(m_pCheckAllBox, CVXListCellView::KindRadio);
    m_pCheckAllView->show();
    // Above the header, which covers the same place.
    m_pCheckAllView->raise();
    return 0;
}

void CVXQTListCtrl::SetItemCheckWidget(int row, int col, ImageRadioBox skin)
{
    if (!InRange(row, col))
        return;
    // The record has one entry because the function below makes one widget, stored at index 0.
    // Until it has run, the check state lives here.
    CListCellControl box;
    box.kind = CVXListCellView::KindRadio;
    box.id = kListIdRowCheck;
    AddCell(row, col, nullptr, (m_nRowHeight - 16) / 2, {box},
            [this, shared = Shared(skin)](CVXListCellView* view, CListCell& cell) {
                // The list itself is the box's sink, so a click comes back through
                // RADIO_OnClicked.
                auto* w = new CVXQTRadioBox(this);
                ImageRadioBox copy = *shared;
                w->SetSkin(&copy);
                w->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 16, 16}, view, kListIdRowCheck);
                view->AddWidget(w, CVXListCellView::KindRadio);
                cell.controls[0].widget = w;
            });
}

CVXQTRadioBox* CVXQTListCtrl::RowCheckBox(int row) const
{
    // Builds the row when needed. The widget lasts until DropCells lets the row go, so the pointer
    // must not be kept.
    const std::vector<QWidget*> boxes = Registered(row, CVXListCellView::KindRadio);
    return boxes.empty() ? nullptr : static_cast<CVXQTRadioBox*>(boxes.front());
}

int CVXQTListCtrl::SetCheck(int row, int check)
{
    CListCellControl* box = Control(row, CVXListCellView::KindRadio, -1);
    if (!box)
        return 0;
    // The record is written in any case, so a row that is not built yet shows the state once it
    // is. A row without a box gives 0.
    box->check = check;
    if (box->widget)
        static_cast<CVXQTRadioBox*>(box->widget)->SetCheck(check);
    return 1;
}

int CVXQTListCtrl::IsCheck(int row)
{
    const CListCellControl* box = Control(row, CVXListCellView::KindRadio, -1);
    return box ? CheckOf(*box) : 0;
}

void CVXQTListCtrl::SetAllCheck(int check)
{
    if (m_pCheckAllBox)
        m_pCheckAllBox->SetCheck(check);
}

void CVXQTListCtrl::RADIO_OnClicked(int checked, int id, POINT)
{
    // Header and row boxes report to the same sink; the id tells them apart.
    if (id == kListIdCheckAll)
        OnAllCheckClicked();
    else
        OnCheckClicked(checked);
}

void CVXQTListCtrl::OnCheckClicked(BOOL checked)
{
    DebugOutputLine("CVXQTListCtrl::OnCheckClicked");
    // An unchecked click settles the matter without looking at other rows. A checked one needs all
    // of them: with one box of three still clear, the header box is cleared.
    bool all = checked != 0;
    if (all) {
        for (const CListCellControl* box : AllControls(CVXListCellView::KindRadio)) {
            if (!CheckOf(*box)) {
                all = false;
                break;
            }
        }
    }
    if (m_pCheckAllBox)
        m_pCheckAllBox->SetCheck(all ? 1 : 0);
    // Sent last, so the parent finds the header box already in step with the rows.
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, kListIdRowCheck);
}

void CVXQTListCtrl::OnAllCheckClicked()
{
    if (!m_pCheckAllBox)
        return;
    const int state = m_pCheckAllBox->GetCheck();
    for (CListCellControl* box : AllControls(CVXListCellView::KindRadio)) {
        // Rows not built take the new state from the record later, so checking thousands of rows
        // builds none of them.
        box->check = state;
        if (box->widget)
            static_cast<CVXQTRadioBox*>(box->widget)->SetCheck(state);
    }
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, kListIdCheckAll);
}

// ---- progress bars ----

void CVXQTListCtrl::SetItemProgress(int row, int col, UINT id, ImageProgressCtrlStyle skin)
{
    if (!InRange(row, col))
        return;
    CListCellControl bar;
    bar.kind = CVXListCellView::KindProgress;
    bar.id = static_cast<int>(id);
    // The captured skin is the shared copy; the parameter is gone by the time this function runs.
    // The offset centres a 16 pixel bar, 12 for a row height of 40.
    AddCell(row, col, nullptr, (m_nRowHeight - 16) / 2, {bar},
            [this, id, shared = Shared(skin)](CVXListCellView* view, CListCell& cell) {
                auto* w = new CVXQTProgressCtrl(this);
                ImageProgressCtrlStyle copy = *shared;
                w->SetSkin(&copy);
                w->Create(WS_VISIBLE, RECT{0, 0, 100, 16}, view, id);
                // Only a starting value: BuildCells puts the recorded position in right after.
                w->SetPos(0);
                view->AddWidget(w, CVXListCellView::KindProgress);
                cell.controls[0].widget = w;
            });
}

CVXQTProgressCtrl* CVXQTListCtrl::RowProgress(int row, int id) const
{
    // Goes through Registered and so builds the row. An id below 0 takes the first bar.
    for (QWidget* w : Registered(row, CVXListCellView::KindProgress)) {
        if (id < 0 || static_cast<CVXQTProgressCtrl*>(w)->GetCtrlID() == id)
            return static_cast<CVXQTProgressCtrl*>(w);
    }
    return nullptr;
}

void CVXQTListCtrl::SetProgress(int row, int pos)
{
    if (CListCellControl* bar = Control(row, CVXListCellView::KindProgress, -1)) {
        // For a row out of view, progress costs no more than this store.
        bar->pos = pos;
        if (bar->widget)
            static_cast<CVXQTProgressCtrl*>(bar->widget)->SetPos(pos);
    }
}

// ---- buttons ----

void CVXQTListCtrl::SetItemWidget(int row, int col, const wchar_t* text1, const wchar_t* text2,
                                  const wchar_t* text3, ImageButtonStyle skin1, ImageButtonStyle skin2,
                                  ImageButtonStyle skin3)
{
    if (!InRange(row, col))
        return;
    using Part = CListButtonPart;
    auto parts = std::make_shared<std::vector<Part>>();
    parts->reserve(3);
    std::vector<CListCellControl> controls;
    controls.reserve(3);
    const struct {
        const wchar_t* text;
        int id;
        const ImageButtonStyle* skin;
    } group[3] = {{text1, kListIdGroupFirst, &skin1}, {text2, kListIdGroupSecond, &skin2},
                  {text3, kListIdGroupThird, &skin3}};
    // A null text leaves its button out and the others close up, each with its own id: without the
    // second, first and third stand at 0 and 1 in both lists.
    for (const auto& g : group) {
        if (!g.text)
            continue;
        parts->push_back({SharedText(g.text), g.id, Shared(*g.skin)});
        CListCellControl button;
        button.kind = CVXListCellView::KindButton;
        button.id = g.id;
        controls.push_back(button);
    }
    // Compared with the group used last, so a run of rows with the same buttons shares one list; a
    // different group starts a new one, and older rows keep theirs alive through their build
    // functions.
    if (!m_pLastButtonParts || *m_pLastButtonParts != *parts)
        m_pLastButtonParts = std::move(parts);
    AddCell(row, col, nullptr, (m_nRowHeight - 24) / 2, std::move(controls),
            [this, parts = m_pLastButtonParts](CVXListCellView* view, CListCell& cell) {
                // parts and the controls were filled in the same loop, so one index fits both.
                for (size_t i = 0; i < parts->size(); ++i) {
                    const Part& part = (*parts)[i];
                    CVXQTButton* button = NewCellButton(view, L"", part.id, *part.skin, 24, 24);
                    button->setFixedSize(24, 24);
                    button->setToolTip(part.tip);
                    view->AddWidget(button, CVXListCellView::KindButton);
                    cell.controls[i].widget = button;
                }
            });
}

void CVXQTListCtrl::AddOperateBtn(int row, int col, const wchar_t* text, int id, ImageButtonStyle skin, int width,
                                  int height)
{
    if (!InRange(row, col))
        return;
    std::vector<CListCellControl> controls;
    const bool hasButton = text != nullptr;
    // Column 7 gets a progress bar besides the button, or alone when there is no text.
    const bool hasBar = col == 7;
    if (hasButton) {
        CListCellControl button;
        button.kind = CVXListCellView::KindButton;
        button.id = id;
        controls.push_back(button);
    }
    if (hasBar) {
        CListCellControl bar;
        bar.kind = CVXListCellView::KindProgress;
        bar.id = kListIdOperateProgress;
        controls.push_back(bar);
    }
    // Turned into a QString now, as the caller's text may be gone when the row is built.
    const QString label = hasButton ? SharedText(text) : QString();
    AddCell(row, col, nullptr, (m_nRowHeight - height) / 2, std::move(controls),
            [this, label, hasButton, hasBar, id, width, height, shared = Shared(skin)](CVXListCellView* view,
                                                                                      CListCell& cell) {
                // Counts in the order the records were pushed: the bar is entry 1 after a button
                // and entry 0 without one.
                size_t next = 0;
                if (hasButton) {
                    CVXQTButton* button = NewCellButton(view, L"", id, *shared, width, height);
                    button->setText(label);
                    button->setToolTip(label);
                    button->SetTextColor(0xFFFFFF);
                    view->AddWidget(button, CVXListCellView::KindButton);
                    cell.controls[next++].widget = button;
                }
                if (hasBar) {
                    auto* bar = new CVXQTProgressCtrl(this);
                    bar->Create(WS_VISIBLE, RECT{0, 0, width, height}, view, kListIdOperateProgress);
                    bar->SetPos(0);
                    view->AddWidget(bar, CVXListCellView::KindProgress);
                    cell.controls[next++].widget = bar;
                }
            });
}

void CVXQTListCtrl::AddOneOperateBtn(int row, int col, int id, const wchar_t* tooltip, ImageButtonStyle skin,
                                     int width, int height, int x)
{
    ReseatMovedItems();
    if (!InRange(row, col))
        return;
    std::vector<CListCellControl> controls;
    const bool hasButton = tooltip != nullptr;
    if (hasButton) {
        CListCellControl button;
        button.kind = CVXListCellView::KindButton;
        button.id = id;
        controls.push_back(button);
    }
    const QString tip = hasButton ? SharedText(tooltip) : QString();
    const int y = (m_nRowHeight - height) / 2;
    // The offset is 0 because the button is put at x and y by hand, with y already centring it:
    // height 24 in a row of 40 gives 8. The list is the view's sink.
    AddCell(row, col, this, 0, std::move(controls),
            [this, tip, hasButton, id, width, height, x, y, shared = Shared(skin)](CVXListCellView* view,
                                                                                  CListCell& cell) {
                if (!hasButton)
                    return;
                // Not passed to AddWidget, so BuildCells is what registers it.
                CVXQTButton* button = NewCellButton(view, L"", id, *shared, width, height);
                button->setFixedSize(width, height);
                button->move(x, y);
                button->setToolTip(tip);
                cell.controls[0].widget = button;
            });
    // The 1 lets OnHeaderClicked sort a column made of such cells. A cell without an item has
    // nowhere to keep it.
    if (QTableWidgetItem* it = item(row, col))
        it->setData(Qt::UserRole, 1);
}

CVXQTButton* CVXQTListCtrl::RowButton(int row, int id) const
{
    for (QWidget* w : Registered(row, CVXListCellView::KindButton)) {
        if (id < 0 || static_cast<CVXQTButton*>(w)->GetCtrlID() == id)
            return static_cast<CVXQTButton*>(w);
    }
    return nullptr;
}

void CVXQTListCtrl::DeleteOneOperateBtn(int row, int, UINT id)
{
    // The button is hidden and taken out of the registered ones, not destroyed. The record
    // remembers both, so a row built again keeps it hidden, and Control no longer finds it.
    if (CListCellControl* button = Control(row, CVXListCellView::KindButton, static_cast<int>(id))) {
        button->shown = false;
        button->registered = false;
        if (button->widget) {
            button->widget->hide();
            static_cast<CVXListCellView*>(button->widget->parentWidget())->Unregister(button->widget);
        }
    }
}

void CVXQTListCtrl::SetBtnEnable(int row, bool enable)
{
    // Controls lists registered buttons, built or not; a button that was taken off is passed over.
    for (CListCellControl* button : Controls(row, CVXListCellView::KindButton)) {
        button->enabled = enable;
        if (button->widget)
            button->widget->setEnabled(enable);
    }
}

void CVXQTListCtrl::SetItemShow(int row, int, UINT id, bool show)
{
    // Buttons are searched before bars, so a button wins when both use the id. The control stays
    // registered and can be shown again by the same call.
    CListCellControl* control = Control(row, CVXListCellView::KindButton, static_cast<int>(id));
    if (!control)
        control = Control(row, CVXListCellView::KindProgress, static_cast<int>(id));
    if (!control)
        return;
    control->shown = show;
    if (control->widget)
        control->widget->setVisible(show);
}

void CVXQTListCtrl::OnClicked()
{
    QPointer<CVXQTButton> button = qobject_cast<CVXQTButton*>(sender());
    if (!button)
        return;
    // -1 when the button's view has been taken off its row, or the button was unregistered; such a
    // click is dropped.
    const int row = RowOfControl(button, CVXListCellView::KindButton);
    if (row < 0)
        return;
    // Read before any handler runs, since a handler may remove the row and the button with it.
    const int id = button->GetCtrlID();
    const QTableWidgetItem* first = item(row, 0);
    // The order is fixed: the row click first, always for column 0, then the sink, then the
    // command with the button's id.
    RunClick(row, 0, first ? first->data(Qt::UserRole).toInt() : 0);
    if (m_pSink)
        m_pSink->OnButton(id, row);
    vxctl::SendToParent(this, vxctl::kMsgCommand, 0, nullptr, id);
}

// ---- pictures ----

void CVXQTListCtrl::SetItemPicture(int row, int col, const wchar_t* name)
{
    ReseatMovedItems();
    if (!InRange(row, col))
        return;
    // Copied, as the build function runs after the caller's string may be gone. Null and an empty
    // name stay distinct through hasPicture.
    const std::wstring image = name ? std::wstring(name) : std::wstring();
    const bool hasPicture = name != nullptr;
    const int y = (m_nRowHeight - 16) / 2;
    // No control entries: the picture has no state to save when the row is let go and is simply
    // made again.
    AddCell(row, col, this, 0, {}, [image, hasPicture, y](CVXListCellView* view, CListCell&) {
        if (!hasPicture)
            return;
        auto* picture = new CVXQTPictureCtrl(nullptr);
        picture->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 16, 16}, view, 0);
        picture->setGeometry(100, y, 16, 16);
        picture->SetImage(image.c_str());
        // Presses on the picture belong to the cell.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    });
    // As for the single buttons, the 1 makes the column sortable by a header click.
    if (QTableWidgetItem* it = item(row, col))
        it->setData(Qt::UserRole, 1);
}

// Cells not built yet share the skins of the list's other rows.
template <class Skin, class Same>
static std::shared_ptr<const Skin> SharedSkin(std::vector<std::shared_ptr<const Skin>>& pool, const Skin& skin,
                                              Same same)
{
    // Compares by content, one by one; the pool is small enough for that.
    for (const auto& known : pool) {
        if (same(*known, skin))
            return known;
    }
    auto made = std::make_shared<const Skin>(skin);
    // The pool stops growing at 32. A further skin still works but gets a copy of its own for each
    // cell.
    if (pool.size() < 32)
        pool.push_back(made);
    return made;
}

// The comparison must cover whatever tells two skins apart: a field left out would give a cell the
// first skin that matched in the others.
std::shared_ptr<const ImageButtonStyle> CVXQTListCtrl::Shared(const ImageButtonStyle& skin)
{
    return SharedSkin(m_buttonSkins, skin, [](const ImageButtonStyle& a, const ImageButtonStyle& b) {
        return a.strNormal == b.strNormal && a.strHover == b.strHover && a.strPressed == b.strPressed
               && a.strDisabled == b.strDisabled
               && std::equal(std::begin(a.strReserved), std::end(a.strReserved), std::begin(b.strReserved));
    });
}

std::shared_ptr<const ImageRadioBox> CVXQTListCtrl::Shared(const ImageRadioBox& skin)
{
    return SharedSkin(m_radioSkins, skin, [](const ImageRadioBox& a, const ImageRadioBox& b) {
        return a.strCheckedNormal == b.strCheckedNormal && a.strCheckedHover == b.strCheckedHover
               && a.strCheckedPressed == b.strCheckedPressed && a.strUncheckedNormal == b.strUncheckedNormal
               && a.strUncheckedHover == b.strUncheckedHover && a.strUncheckedPressed == b.strUncheckedPressed
               && a.strCheckedDisabled == b.strCheckedDisabled
               && a.strUncheckedDisabled == b.strUncheckedDisabled;
    });
}

std::shared_ptr<const ImageProgressCtrlStyle> CVXQTListCtrl::Shared(const ImageProgressCtrlStyle& skin)
{
    return SharedSkin(m_progressSkins, skin, [](const ImageProgressCtrlStyle& a, const ImageProgressCtrlStyle& b) {
        return a.strChunkImage == b.strChunkImage && a.strBgImage == b.strBgImage
               && std::equal(std::begin(a.strReserved), std::end(a.strReserved), std::begin(b.strReserved));
    });
}

void CVXQTListCtrl::OnLButtonDown(UINT, POINT point)
{
    // The point is taken in the viewport's coordinates, as itemAt expects. The current item set
    // here is what mouseReleaseEvent reads the clicked column from.
    if (QTableWidgetItem* it = itemAt(QPoint(point.x, point.y)))
        setCurrentItem(it);
}

// ---- removing rows ----

void CVXQTListCtrl::RemoveRows(const std::set<int>& rows)
{
    // Runs of neighbouring rows go in one removal, from the highest down.
    auto it = rows.rbegin();
    // From the highest row down, so a removal does not shift rows still to go. With 2, 3, 4 and 7
    // in the set, row 7 goes first, then 2 to 4 in one call.
    while (it != rows.rend()) {
        int last = *it;
        // The set is ordered, so what follows is negative too.
        if (last < 0)
            break;
        if (last >= rowCount()) {
            ++it;
            continue;
        }
        int first = last;
        ++it;
        while (it != rows.rend() && *it == first - 1 && *it >= 0) {
            first = *it;
            ++it;
        }
        model()->removeRows(first, last - first + 1);
    }
}

void CVXQTListCtrl::DeleteSelectedItems(std::set<int>& rows)
{
    // Adds the selection to the set, so rows the caller left in it are removed as well. On return
    // it holds the numbers the rows had before.
    GetSelectRow(rows);
    RemoveRows(rows);
}

void CVXQTListCtrl::DeleteCheckedRows(std::set<int>& rows)
{
    // Exactly the checked rows: what the caller left in the set is replaced by them.
    rows.clear();
    for (int r = 0; r < rowCount(); ++r) {
        // Answered from the records, so rows out of view are not built for it.
        if (IsCheck(r))
            rows.insert(r);
    }
    RemoveRows(rows);
}

void CVXQTListCtrl::OnRowsMoved()
{
    // Only noted here; the items are put right before the next change to one of them, so several
    // moves in a row cost one pass.
    m_bItemsMoved = true;
    InvalidatePlacement();
}

void CVXQTListCtrl::OnSectionsChanged()
{
    InvalidatePlacement();
}

// ---- scrolling ----

void CVXQTListCtrl::OnrangeChanged(int, int maximum) { m_nHScrollMax = maximum; }
void CVXQTListCtrl::OnHeaderPosChanged1(int pos) { DebugOutputLine("h1 pos change %d", pos); }
void CVXQTListCtrl::OnVerPosBarChanged(int) {}

void CVXQTListCtrl::OnHeaderPosChanged(int pos)
{
    if (!m_pCheckAllView)
        return;
    // An empty list has no cell to line up with: the header box shows only while the list is
    // scrolled fully to the left.
    if (rowCount() == 0) {
        m_pCheckAllView->setVisible(pos == 0);
    } else if (CellView(pos != 0 ? 1 : 0, 0)) {
        const int x = visualRect(model()->index(pos != 0 ? 1 : 0, 0)).x();
        m_pCheckAllView->move(x, m_pCheckAllView->y());
    }
    // Everything below deals with columns 6 and 7 and is needed only with progress bars in the
    // list.
    if (AllControls(CVXListCellView::KindProgress).empty())
        return;
    // Adds the widths of columns from to to, both included, skipping numbers the list does not
    // have.
    auto sumWidths = [this](int from, int to) {
        int s = 0;
        for (int c = std::max(from, 0); c <= to && c < columnCount(); ++c)
            s += columnWidth(c);
        return s;
    };
    int x6;
    int x7;
    // pos is taken as the first column in view: at 2, column 6 starts after the widths of columns
    // 2 to 5. At the far right the place is counted back from the list's right edge.
    if (pos < m_nHScrollMax) {
        x6 = sumWidths(pos, 5);
        x7 = sumWidths(pos, 6);
    } else {
        x6 = width() - sumWidths(6, columnCount() - 1);
        x7 = width() - sumWidths(7, columnCount() - 1);
    }
    for (int r = 0; r < rowCount(); ++r) {
        // Rows not built are skipped; they get their place when they are built.
        if (QWidget* w = BuiltView(r, 6))
            w->move(x6, w->y());
        if (QWidget* w = BuiltView(r, 7))
            w->move(x7, w->y());
    }
}
