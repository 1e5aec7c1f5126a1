// The "Details" dialog of the search view: nine read-only properties of one device,
// taken from its search record and its build date. Created once, hidden, by
// CreateInstance; SetDetails fills it before each modal run, which answers 2 (close
// button, Escape or Return). GUI thread only.
#pragma once

#include "ui/CDialogOwner.h"
#include "sdk/include/KwSearchRecord.h"
#include "ui/VXButton.h"
#include "ui/VXDialog.h"

#include <cstdint>
#include <memory>

class CSearchDevEventImp;
class CVXEditCtrl;
class CVXStatic;

class CDetialsDlgEventImp : public IVXDialogEvent, public IVXButtonEvent {
public:
    enum { IDC_CLOSE = 2 };
    enum {
        ROW_TYPE, ROW_MODEL, ROW_PORT, ROW_MAC, ROW_SUBNET,
        ROW_GATEWAY, ROW_SERIAL, ROW_VERSION, ROW_BUILD_DATE, ROW_COUNT
    };

    explicit CDetialsDlgEventImp(std::weak_ptr<CSearchDevEventImp> searchView);
    ~CDetialsDlgEventImp() override;

    static std::shared_ptr<CDetialsDlgEventImp> CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView);
    int Create();
    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    // The record's texts are read up to their terminator or their field's end.
    // buildDate: year << 16 | month << 8 | day, 0 when unknown.
    void SetDetails(DEVICE_NET_INFO_EX record, uint32_t buildDate);
    CVXEditCtrl* GetValueField(int row) const { return row >= 0 && row < ROW_COUNT ? m_pValue[row] : nullptr; }

    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}
    virtual void OnReserved(int) {}

    void BTN_OnLButtonDown(int, UINT, POINT) override {}
    void BTN_OnLButtonUp(int, UINT, POINT) override {}
    void BTN_OnMouseMove(int, UINT, POINT) override {}
    void BTN_OnMouseLeave(int, UINT, LONG) override {}

private:
    std::weak_ptr<CSearchDevEventImp> m_wpSearchView;
    CVXStatic* m_pLabel[ROW_COUNT] = {};
    CVXEditCtrl* m_pValue[ROW_COUNT] = {};
    CVXButton* m_pClose = nullptr;
    CDialogOwner m_dialog;
};
