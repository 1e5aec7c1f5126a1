// The filter bar across the top of the Upgrade page: a text field and a filter button. It gives
// the page its filter values and asks it to refill its list. GUI thread only.
#pragma once

#include "ui/VXControls.h"
#include "ui/VXView.h"

#include <memory>
#include <string>

class CUpgradeEventImp;

class CUpgradeFilterEventImp : public IVXViewEvent, public IVXRadioBoxEvent, public IVXEditCtrlEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { ID_EDIT_FILTER = 1062, ID_BTN_FILTER = 1063 };

    static std::shared_ptr<CUpgradeFilterEventImp> CreateInstance(std::weak_ptr<CUpgradeEventImp> page);
    explicit CUpgradeFilterEventImp(std::weak_ptr<CUpgradeEventImp> page) : m_wpPage(std::move(page)) {}
    ~CUpgradeFilterEventImp() override;
    CUpgradeFilterEventImp(const CUpgradeFilterEventImp&) = delete;
    CUpgradeFilterEventImp& operator=(const CUpgradeFilterEventImp&) = delete;

    int Create();
    CVXView* GetView() const { return m_pView; }
    CVXEditCtrl* GetEdit() const { return m_pEdit; }
    CVXButton* GetFilterButton() const { return m_pBtnFilter; }

    int GetIpType() const { return 4; }
    int GetDevType() const { return 32; }
    // The edit's text, at most 63 characters, in UTF-8.
    std::string GetFilterText() const;
    void ClearFilterText();
    void Refresh();

    // IVXViewEvent
    int OnCreate() override;
    // IVXEditCtrlEvent
    void EDIT_OnEnterPressed(UINT nID, wchar_t* pszText) override;

private:
    void OnFilter();

    std::weak_ptr<CUpgradeEventImp> m_wpPage;
    CVXView* m_pView = nullptr;
    CVXPictureCtrl* m_pSeparator = nullptr;
    CVXEditCtrl* m_pEdit = nullptr;
    CVXButton* m_pBtnFilter = nullptr;
};
