#include "ui/ProgressDlgEventImp.h"

#include "ui/VXFramework.h"

#include <QLabel>
#include <QMovie>
#include <QWidget>

namespace {
constexpr int kDialogSize = 100;
constexpr int kCloseMessage = 2;
}  // namespace

VX_BEGIN_MSGMAP(CProgressDlgEventImp)
    VX_ON_UIMESSAGE(kCloseMessage, OnClose)
VX_END_MSGMAP()

CProgressDlgEventImp::CProgressDlgEventImp(const std::wstring& strMovieName, int nWidth, int nHeight)
    : m_strMovieName(strMovieName), m_nWidth(nWidth), m_nHeight(nHeight)
{
}

CProgressDlgEventImp::~CProgressDlgEventImp()
{
    delete m_pMovie;
    // The label goes with its parent window.
}

void CProgressDlgEventImp::Dlg_OnInit(int bCreateControls)
{
    if (bCreateControls)
        return;
    if (!m_pLabel) {
        m_pLabel = new QLabel(static_cast<QWidget*>(GetUIWnd()));
        m_pLabel->setGeometry((kDialogSize - m_nWidth) / 2, (kDialogSize - m_nHeight) / 2, m_nWidth, m_nHeight);
    }
    if (!m_pMovie)
        m_pMovie = new QMovie(VXSkinFile(m_strMovieName), QByteArray(), nullptr);
    m_pLabel->setMovie(m_pMovie);
    m_pMovie->start();
    if (m_pDialog) {
        m_pDialog->MoveWindow(0, 0, kDialogSize, kDialogSize);
        m_pDialog->CenterWindow(nullptr);
    }
}

void CProgressDlgEventImp::OnClose(void*, LPARAM)
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
