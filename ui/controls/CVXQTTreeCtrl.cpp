/*
 * Wraps QTreeWidget behind handles that are plain item pointers and turns Qt's signals and mouse
 * events into sink calls. Several setters run under a QuietTree guard, whose counter keeps
 * OnItemChanged and OnItemClick silent. A click on a check box goes from mouseReleaseEvent through
 * Qt to OnItemClick, which carries the new state to descendants and ancestors within BatchChecks,
 * so the sink gets one list of changes. Item pointers are also kept in the highlight map, the
 * sibling cache and m_pCheckClickItem, and ForgetItem has to drop them when a single item is
 * deleted.
 */
#include "ui/controls/CVXQTTreeCtrl.h"

#include "ui/controls/ControlSupport.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace {
// Every row is as high as one that shows a result icon beside its text, whether it shows one or
// not, so marking devices never changes the rows' height.
class CVXTreeRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kIconRow = 24;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A font 16 high gives max(24, 20) = 24 and one 30 high gives 34. A row's text has no part
        // in it, so rows in one font agree, as setUniformRowHeights expects.
        size.setHeight(std::max(kIconRow, option.fontMetrics.height() + 4));
        return size;
    }
};

// An item keeps the number given to it (SetItemData) in a member: as a third entry of the item's
// own list of values it would double that list's storage, and the tree holds thousands of items.
class CVXTreeItem : public QTreeWidgetItem
{
public:
    CVXTreeItem() = default;
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::UserRole && m_bHasNumber)
            return m_nNumber;
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && role == Qt::UserRole) {
            // An int goes into the member as long as the base class holds no value for this role.
            // Any other type, or an int after such a value, goes to the base and switches the
            // member off, so data() has one source at a time.
            if (value.typeId() == QMetaType::Int && !QTreeWidgetItem::data(0, Qt::UserRole).isValid()) {
                const int n = value.toInt();
                if (m_bHasNumber && m_nNumber == n)
                    return;
                m_nNumber = n;
                m_bHasNumber = true;
                // The base setData is skipped on this path, so the change has to be announced here
                // for the tree to raise itemChanged.
                emitDataChanged();
                return;
            }
            m_bHasNumber = false;
        }
        QTreeWidgetItem::setData(column, role, value);
    }
    QTreeWidgetItem* clone() const override
    {
        // Qt's item copy constructor leaves out the children, so they are cloned one by one,
        // recursively through their own clone().
        auto* copy = new CVXTreeItem(*this);
        for (int i = 0; i < childCount(); ++i)
            copy->addChild(child(i)->clone());
        return copy;
    }

private:
    CVXTreeItem(const CVXTreeItem& other) = default;

    int m_nNumber = 0;
    bool m_bHasNumber = false;
};
} // namespace

// Marker handles, not addresses of items: pass them only to methods that compare against them, as
// the others treat a handle as an item.
void* const CVXQTTreeCtrl::kRoot = reinterpret_cast<void*>(static_cast<uintptr_t>(0xFFFF0000u));
void* const CVXQTTreeCtrl::kLast = reinterpret_cast<void*>(static_cast<uintptr_t>(0xFFFF0002u));

