// The "SysTree" area of the system-configuration page: a filter field with its button over a
// check-box tree of the page's devices, grouped by kind in the order IPC, SD, DVR, NVR, the
// family, Others. Device items carry the device's index in the model's list and a number of
// their own (their key) by which the configuration UI logic names them.
// Thread affinity: GUI thread only.
#pragma once

#include "ui/VXEditCtrl.h"
#include "ui/VXTreeCtrl.h"
#include "ui/VXView.h"

#include <map>
#include <unordered_set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CSysConfigEventImp;
class CVXButton;
class CVXEditCtrl;
class CVXPictureCtrl;

class CSysTreeEventImp : public IVXViewEvent,
                         public IVXTreeCtrlEvent,
                         public IVXEditCtrlEvent,
                         public std::enable_shared_from_this<CSysTreeEventImp> {
    VX_DECLARE_MSGMAP()
public:
    enum { ID_EDIT_FILTER = 1062, ID_BTN_FILTER = 1063, ID_TREE = 1064 };
    static constexpr ULONG kGroupData = static_cast<ULONG>(-1);

    static std::shared_ptr<CSysTreeEventImp> CreateInstance(std::weak_ptr<CSysConfigEventImp> page);
    explicit CSysTreeEventImp(std::weak_ptr<CSysConfigEventImp> page);
    ~CSysTreeEventImp() override;
    CSysTreeEventImp(const CSysTreeEventImp&) = delete;
    CSysTreeEventImp& operator=(const CSysTreeEventImp&) = delete;

    int Create(void* parent);
    CVXView* GetView() const { return m_pView; }
    CVXTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CVXEditCtrl* GetFilterEdit() const { return m_pEditFilter; }

    // Puts a device item under its group (made when missing); its key.
    int AddDevice(const wchar_t* group, const char* ipUtf8, int deviceIndex);
    // "/ok.png" for code 1, "/error.png" for any other code.
    void SetItemResult(int itemKey, int code);
    int GetCheckedCount() const;
    void DeleteAllItems();
    void ClearFilterText();
    void ExpandAll();
    void AddGroups();

    // Device items group by group, in tree order.
    std::vector<void*> DeviceItems() const;
    int KeyOfItem(void* item) const;
    void* ItemOfKey(int key) const;

    void OnFilter();

    // IVXViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(UINT nType, int cx, int cy) override;
    // IVXTreeCtrlEvent
    void OnItemDbClick(void* hItem, POINT& point) override;
    void OnItemCheckStateChanged(void* hItem, int nState) override;
    void OnItemsCheckStateChanged(const std::vector<std::pair<void*, int>>& changes) override;
    // IVXEditCtrlEvent
    void EDIT_OnEnterPressed(UINT nID, wchar_t* pszText) override;

private:
    void* InsertGroup(const std::wstring& group);
    void CountCheck(void* hItem, int bChecked);
    void ShowCheckedCount();

    std::weak_ptr<CSysConfigEventImp> m_wpPage;
    CVXView* m_pView = nullptr;
    CVXPictureCtrl* m_pHeader = nullptr;
    CVXEditCtrl* m_pEditFilter = nullptr;
    CVXButton* m_pBtnFilter = nullptr;
    CVXTreeCtrl* m_pTree = nullptr;
    std::map<int, void*> m_mapKeyItem;
    std::map<void*, int> m_mapItemKey;
    int m_nNextKey = 1;
    std::unordered_set<void*> m_checkedItems; // the checked device items, kept as their checks change
};
