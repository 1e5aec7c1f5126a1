// Tree: one column of items with optional check boxes and icons. Checking an item with the
// mouse carries the state down to its descendants and up through its ancestors; clicks, double
// clicks, check changes and keys go to IVXTreeCtrlEvent. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QTreeWidget>

#include <map>
#include <utility>
#include <vector>

class CVXQTTreeCtrl : public QTreeWidget, public CVXTreeCtrl
{
    Q_OBJECT

public:
    static void* const kRoot;
    static void* const kLast;

    explicit CVXQTTreeCtrl(IVXTreeCtrlEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id, int checkable) override;
    void SetCursor() override;
    int SetSkin(UITreeCtrlStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void* GetChildItem(void* item) const override;
    UINT GetCount() const override;
    UINT GetChildrenCount(void* item) const override;
    void* GetImageList(UINT) const override;
    ULONG GetItemData(void* item) const override;
    int GetTreeItemText(void* item, wchar_t* buf, int len) override;
    void* GetNextItem(void*, UINT) const override;
    void* GetNextSiblingItem(void* item) const override;
    void* GetParentItem(void* item) const override;
    void* GetPrevSiblingItem(void* item) const override;
    void* GetRootItem() const override;
    void ExpandTreeItem(void* item, UINT code) override;
    void* FindChildItem(const wchar_t* text, void* parent) const override;
    void* SetImageList(void*, int) override;
    int SetItemData(void* item, ULONG data) override;
    int DeleteAllItems() override;
    void SetItemImage(void*, int, int) override;
    int GetItemImage(void*, int&, int&) const override;
    int DeleteItem(void* item) override;
    void* InsertItem(const wchar_t* text, void* parent, void* after) override;
    UINT GetItemState(void* item, UINT mask) const override;
    int SetCheck(void* item, int check) override;
    int GetCheck(void* item) const override;
    void SetItemHilight(void* item, int on) override;
    int IsItemHilight(void* item) override;
    int IsAnyChildItemHilight(void* item) override;
    void SetAllItemCheck(int check) override;
    int IsAllItemCheck() override;
    int ItemHasChildren(void* item) const override;
    int SetItemIcon(void* item, const wchar_t* name) override;
    int SetItemIcon(ULONG data, int state) override;
    void GetClientRect(RECT* rect) override;
    void SetEnable(int enable) override;
    void SetUserCheckable(int on) override;
    void SetItemUserCheckable(void* item, int on) override;
    void SetToolTipText(void* item, const wchar_t* text) override;
    void SetObjectName(const wchar_t* name) override;
    void SetItemIconBack(void* item, const wchar_t* name) override;
    void ExpangAll() override;

public slots:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnItemClick(QTreeWidgetItem* item, int column);
    void OnCurItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Changes = std::vector<std::pair<void*, int>>;
    static QTreeWidgetItem* Item(void* handle) { return static_cast<QTreeWidgetItem*>(handle); }
    void Connect(bool on);
    // Sets many checks in one pass: no per-item signals or repaints, one repaint and one report
    // of the changes to the sink at the end.
    template <class Work>
    void BatchChecks(Work work);
    static void SetItemCheck(QTreeWidgetItem* item, Qt::CheckState state, Changes& changes);
    void CarryDown(QTreeWidgetItem* item, Qt::CheckState state, Changes& changes);
    void CarryUp(QTreeWidgetItem* item, Qt::CheckState state, Changes& changes);
    void ForgetItem(QTreeWidgetItem* item);
    QTreeWidgetItem* Sibling(QTreeWidgetItem* item, int step) const;
    bool InCheckZone(QTreeWidgetItem* item, const QPoint& p) const;

    bool m_bCheckable = true;
    bool m_bSuppressNextChange = false;
    int m_nCtrlID = -1;
    QTreeWidgetItem* m_pCheckClickItem = nullptr;
    QBrush m_textBrush{Qt::white}; // one brush shared by every item, not one each
    QColor m_hilightColour{0, 255, 0};
    QPixmap m_firstStateImage;
    QPixmap m_secondStateImage;
    std::map<QTreeWidgetItem*, QColor> m_hilighted;
    int m_nQuiet = 0;                                  // > 0: the program changes items, no sink events
    mutable QTreeWidgetItem* m_pLastSibling = nullptr; // the sibling found last and its index
    mutable int m_nLastSiblingIndex = -1;
};
