/*
 * Entries sit in a vector in registration order; a map finds a control's slot by address, and a
 * per-row table lists the slots standing in each row. Removal marks an entry dead and sets
 * m_bRowsDirty, and the next At call rebuilds the table. Moved rows must be reported through
 * RowsChanged, since the persistent indexes follow a move but the table doesn't.
 */
#include "ui/controls/ListCellRegistry.h"

void CListCellRegistry::Add(QWidget* control, QWidget* cellView, const QModelIndex& cell)
{
    // A control registered again leaves its old entry dead, so the map and the row lists have one
    // live slot for it.
    Remove(control);
    const size_t slot = m_entries.size();
    m_entries.push_back(Entry{control, control, cellView, QPersistentModelIndex(cell), true});
    m_byControl[control] = slot;
    if (!m_bRowsDirty) {
        const int row = cell.row();
        if (row < 0)
            return;
        if (static_cast<size_t>(row) >= m_byRow.size())
            m_byRow.resize(row + 1);
        m_byRow[row].push_back(slot);
    }
}

void CListCellRegistry::Remove(QWidget* control)
{
    auto it = m_byControl.find(control);
    if (it == m_byControl.end())
        return;
    m_entries[it->second].live = false;
    m_byControl.erase(it);
    ++m_nDead;
    m_bRowsDirty = true;
}

void CListCellRegistry::Clear()
{
    m_entries.clear();
    m_byControl.clear();
    m_byRow.clear();
    m_nDead = 0;
    m_bRowsDirty = false;
}

void CListCellRegistry::DropCellView(const QWidget* cellView)
{
    // Entries whose cell view was destroyed hold a null QPointer, so a null argument would match
    // and drop them.
    if (!cellView)
        return;
    for (Entry& e : m_entries) {
        if (e.live && e.cellView == cellView) {
            m_byControl.erase(e.key);
            e.live = false;
            ++m_nDead;
            m_bRowsDirty = true;
        }
    }
}

void CListCellRegistry::Purge()
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.live && !Usable(e)) {
            e.live = false;
            ++m_nDead;
            auto it = m_byControl.find(e.key);
            if (it != m_byControl.end() && it->second == i)
                m_byControl.erase(it);
        }
    }
    m_bRowsDirty = true;
    // Compacting waits until more than 64 entries are dead and they outnumber the rest: 65 of 100
    // triggers it, 65 of 200 doesn't.
    if (m_nDead > 64 && m_nDead * 2 > m_entries.size())
        Compact();
}

void CListCellRegistry::Compact()
{
    std::vector<Entry> kept;
    kept.reserve(m_entries.size() - m_nDead);
    m_byControl.clear();
    // Slots change here, so the map is refilled along the way; walking from the front keeps the
    // registration order.
    for (Entry& e : m_entries) {
        if (!Usable(e))
            continue;
        m_byControl[e.key] = kept.size();
        kept.push_back(std::move(e));
    }
    m_entries.swap(kept);
    m_nDead = 0;
    m_bRowsDirty = true;
}

bool CListCellRegistry::Contains(const QWidget* control) const
{
    auto it = m_byControl.find(control);
    return it != m_byControl.end() && Usable(m_entries[it->second]);
}

int CListCellRegistry::RowOf(const QWidget* control) const
{
    auto it = m_byControl.find(control);
    if (it == m_byControl.end())
        return -1;
    const Entry& e = m_entries[it->second];
    return Usable(e) ? e.cell.row() : -1;
}

void CListCellRegistry::RebuildRows() const
{
    m_byRow.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (!Usable(e))
            continue;
        // A usable entry has a valid index, so row is at least 0 and the cast below can't wrap.
        const int row = e.cell.row();
        if (static_cast<size_t>(row) >= m_byRow.size())
            m_byRow.resize(row + 1);
        m_byRow[row].push_back(i);
    }
    m_bRowsDirty = false;
}

std::vector<QWidget*> CListCellRegistry::At(int row) const
{
    std::vector<QWidget*> out;
    if (m_bRowsDirty)
        RebuildRows();
    if (row < 0 || static_cast<size_t>(row) >= m_byRow.size())
        return out;
    for (size_t slot : m_byRow[row]) {
        // A control may have been destroyed or a row removed since the table was built, so each
        // slot is checked again before its control is handed out.
        const Entry& e = m_entries[slot];
        if (Usable(e) && e.cell.row() == row)
            out.push_back(e.control.data());
    }
    return out;
}

QWidget* CListCellRegistry::FirstAt(int row, const std::function<bool(QWidget*)>& pred) const
{
    for (QWidget* w : At(row)) {
        if (!pred || pred(w))
            return w;
    }
    return nullptr;
}

std::vector<QWidget*> CListCellRegistry::All() const
{
    std::vector<QWidget*> out;
    out.reserve(m_entries.size() - m_nDead);
    for (const Entry& e : m_entries) {
        if (Usable(e))
            out.push_back(e.control.data());
    }
    return out;
}

size_t CListCellRegistry::Size() const
{
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += Usable(e) ? 1 : 0;
    return n;
}
