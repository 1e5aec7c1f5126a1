// The report-list interface and its sink, and the list-cell text helpers.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include <set>

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXListCtrlEvent {
public:
    virtual void Selection_OnMouseRelease(int /*nRow*/) {}
    virtual void OnButton(int /*nButtonID*/, int /*nRow*/) {}
};

class CVXListCtrl {
public:
    explicit CVXListCtrl(IVXListCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXListCtrl(const CVXListCtrl&) = default;
    CVXListCtrl& operator=(const CVXListCtrl&) = default;
    virtual ~CVXListCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/, bool /*bCheck*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ListCtrlStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetCheck(int /*nRow*/) const { return 0; }
    virtual int GetColumn(int /*nCol*/, void* /*pColumn*/) const { return 0; }
    virtual int GetItemCount() const { return 0; }
    virtual ULONG GetItemData(int /*nRow*/) const { return 0; }
    virtual int GetItemText(int /*nRow*/, int /*nCol*/, wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void* GetFirstSelectedItemPosition() const { return nullptr; }
    virtual int GetNextSelectedItem(void*& /*pos*/) const { return 0; }
    virtual ULONG GetExtendedStyle() { return 0; }
    virtual int SetCheck(int /*nRow*/, int /*bCheck*/) { return 0; }
    virtual int SetItemData(int /*nRow*/, ULONG /*dwData*/) { return 0; }
    virtual int SetItemText(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszText*/) { return 0; }
    virtual int SubItemHitTest(void* /*pInfo*/) { return 0; }
    virtual int InsertColumn(int /*nCol*/, const wchar_t* /*pszHeading*/, int /*nFormat*/, int /*nWidth*/, int /*nSubItem*/) { return 0; }
    virtual int InsertColumnCheck(int /*nCol*/, ImageRadioBox /*style*/) { return 0; }
    virtual int InsertItem(int /*nRow*/, const wchar_t* /*pszText*/) { return 0; }
    virtual ULONG SetExtendedStyle(ULONG /*dwStyle*/) { return 0; }
    virtual int DeleteAllItems() { return 0; }
    virtual void DeleteSelectedItems(std::set<int>& /*rows*/) {}
    virtual void SetItemSelected(int* /*pRows*/, int /*nCount*/, bool /*bSelect*/) {}
    virtual int SetColumnWidth(int /*nCol*/, int /*nWidth*/) { return 0; }
    virtual void SetColumnTextAlign(int /*nCol*/, UINT /*nAlign*/) {}
    virtual void SetItemWidget(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszTip1*/, const wchar_t* /*pszTip2*/, const wchar_t* /*pszTip3*/, ImageButtonStyle /*style1*/, ImageButtonStyle /*style2*/, ImageButtonStyle /*style3*/) {}
    virtual void SetItemProgress(int /*nRow*/, int /*nCol*/, UINT /*nPos*/, ImageProgressCtrlStyle /*style*/) {}
    virtual void SetItemCheckWidget(int /*nRow*/, int /*nCol*/, ImageRadioBox /*style*/) {}
    virtual void SetItemIcon(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszPath*/) {}
    virtual void SetObjectName(const wchar_t* /*pszName*/) {}
    virtual void SetHorizontalHeaderVisible(int /*bVisible*/) {}
    virtual void ScrollToBottom() {}
    virtual void SetToolTipText(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszText*/) {}
    virtual void SetShowGrid(int /*bShow*/) {}
    virtual void SetColumnHeaderText(int /*nCol*/, const wchar_t* /*pszText*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void SetSelectionStyle(UINT /*nStyle*/) {}
    virtual void EditorMode(int /*nCol*/) {}
    virtual int IsSelected(int /*nRow*/) { return 1; }
    virtual int IsCheck(int /*nRow*/) { return 0; }
    virtual void GetSelectRow(std::set<int>& /*rows*/) {}
    virtual void SetHeaderSortEnable(int /*bEnable*/) {}
    virtual void SetColumnHidden(int /*nCol*/, bool /*bHide*/) {}
    virtual void SetVerticalHeaderHide() {}
    virtual void SetSortIndicatorShown(int /*bShow*/) {}
    virtual void SetItemEditable(int /*nRow*/, int /*nCol*/) {}
    virtual void SetItemEdit(int /*nRow*/, int /*nCol*/) {}
    virtual void SetRowColor(int /*nRow*/) {}
    virtual void EmitHeadClickFun(int /*nCol*/) {}
    virtual void AddOperateBtn(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszText*/, int /*nID*/, ImageButtonStyle /*style*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetBtnEnable(int /*nRow*/, bool /*bEnable*/) {}
    virtual void SetAllCheck(int /*bCheck*/) {}
    virtual void SetItemShow(int /*nRow*/, int /*nCol*/, UINT /*nWidgetID*/, bool /*bShow*/) {}
    virtual void SetProgress(int /*nRow*/, int /*nPos*/) {}
    virtual void SetItemPicture(int /*nRow*/, int /*nCol*/, const wchar_t* /*pszImage*/) {}
    virtual void DeleteCheckedRows(std::set<int>& /*rows*/) {}
    virtual void AddOneOperateBtn(int /*nRow*/, int /*nCol*/, int /*nID*/, const wchar_t* /*pszTip*/, ImageButtonStyle /*style*/, int /*nWidth*/, int /*nHeight*/, int /*nLeft*/) {}
    virtual void DeleteOneOperateBtn(int /*nRow*/, int /*nCol*/, UINT /*nID*/) {}

    IVXListCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXListCtrlEvent* m_pSink;
};

// Write a wide text, a UTF-8 text or a decimal number into a list cell; a null list is ignored.
void SetListItemText(CVXListCtrl* pList, int nRow, int nCol, const wchar_t* pszText);
void SetListItemTextUtf8(CVXListCtrl* pList, int nRow, int nCol, const char* pszUtf8);
void SetListItemInt(CVXListCtrl* pList, int nRow, int nCol, int nValue);