CVXQTTreeCtrl::CVXQTTreeCtrl(IVXTreeCtrlEvent* sink)
    : QTreeWidget(nullptr), CVXTreeCtrl(sink)
{
    hide();
    setColumnCount(1);
    header()->hide();
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setFocusPolicy(Qt::ClickFocus);
    setAnimated(true);
    setIconSize(QSize(50, 50));
    // The view does not take ownership of a delegate; the parent argument makes the tree delete
    // it.
    setItemDelegate(new CVXTreeRowDelegate(this));
    setUniformRowHeights(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    Connect(true);
}

void CVXQTTreeCtrl::Connect(bool on)
{
    if (on) {
        connect(this, &QTreeWidget::itemChanged, this, &CVXQTTreeCtrl::OnItemChanged, Qt::UniqueConnection);
        connect(this, &QTreeWidget::itemClicked, this, &CVXQTTreeCtrl::OnItemClick, Qt::UniqueConnection);
        connect(this, &QTreeWidget::currentItemChanged, this, &CVXQTTreeCtrl::OnCurItemChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(this, &QTreeWidget::itemChanged, this, &CVXQTTreeCtrl::OnItemChanged);
        disconnect(this, &QTreeWidget::itemClicked, this, &CVXQTTreeCtrl::OnItemClick);
        disconnect(this, &QTreeWidget::currentItemChanged, this, &CVXQTTreeCtrl::OnCurItemChanged);
    }
}

namespace {
// The program's own changes raise no sink events for the life of the guard. A counter in place of
// disconnecting and connecting the signals again, which costs more than the change itself.
class QuietTree
{
public:
    // Counting allows nesting: with two guards alive the count is 2, and the end of the inner one
    // leaves 1, still quiet.
    explicit QuietTree(int& quiet) : m_quiet(quiet) { ++m_quiet; }
    ~QuietTree() { --m_quiet; }
    QuietTree(const QuietTree&) = delete;
    QuietTree& operator=(const QuietTree&) = delete;

private:
    int& m_quiet;
};
} // namespace

int CVXQTTreeCtrl::Create(ULONG style, const RECT& rect, void* parent, UINT id, int checkable)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    // InsertItem reads this to decide on check boxes, so Create has to run before items are added.
    m_bCheckable = checkable != 0;
    m_nCtrlID = static_cast<int>(id);
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTTreeCtrl::SetCursor() {}

int CVXQTTreeCtrl::SetSkin(UITreeCtrlStyle* skin)
{
    if (!skin)
        return 1;
    // Strings of the record counted from 1: 6 and 7 colours, 8 and 9 state images.
    m_textBrush = QBrush(vxctl::ColorFromText(vxctl::SkinText(*skin, 5)));
    m_hilightColour = vxctl::ColorFromText(vxctl::SkinText(*skin, 6));
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 7), m_firstStateImage);
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 8), m_secondStateImage);
    return 1;
}

void CVXQTTreeCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTTreeCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTTreeCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void* CVXQTTreeCtrl::GetChildItem(void* item) const
{
    if (!item)
        return nullptr;
    if (item == kRoot)
        return topLevelItem(0);
    return Item(item)->child(0);
}

UINT CVXQTTreeCtrl::GetCount() const
{
    UINT n = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = topLevelItem(i);
        ++n;
        // Counts three levels: one top item with 2 children of 3 children each gives 1 + 2 + 6 =
        // 9; deeper items are left out.
        for (int j = 0; j < top->childCount(); ++j)
            n += 1 + static_cast<UINT>(top->child(j)->childCount());
    }
    return n;
}

UINT CVXQTTreeCtrl::GetChildrenCount(void* item) const
{
    return item ? static_cast<UINT>(Item(item)->childCount()) : 0;
}

void* CVXQTTreeCtrl::GetImageList(UINT) const { return nullptr; }

ULONG CVXQTTreeCtrl::GetItemData(void* item) const
{
    return item ? static_cast<ULONG>(Item(item)->data(0, Qt::UserRole).toInt()) : 0xFFFFFFFFu;
}

int CVXQTTreeCtrl::GetTreeItemText(void* item, wchar_t* buf, int len)
{
    if (!item)
        return -1;
    QTreeWidgetItem* it = item == kRoot ? topLevelItem(0) : Item(item);
    if (!it)
        return -1;
    const QString text = it->text(0);
    CopyQStringToWide(text, buf, len);
    // The full length in wide characters, whatever fitted into buf, so a caller can tell that the
    // text was cut.
    return static_cast<int>(text.toStdWString().size());
}

void* CVXQTTreeCtrl::GetNextItem(void*, UINT) const { return nullptr; }

