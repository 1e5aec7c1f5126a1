// A ready-made busy dialog: a 100 x 100 dialog in the middle of the screen showing
// an animated image until UI message 2 reaches it. GUI thread only; workers close
// it with PostVXMessage(dialog window, 2, nullptr).
#pragma once

#include "ui/VXDialog.h"

#include <string>

class QLabel;
class QMovie;

class CProgressDlgEventImp : public IVXDialogEvent {
    VX_DECLARE_MSGMAP()

public:
    CProgressDlgEventImp(const std::wstring& strMovieName, int nWidth, int nHeight);
    ~CProgressDlgEventImp() override;
    CProgressDlgEventImp(const CProgressDlgEventImp&) = delete;
    CProgressDlgEventImp& operator=(const CProgressDlgEventImp&) = delete;

    void Dlg_OnInit(int bCreateControls) override;

    // The dialog that uses this sink; not owned.
    void SetDialog(CVXDialog* pDialog) { m_pDialog = pDialog; }
    QLabel* Label() const { return m_pLabel; }
    QMovie* Movie() const { return m_pMovie; }

private:
    void OnClose(void* pData, LPARAM nID);

    CVXDialog* m_pDialog = nullptr;
    QLabel* m_pLabel = nullptr;
    std::wstring m_strMovieName;
    int m_nWidth;
    int m_nHeight;
    QMovie* m_pMovie = nullptr;
};
