// The small "Details" dialog with the outcome of one operation on one device: its
// address, the kind of operation and the result. Created once, hidden, by the main
// frame through CreateInstance; SetResultText or SetConfigResult fill it before each
// modal run, which answers 2 (close button, Escape or Return). A value wraps over as many
// lines as it needs and the dialog grows to show it whole. GUI thread only.
#pragma once

#include "Main/CMainDialog.h"

#include <memory>
#include <string>

class CMainFrameEventImp;
class CVXButton;
class CVXStatic;

class CDetialsResDlgEventImp : public CMainDialog<CDetialsResDlgEventImp, CMainFrameEventImp> {
public:
    enum { IDC_CLOSE = 2 };
    enum { ROW_ADDRESS, ROW_TYPE, ROW_RESULT, ROW_COUNT };

    using CMainDialog::CMainDialog;

    int Create();

    // address: UTF-8; the two texts are shown as given.
    void SetResultText(const char* address, std::wstring typeText, std::wstring resultText);
    // The type and result texts of a configuration (types 0..7, result codes).
    void SetConfigResult(const wchar_t* address, int type, int result);
    CVXStatic* GetValue(int row) const { return row >= 0 && row < ROW_COUNT ? m_pValue[row] : nullptr; }

    void Dlg_OnInit(int bCreateControls) override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;

private:
    void SetValues(const std::wstring& address, const std::wstring& type, const std::wstring& result);
    void LayOutRows();

    CVXStatic* m_pLabel[ROW_COUNT] = {};
    CVXStatic* m_pValue[ROW_COUNT] = {};
    CVXButton* m_pClose = nullptr;
};