QTreeWidgetItem* CVXQTTreeCtrl::Sibling(QTreeWidgetItem* it, int step) const
{
    if (!it)
        return nullptr;
    QTreeWidgetItem* p = it->parent();
    auto at = [this, p](int i) { return p ? p->child(i) : topLevelItem(i); };
    const int count = p ? p->childCount() : topLevelItemCount();
    // A walk over the siblings asks for the item it was given last: its place is known.
    int i = m_nLastSiblingIndex;
    // The remembered index is a hint and is checked against the item, since inserts and deletes
    // shift positions. Without it every step of a walk would search the siblings again, which
    // makes a walk over n items cost about n * n.
    if (it != m_pLastSibling || i < 0 || i >= count || at(i) != it)
        i = p ? p->indexOfChild(it) : indexOfTopLevelItem(it);
    if (i < 0)
        return nullptr;
    // From index 4 of 6 items a step of 1 returns item 5 and remembers 5; the next step finds 6
    // out of range and returns null.
    i += step;
    QTreeWidgetItem* next = (i >= 0 && i < count) ? at(i) : nullptr;
    m_pLastSibling = next;
    m_nLastSiblingIndex = next ? i : -1;
    return next;
}

void* CVXQTTreeCtrl::GetNextSiblingItem(void* item) const { return Sibling(Item(item), 1); }
void* CVXQTTreeCtrl::GetPrevSiblingItem(void* item) const { return Sibling(Item(item), -1); }
void* CVXQTTreeCtrl::GetParentItem(void* item) const { return item ? Item(item)->parent() : nullptr; }
void* CVXQTTreeCtrl::GetRootItem() const { return topLevelItem(0); }

void CVXQTTreeCtrl::ExpandTreeItem(void* item, UINT code)
{
    if (item)
        Item(item)->setExpanded(code != 0);
}

void* CVXQTTreeCtrl::FindChildItem(const wchar_t* text, void* parent) const
{
    if (!parent)
        return nullptr;
    const QString wanted = QStringFromWide(text);
    if (parent == kRoot) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (topLevelItem(i)->text(0) == wanted)
                return topLevelItem(i);
        }
        return nullptr;
    }
    QTreeWidgetItem* p = Item(parent);
    for (int i = 0; i < p->childCount(); ++i) {
        QTreeWidgetItem* c = p->child(i);
        if (c->text(0) == wanted)
            return c;
        // Each child's own children are searched before the next child, two levels deep in all;
        // with equal texts the first one met wins.
        for (int j = 0; j < c->childCount(); ++j) {
            if (c->child(j)->text(0) == wanted)
                return c->child(j);
        }
    }
    return nullptr;
}

void* CVXQTTreeCtrl::SetImageList(void*, int) { return nullptr; }

int CVXQTTreeCtrl::SetItemData(void* item, ULONG data)
{
    if (!item)
        return 0;
    // Storing the number raises itemChanged, which would reach the sink as a check change.
    QuietTree quiet(m_nQuiet);
    Item(item)->setData(0, Qt::UserRole, static_cast<int>(data));
    return 1;
}

// Runs through the whole subtree, because deleting an item deletes its descendants too. A pointer
// left behind could match a later item allocated at the same address, which would then count as
// highlighted.
void CVXQTTreeCtrl::ForgetItem(QTreeWidgetItem* it)
{
    for (int i = 0; i < it->childCount(); ++i)
        ForgetItem(it->child(i));
    m_hilighted.erase(it);
    if (m_pCheckClickItem == it)
        m_pCheckClickItem = nullptr;
    if (m_pLastSibling == it)
        m_pLastSibling = nullptr;
}

int CVXQTTreeCtrl::DeleteAllItems()
{
    // One reset of the model in place of a removal per item.
    clear();
    m_hilighted.clear();
    m_pCheckClickItem = nullptr;
    m_pLastSibling = nullptr;
    return 1;
}

void CVXQTTreeCtrl::SetItemImage(void*, int, int) {}
int CVXQTTreeCtrl::GetItemImage(void*, int&, int&) const { return 1; }

int CVXQTTreeCtrl::DeleteItem(void* item)
{
    if (!item)
        return 0;
    QuietTree quiet(m_nQuiet);
    QTreeWidgetItem* it = Item(item);
    ForgetItem(it);
    delete it;
    return 1;
}

