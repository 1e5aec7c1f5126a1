// Which list row a cell control stands in now. Each entry ties a control to the persistent
// index of its cell, so header sorts and row removals keep the answer current; entries whose
// cell or control is gone are dropped by Purge and never handed out. GUI thread only.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class CListCellRegistry
{
public:
    // cellView is the widget placed into the cell; control lives inside it.
    void Add(QWidget* control, QWidget* cellView, const QModelIndex& cell);
    void Remove(QWidget* control);
    void Clear();

    // Drops the entries of a cell view that is being replaced or removed.
    void DropCellView(const QWidget* cellView);
    // Drops entries whose row is gone or whose control was destroyed.
    void Purge();
    // Rows moved (sort) or were inserted before existing ones: the row index must be rebuilt.
    void RowsChanged() { m_bRowsDirty = true; }

    bool Contains(const QWidget* control) const;
    // Current row of a registered control, -1 when it is not registered or its row is gone.
    int RowOf(const QWidget* control) const;
    // The registered controls standing in row, in registration order.
    std::vector<QWidget*> At(int row) const;
    // First registered control of row that satisfies pred, or null.
    QWidget* FirstAt(int row, const std::function<bool(QWidget*)>& pred = {}) const;
    // Every live registered control, in registration order.
    std::vector<QWidget*> All() const;
    size_t Size() const;

private:
    struct Entry {
        const QWidget* key = nullptr; // the control's address, kept after it is destroyed
        QPointer<QWidget> control;
        QPointer<QWidget> cellView;
        QPersistentModelIndex cell;
        bool live = true;
    };
    bool Usable(const Entry& e) const { return e.live && e.control && e.cell.isValid(); }
    void RebuildRows() const;
    void Compact();

    std::vector<Entry> m_entries;
    std::unordered_map<const QWidget*, size_t> m_byControl;
    size_t m_nDead = 0;
    mutable std::vector<std::vector<size_t>> m_byRow;
    mutable bool m_bRowsDirty = false;
};
