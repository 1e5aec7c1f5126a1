// The filter bar above the search view's device list: the IP-version choice and the filter
// text with its button. The search view reads its three values for every row it adds.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include "ui/VXButton.h"
#include "ui/VXComboBox.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXRadioBox.h"
#include "ui/VXView.h"

#include <memory>
#include <string>

class CSearchDevEventImp;

class CFilterMainEventImp : public IVXViewEvent,
                            public IVXRadioBoxEvent,
                            public IVXEditCtrlEvent,
                            public IVXComboBoxEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { IDC_VIEW = 103, IDC_FILTER_TEXT = 1062, IDC_FILTER_BTN = 1063, IDC_IP_TYPE = 1140 };

    static std::shared_ptr<CFilterMainEventImp> CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView);
    explicit CFilterMainEventImp(std::weak_ptr<CSearchDevEventImp> searchView);
    ~CFilterMainEventImp() override = default;
    CFilterMainEventImp(const CFilterMainEventImp&) = delete;
    CFilterMainEventImp& operator=(const CFilterMainEventImp&) = delete;

    CVXView* GetView() const { return m_pView; }
    // 4 (IPv4), 6 (IPv6) or 10 (both).
    int GetIpTypeFilter() const;
    // The device-type bit of the program's own family.
    int GetDevTypeFilter() const { return 32; }
    // At most 62 characters of the filter text, as UTF-8.
    std::string GetFilterText() const;
    void ClearFilterText();
    void ApplyFilter();

    CVXComboBox* GetIpTypeCombo() const { return m_pIpTypeCombo; }
    CVXEditCtrl* GetFilterEdit() const { return m_pFilterEdit; }

    // IVXViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(UINT, int, int) override {}
    // IVXRadioBoxEvent
    void RADIO_OnClicked(int, int, POINT) override {}
    // IVXEditCtrlEvent
    void EDIT_OnEnterPressed(UINT nID, wchar_t* pszText) override;
    // IVXComboBoxEvent
    void SelectChanged(int nID, int nIndex) override;

    void OnBtnFilter();

private:
    void Create();

    CVXView* m_pView = nullptr;
    std::weak_ptr<CSearchDevEventImp> m_wpSearchView;
    CVXPictureCtrl* m_pSeparator = nullptr;
    CVXComboBox* m_pIpTypeCombo = nullptr;
    CVXEditCtrl* m_pFilterEdit = nullptr;
    CVXButton* m_pFilterBtn = nullptr;
    int m_nLastSel = 0;
};