void* CVXQTTreeCtrl::InsertItem(const wchar_t* text, void* parent, void* after)
{
    if (!parent)
        return nullptr;
    QuietTree quiet(m_nQuiet);
    auto* it = new CVXTreeItem;
    it->setText(0, QStringFromWide(text));
    it->setForeground(0, m_textBrush);
    if (m_bCheckable)
        it->setCheckState(0, Qt::Unchecked);
    else
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
    if (parent == kRoot) {
        const int behind = after == kLast ? -1 : indexOfTopLevelItem(Item(after));
        insertTopLevelItem(behind < 0 ? 0 : behind + 1, it);
    } else {
        QTreeWidgetItem* p = Item(parent);
        // Among four children, placing behind child 1 gives index 2; kLast, or an item that is not
        // a child of parent, gives 4, the end.
        const int behind = after == kLast ? -1 : p->indexOfChild(Item(after));
        p->insertChild(behind < 0 ? p->childCount() : behind + 1, it);
    }
    return it;
}

UINT CVXQTTreeCtrl::GetItemState(void* item, UINT) const
{
    if (!item)
        return static_cast<UINT>(-1);
    return Item(item)->isSelected() ? 1 : 0;
}

int CVXQTTreeCtrl::SetCheck(void* item, int check)
{
    if (!item)
        return 0;
    // Changes this item alone: parents and children keep their state and the sink hears nothing. A
    // tree without check boxes ignores the call and still returns 1.
    if (m_bCheckable) {
        QuietTree quiet(m_nQuiet);
        Item(item)->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
    }
    return 1;
}

int CVXQTTreeCtrl::GetCheck(void* item) const
{
    return item && Item(item)->checkState(0) != Qt::Unchecked ? 1 : 0;
}

void CVXQTTreeCtrl::SetItemHilight(void* item, int on)
{
    if (!item)
        return;
    QuietTree quiet(m_nQuiet);
    QTreeWidgetItem* it = Item(item);
    if (on) {
        it->setForeground(0, m_hilightColour);
        // The map is what IsItemHilight and IsAnyChildItemHilight look at; the colour of the row
        // is not consulted.
        m_hilighted[it] = m_hilightColour;
        scrollToItem(it);
    } else {
        it->setForeground(0, m_textBrush);
        m_hilighted.erase(it);
    }
}

int CVXQTTreeCtrl::IsItemHilight(void* item) { return m_hilighted.count(Item(item)) ? 1 : 0; }

int CVXQTTreeCtrl::IsAnyChildItemHilight(void* item)
{
    if (!item)
        return 0;
    if (item == kRoot) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (m_hilighted.count(topLevelItem(i)))
                return 1;
        }
        return 0;
    }
    QTreeWidgetItem* it = Item(item);
    for (int i = 0; i < it->childCount(); ++i) {
        if (m_hilighted.count(it->child(i)))
            return 1;
    }
    return 0;
}

// Runs work with the model's signals blocked and then hands the sink one list instead of one call
// per item. work has to add each item it changes to the list, as an empty list ends the method
// without a repaint or report.
template <class Work>
void CVXQTTreeCtrl::BatchChecks(Work work)
{
    Changes changes;
    {
        // Blocked signals also keep the view from hearing of the changes, hence the explicit
        // viewport update below. The inner scope unblocks them before the sink runs.
        const QSignalBlocker quietModel(model());
        work(changes);
    }
    if (changes.empty())
        return;
    viewport()->update();
    if (m_pSink && m_nQuiet == 0)
        m_pSink->OnItemsCheckStateChanged(changes);
}

void CVXQTTreeCtrl::SetItemCheck(QTreeWidgetItem* item, Qt::CheckState s, Changes& changes)
{
    item->setCheckState(0, s);
    changes.emplace_back(item, s != Qt::Unchecked ? 1 : 0);
}

void CVXQTTreeCtrl::SetAllItemCheck(int check)
{
    const Qt::CheckState s = check ? Qt::Checked : Qt::Unchecked;
    BatchChecks([&](Changes& changes) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = topLevelItem(i);
            if (top->checkState(0) != s)
                SetItemCheck(top, s, changes);
            // Also for a top item that already had the state, because items below it can differ.
            CarryDown(top, s, changes);
        }
    });
}

