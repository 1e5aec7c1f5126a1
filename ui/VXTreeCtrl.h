// The tree control interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

#include <utility>
#include <vector>

class IVXTreeCtrlEvent {
public:
    virtual void OnItemDbClick(void* /*hItem*/, POINT& /*point*/) {}
    virtual int OnItemClick(void* /*hItem*/, UINT /*nFlags*/) { return 1; }
    virtual void OnItemCheckStateChanged(void* /*hItem*/, int /*nState*/) {}
    // Items whose checks changed together (a check carried to an item's descendants and
    // ancestors, all items checked at once), in the order they changed; by default one
    // OnItemCheckStateChanged per item.
    virtual void OnItemsCheckStateChanged(const std::vector<std::pair<void*, int>>& changes)
    {
        for (const auto& change : changes)
            OnItemCheckStateChanged(change.first, change.second);
    }
    virtual void OnItemCheckBoxClick(void* /*hItem*/, UINT /*nFlags*/) {}
    virtual void OnDlgKeyDown(UINT /*nModifier*/, UINT /*nKey*/) {}
};

class CVXTreeCtrl {
public:
    explicit CVXTreeCtrl(IVXTreeCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXTreeCtrl(const CVXTreeCtrl&) = default;
    CVXTreeCtrl& operator=(const CVXTreeCtrl&) = default;
    virtual ~CVXTreeCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/, int /*bCheck*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(UITreeCtrlStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void* GetChildItem(void* /*hItem*/) const { return nullptr; }
    virtual UINT GetCount() const { return 0; }
    virtual UINT GetChildrenCount(void* /*hItem*/) const { return 0; }
    virtual void* GetImageList(UINT /*nType*/) const { return nullptr; }
    virtual ULONG GetItemData(void* /*hItem*/) const { return 0; }
    virtual int GetTreeItemText(void* /*hItem*/, wchar_t* /*pszBuffer*/, int /*nSize*/) { return 0; }
    virtual void* GetNextItem(void* /*hItem*/, UINT /*nCode*/) const { return nullptr; }
    virtual void* GetNextSiblingItem(void* /*hItem*/) const { return nullptr; }
    virtual void* GetParentItem(void* /*hItem*/) const { return nullptr; }
    virtual void* GetPrevSiblingItem(void* /*hItem*/) const { return nullptr; }
    virtual void* GetRootItem() const { return nullptr; }
    virtual void ExpandTreeItem(void* /*hItem*/, UINT /*nCode*/) {}
    virtual void* FindChildItem(const wchar_t* /*pszText*/, void* /*hParent*/) const { return nullptr; }
    virtual void* SetImageList(void* /*pImageList*/, int /*nType*/) { return nullptr; }
    virtual int SetItemData(void* /*hItem*/, ULONG /*dwData*/) { return 0; }
    virtual int DeleteAllItems() { return 0; }
    virtual void SetItemImage(void* /*hItem*/, int /*nImage*/, int /*nSelectedImage*/) {}
    virtual int GetItemImage(void* /*hItem*/, int& /*nImage*/, int& /*nSelectedImage*/) const { return 0; }
    virtual int DeleteItem(void* /*hItem*/) { return 0; }
    virtual void* InsertItem(const wchar_t* /*pszText*/, void* /*hParent*/, void* /*hInsertAfter*/) { return nullptr; }
    virtual UINT GetItemState(void* /*hItem*/, UINT /*nStateMask*/) const { return 0; }
    virtual int SetCheck(void* /*hItem*/, int /*bCheck*/) { return 0; }
    virtual int GetCheck(void* /*hItem*/) const { return 0; }
    virtual void SetItemHilight(void* /*hItem*/, int /*bHilight*/) {}
    virtual int IsItemHilight(void* /*hItem*/) { return 0; }
    virtual int IsAnyChildItemHilight(void* /*hItem*/) { return 0; }
    virtual void SetAllItemCheck(int /*bCheck*/) {}
    virtual int IsAllItemCheck() { return 0; }
    virtual int ItemHasChildren(void* /*hItem*/) const { return 0; }
    virtual int SetItemIcon(void* /*hItem*/, const wchar_t* /*pszPath*/) { return 0; }
    virtual int SetItemIcon(ULONG /*dwData*/, int /*nIcon*/) { return 0; }
    virtual void GetClientRect(RECT* /*lpRect*/) {}
    virtual void SetEnable(int /*bEnable*/) {}
    virtual void SetUserCheckable(int /*bCheckable*/) {}
    virtual void SetItemUserCheckable(void* /*hItem*/, int /*bCheckable*/) {}
    virtual void SetToolTipText(void* /*hItem*/, const wchar_t* /*pszText*/) {}
    virtual void SetObjectName(const wchar_t* /*pszName*/) {}
    virtual void SetItemIconBack(void* /*hItem*/, const wchar_t* /*pszPath*/) {}
    virtual void ExpangAll() {}

    IVXTreeCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXTreeCtrlEvent* m_pSink;
};
