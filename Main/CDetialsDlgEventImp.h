// The "Details" dialog of the search view: nine read-only properties of one device,
// taken from its search record and its build date. Created once, hidden, by
// CreateInstance; SetDetails fills it before each modal run, which answers 2 (close
// button, Escape or Return). GUI thread only.
#pragma once

#include "Main/CMainDialog.h"
#include "sdk/include/KwSearchRecord.h"

#include <cstdint>
#include <memory>

class CSearchDevEventImp;
class CVXEditCtrl;
class CVXStatic;

class CVXButton;

class CDetialsDlgEventImp : public CMainDialog<CDetialsDlgEventImp, CSearchDevEventImp> {
public:
    enum { IDC_CLOSE = 2 };
    enum {
        ROW_TYPE, ROW_MODEL, ROW_PORT, ROW_MAC, ROW_SUBNET,
        ROW_GATEWAY, ROW_SERIAL, ROW_VERSION, ROW_BUILD_DATE, ROW_COUNT
    };

    using CMainDialog::CMainDialog;

    int Create();
    // The record's texts are read up to their terminator or their field's end.
    // buildDate: year << 16 | month << 8 | day, 0 when unknown.
    void SetDetails(DEVICE_NET_INFO_EX record, uint32_t buildDate);
    CVXEditCtrl* GetValueField(int row) const { return row >= 0 && row < ROW_COUNT ? m_pValue[row] : nullptr; }

    void Dlg_OnInit(int bCreateControls) override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;

private:
    CVXStatic* m_pLabel[ROW_COUNT] = {};
    CVXEditCtrl* m_pValue[ROW_COUNT] = {};
    CVXButton* m_pClose = nullptr;
};