int CVXQTTreeCtrl::IsAllItemCheck()
{
    if (topLevelItemCount() == 0)
        return 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->checkState(0) == Qt::Unchecked)
            return 0;
    }
    return 1;
}

int CVXQTTreeCtrl::ItemHasChildren(void* item) const
{
    if (!item)
        return 0;
    if (item == kRoot)
        return topLevelItemCount();
    return Item(item)->childCount();
}

int CVXQTTreeCtrl::SetItemIcon(void* item, const wchar_t* name)
{
    if (!item)
        return 0;
    Item(item)->setIcon(0, QIcon(vxctl::SkinFile(name ? std::wstring(name) : std::wstring())));
    return 1;
}

int CVXQTTreeCtrl::SetItemIcon(ULONG data, int state)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        QTreeWidgetItem* found = nullptr;
        // Searches top items and their direct children, and the first match ends it. Items without
        // a number read as 0 and so match a data of 0.
        if (static_cast<ULONG>(top->data(0, Qt::UserRole).toInt()) == data) {
            found = top;
        } else {
            for (int j = 0; j < top->childCount() && !found; ++j) {
                if (static_cast<ULONG>(top->child(j)->data(0, Qt::UserRole).toInt()) == data)
                    found = top->child(j);
            }
        }
        if (found) {
            found->setIcon(0, QIcon(state ? m_firstStateImage : m_secondStateImage));
            return 1;
        }
    }
    return 0;
}

void CVXQTTreeCtrl::GetClientRect(RECT* rect)
{
    if (rect)
        *rect = RECT{0, 0, width() - 1, height() - 1};
}

void CVXQTTreeCtrl::SetEnable(int enable)
{
    setEnabled(enable != 0);
    if (enable == 1)
        setFocus();
}

void CVXQTTreeCtrl::SetItemUserCheckable(void* item, int on)
{
    if (!item)
        return;
    // setFlags raises itemChanged just as a check does; this flag makes OnItemChanged drop that
    // one event.
    m_bSuppressNextChange = true;
    QTreeWidgetItem* it = Item(item);
    it->setFlags(on ? (it->flags() | Qt::ItemIsUserCheckable) : (it->flags() & ~Qt::ItemIsUserCheckable));
}

void CVXQTTreeCtrl::SetUserCheckable(int on)
{
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* it) {
        SetItemUserCheckable(it, on);
        for (int i = 0; i < it->childCount(); ++i)
            walk(it->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
}

void CVXQTTreeCtrl::SetToolTipText(void* item, const wchar_t* text)
{
    if (item)
        Item(item)->setToolTip(0, QStringFromWide(text));
}

void CVXQTTreeCtrl::SetObjectName(const wchar_t* name) { setObjectName(QStringFromWide(name)); }

void CVXQTTreeCtrl::SetItemIconBack(void* item, const wchar_t* name)
{
    if (!item)
        return;
    const QIcon icon(vxctl::SkinFile(name ? std::wstring(name) : std::wstring()));
    if (icon.isNull())
        return;
    // The second column is made on first use, so trees without such icons keep one column.
    // mouseReleaseEvent looks for this icon to decide what a click means.
    if (columnCount() < 2)
        setColumnCount(2);
    Item(item)->setIcon(1, icon);
}

void CVXQTTreeCtrl::ExpangAll() { expandAll(); }

// ---- events ----

void CVXQTTreeCtrl::OnItemChanged(QTreeWidgetItem* item, int)
{
    if (m_nQuiet > 0)
        return;
    // itemChanged says that some data of the item changed, not which; the sink gets the present
    // check state, with partial as 1.
    if (m_pSink && !m_bSuppressNextChange)
        m_pSink->OnItemCheckStateChanged(item, item->checkState(0) != Qt::Unchecked ? 1 : 0);
    else
        m_bSuppressNextChange = false;
}

void CVXQTTreeCtrl::OnItemClick(QTreeWidgetItem* item, int)
{
    if (m_nQuiet > 0)
        return;
    // mouseReleaseEvent stored this item before handing the release to Qt, which toggles the check
    // and then emits itemClicked.
    if (item && item == m_pCheckClickItem) {
        const Qt::CheckState s = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        // The clicked item is not in this list: Qt's toggle has already reported it through
        // OnItemChanged.
        BatchChecks([&](Changes& changes) {
            CarryDown(item, s, changes);
            CarryUp(item, s, changes);
        });
        return;
    }
    if (m_pSink)
        m_pSink->OnItemClick(item, 0);
}

void CVXQTTreeCtrl::OnCurItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) {}

void CVXQTTreeCtrl::CarryDown(QTreeWidgetItem* item, Qt::CheckState s, Changes& changes)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* c = item->child(i);
        const bool checked = c->checkState(0) != Qt::Unchecked;
        if (s == Qt::Checked && !checked)
            SetItemCheck(c, Qt::Checked, changes);
        else if (s == Qt::Unchecked && checked)
            SetItemCheck(c, Qt::Unchecked, changes);
        // Goes on below a child that needed no change, since its children may still differ.
        CarryDown(c, s, changes);
    }
}

void CVXQTTreeCtrl::CarryUp(QTreeWidgetItem* item, Qt::CheckState s, Changes& changes)
{
    while (item != topLevelItem(0) && item->parent()) {
        QTreeWidgetItem* p = item->parent();
        // A parent is checked when all its children are. Unchecking one of three clears a checked
        // parent and moves on upwards; checking the last unchecked one sets it. The climb ends at
        // the first parent that already agrees or still has another unchecked child.
        if (p->checkState(0) != Qt::Unchecked) {
            if (s == Qt::Checked)
                return;
            SetItemCheck(p, Qt::Unchecked, changes);
        } else {
            if (s == Qt::Unchecked)
                return;
            for (int i = 0; i < p->childCount(); ++i) {
                if (p->child(i) != item && p->child(i)->checkState(0) == Qt::Unchecked)
                    return;
            }
            SetItemCheck(p, Qt::Checked, changes);
        }
        item = p;
    }
}

bool CVXQTTreeCtrl::InCheckZone(QTreeWidgetItem* item, const QPoint& p) const
{
    const QRect r = visualItemRect(item);
    // The check box is taken to be the first 21 pixels: with r.left() at 40, x 40 to 60 count.
    return p.x() >= r.left() && p.x() <= r.left() + 20 && p.y() >= r.top() && p.y() <= r.bottom();
}

void CVXQTTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        QTreeWidgetItem* it = itemAt(p);
        if (it) {
            if (InCheckZone(it, p)) {
                const bool userCheckable = it->flags() & Qt::ItemIsUserCheckable;
                // Must be stored before the base call at the end, which leads to OnItemClick.
                if (userCheckable)
                    m_pCheckClickItem = it;
                // Sent before Qt toggles the box, so checkState still shows the old state.
                if (m_pSink)
                    m_pSink->OnItemCheckBoxClick(it, userCheckable ? 1 : 0);
            }
            // A child item with an icon in the second column answers a single click beside the
            // check box with the double-click report.
            if (!it->icon(1).isNull() && it->parent()) {
                const QRect r = visualItemRect(it);
                if (p.x() >= r.left() + 20 && r.contains(p) && m_pSink) {
                    POINT pt{p.x(), p.y()};
                    m_pSink->OnItemDbClick(it, pt);
                }
            }
        }
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CVXQTTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    QTreeWidgetItem* it = itemAt(p);
    if (!it)
        return;
    // Top-level items keep Qt's expand and collapse on a double click; for child items the event
    // does not reach the base class and goes to the sink.
    if (!it->parent()) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QRect r = visualItemRect(it);
    if (p.x() >= r.left() + 20 && m_pSink) {
        POINT pt{p.x(), p.y()};
        m_pSink->OnItemDbClick(it, pt);
    }
}

void CVXQTTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, so keys do not move the selection; the sink gets Qt's modifier
    // and key values, modifiers first.
    if (m_pSink)
        m_pSink->OnDlgKeyDown(static_cast<UINT>(event->modifiers()), static_cast<UINT>(event->key()));
}
