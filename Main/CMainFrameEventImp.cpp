#include "Main/CMainFrameEventImp.h"

#include "Main/CDesktopLauncher.h"
#include "Main/CLoopDrain.h"
#include "Main/CMainFrameLayout.h"
#include "Main/CMainFrameSdk.h"
#include "Main/CMainFrameSysConfigHost.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "Main/CUpgradeMainFrameHost.h"
#include "Main/CUpgradeLinkRules.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/PostTask.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"
#include "runtime/ProgramFamily.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QDebug>
#include <QString>

using CorvaneBase::CVXMessageLoopManager;

namespace {
constexpr int kSdkDrainTimeoutMs = 30000;
// Off from the final close on: a callback that still comes finds no main frame to use.
std::atomic<bool> s_bLinkCallbacksOn{true};
constexpr UINT kKeyF1 = 112;
constexpr UINT kMsgClose = 16;

std::string SourceLabel()
{
    return std::string(".\\Main\\") + FamilyWord() + "_MainFrame";
}

void FillMainFrameStyle(DialogStyle& style)
{
    style.strFrameImage = L"FrameMain.png";
    style.strFillImage = L"bgColorMain.png";
    style.strFillMode = L"tile";
    style.strBgColor = L"000000";
    style.strTopLeft = L"0,0,10,1";
    style.strTopLeftMode = L"tile";
    style.strTop = L"30,0,1,1";
    style.strTopMode = L"stretch";
    style.strTopRight = L"138,0,10,1";
    style.strLeftUpper = L"0,65,1,1";
    style.strLeftMiddle = L"0,65,1,1";
    style.strLeftLower = L"0,65,1,1";
    style.strBottomLeft = L"0,139,10,1";
    style.strBottom = L"10,139,30,1";
    style.strBottomRight = L"138,139,10,1";
    style.strRightLower = L"147,65,1,1";
    style.strRightMiddle = L"147,65,1,1";
    style.strRightUpper = L"147,65,1,1";
    style.strFontName = L"Tahoma";
    style.strFontSize = L"11";
    style.strCaptionColor = L"333333";
    style.strReserved49 = L"999999";
    style.strCaptionAlign = L"left";
    style.strTitleBar = L"0,0,1000,60";
    style.bFlag = 0;
    style.strWindowSize = L"1000,700";
}
} // namespace

VX_BEGIN_MSGMAP(CMainFrameEventImp)
    VX_ON_UIMESSAGE(MSG_MAINFRAME_MSGBOX, OnMsgBox)
VX_END_MSGMAP()

std::shared_ptr<CMainFrameEventImp> CMainFrameEventImp::CreateInstance()
{
    auto frame = std::make_shared<CMainFrameEventImp>();
    frame->Create();
    return frame;
}

CMainFrameEventImp::CMainFrameEventImp()
    : m_closeProtocol([this] { OnAllJobsStopped(); })
{
}

CMainFrameEventImp::~CMainFrameEventImp()
{
    // The window goes first: its views and dialogs still reach their sinks while they close.
    DestroyVXDialog(m_pMainWnd);
    m_pMainWnd = nullptr;
    delete m_pMenu;
    CMessageNotifier::GetInstance()->DestroyWindow();
}

int CMainFrameEventImp::Create()
{
    DialogStyle style;
    FillMainFrameStyle(style);
    m_pMainWnd = CreateVXMainWindow(this, nullptr);
    if (!m_pMainWnd)
        return 0;
    m_pMainWnd->SetSkin(&style);
    m_pMainWnd->Create(L"", nullptr);
    m_pMainWnd->ModifyDlgStyleEx(0, 0x10, 0x10);
    m_pMainWnd->SetWindowTextW(Translate(L"ProductName"));
    m_pMainWnd->SetDlgIcon((std::wstring(FamilyWordW()) + L"_main.ico").c_str());

    CMessageNotifier::GetInstance()->Create();

    m_pMainWnd->MoveWindow(0, 0, 1000, 700);
    m_pMainWnd->CenterWindow(nullptr);
    m_pMainWnd->ShowWindow(1);
    return 1;
}

void CMainFrameEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    m_pMsgReceiver = GetUIWnd();
    CreateMenu();
    CreateChildren();

    std::string sdkError;
    m_bSdkInitialised = CMainFrameSdk::Init(&CMainFrameEventImp::DeviceDisconnectCallback, this, &sdkError);
    CMainFrameSdk::SetReconnectCallback(&CMainFrameEventImp::DeviceReconnectCallback, this);

    // Without the device SDK there is no device list: nothing may call into the missing libraries.
    if (m_bSdkInitialised)
        m_spDeviceList = CDeviceListUILogic::CreateInstance(std::weak_ptr<IDeviceListHost>(shared_from_this()));
    else
        PostMsgBox(1, QString::fromStdString(sdkError).toStdWString(), L"Attention");
    RegisterJobs();

    if (m_spSearchDev)
        m_spSearchDev->StartSearch();
}

void CMainFrameEventImp::CreateMenu()
{
    m_pMenu = CreateVXMenu(this);
    if (!m_pMenu)
        return;
    m_pMenu->SetSkin(L"menu_bg.png");
    m_pMenu->AddAction(Translate(L"Help"), ID_MENU_HELP);
    m_pMenu->AddSeparator();
    m_pMenu->AddAction(Translate(L"About"), ID_MENU_ABOUT);
    m_pMenu->AddSeparator();
    m_pMenu->AddAction(Translate(L"Setting"), ID_MENU_SETTING);
}

void CMainFrameEventImp::CreateChildren()
{
    std::shared_ptr<CMainFrameEventImp> self = shared_from_this();
    m_spToolBar = CToolBarEventImp::CreateInstance(self);
    m_spToolBarLeft = CToolBarLeftEventImp::CreateInstance(self);
    m_spAboutDlg = CAboutDlgEventImp::CreateInstance(self);
    m_spUserConfigDlg = CUserConfigSettingEventImp::CreateInstance(self);
    m_spSearchDev = CSearchDevEventImp::CreateInstance(self);
    m_spSysConfig = CSysConfigEventImp::CreateInstance(std::make_shared<CMainFrameSysConfigHost>(self));
    m_spUpgrade = CUpgradeEventImp::CreateInstance(std::make_shared<CUpgradeMainFrameHost>(self));
    m_spLoginDev = CLoginDevEventImp::CreateInstance(self);
    m_spUserSearchSettingDlg = CUserSearchSettingEventImp::CreateInstance(self);
    m_spDetailsResDlg = CDetialsResDlgEventImp::CreateInstance(self);
}

void CMainFrameEventImp::RegisterJobs()
{
    // A job whose object is missing has nothing to stop and reports at once.
    m_closeProtocol.AddJob(CCloseProtocol::JOB_SEARCH, [this] {
        if (m_spDeviceList)
            m_spDeviceList->StopSearch(0);
        else
            m_closeProtocol.OnJobStopped(CCloseProtocol::JOB_SEARCH);
    });
    m_closeProtocol.AddJob(CCloseProtocol::JOB_MODIFY_IP, [this] {
        auto logic = m_spSearchDev ? m_spSearchDev->GetModifyIPUILogic() : nullptr;
        if (logic)
            logic->Stop();
        else
            m_closeProtocol.OnJobStopped(CCloseProtocol::JOB_MODIFY_IP);
    });
    m_closeProtocol.AddJob(CCloseProtocol::JOB_UPGRADE, [this] {
        auto logic = m_spUpgrade ? m_spUpgrade->GetUpgradeUILogic() : nullptr;
        if (logic)
            logic->Stop();
        else
            m_closeProtocol.OnJobStopped(CCloseProtocol::JOB_UPGRADE);
    });
}

void CMainFrameEventImp::OnDlgSize(UINT /*nType*/, int& cx, int& cy)
{
    if (!m_spToolBar)
        return;
    CMainFrameLayout layout = CMainFrameLayout::ForClientSize(cx, cy);
    if (m_spToolBarLeft && m_spToolBarLeft->GetView())
        m_spToolBarLeft->GetView()->MoveWindow(&layout.rcLeftBar);
    if (m_spToolBar->GetView())
        m_spToolBar->GetView()->MoveWindow(&layout.rcTopBar);
    CVXView* views[] = {m_spSearchDev ? m_spSearchDev->GetView() : nullptr,
                        m_spSysConfig ? m_spSysConfig->GetView() : nullptr,
                        m_spUpgrade ? m_spUpgrade->GetView() : nullptr};
    for (CVXView* view : views) {
        if (view) {
            RECT rc = layout.rcViews;
            view->MoveWindow(&rc);
        }
    }
    m_rcViews = layout.rcViews;
}

void CMainFrameEventImp::ShowViewWindow(int nView, int bShow)
{
    CVXView* view = nullptr;
    switch (nView) {
    case MAINVIEW_SEARCH:
        view = m_spSearchDev ? m_spSearchDev->GetView() : nullptr;
        break;
    case MAINVIEW_UPGRADE:
        view = m_spUpgrade ? m_spUpgrade->GetView() : nullptr;
        break;
    case MAINVIEW_SYSCONFIG:
        if (m_spSysConfig) {
            view = m_spSysConfig->GetView();
            m_spSysConfig->SetRefreshTimer(bShow != 0);
        }
        break;
    default:
        break;
    }
    if (view)
        view->ShowWindow(bShow);
}

int CMainFrameEventImp::SwitchView(int nView)
{
    if (nView == m_nCurView)
        return 1;
    ShowViewWindow(m_nCurView, 0);
    ShowViewWindow(nView, 1);
    m_nCurView = nView;
    return 1;
}

void CMainFrameEventImp::ShowLoginDevDlg()
{
    if (m_spLoginDev && m_spLoginDev->GetDialog()) {
        m_spLoginDev->GetDialog()->CenterWindow(nullptr);
        m_spLoginDev->GetDialog()->DoModalDlg();
    }
}

void CMainFrameEventImp::ShowUserSearchSettingDlg()
{
    if (m_spUserSearchSettingDlg && m_spUserSearchSettingDlg->GetDialog()) {
        m_spUserSearchSettingDlg->GetDialog()->CenterWindow(nullptr);
        m_spUserSearchSettingDlg->GetDialog()->DoModalDlg();
    }
}

void CMainFrameEventImp::PopupMenu(int x, int y)
{
    if (m_pMenu)
        m_pMenu->Popup(x, y);
}

void CMainFrameEventImp::ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title)
{
    if (!m_spDetailsResDlg || !m_spDetailsResDlg->GetDialog())
        return;
    // The title names the operation (the type row), the text is its result.
    m_spDetailsResDlg->SetResultText(ip ? ip : "", title, text);
    m_spDetailsResDlg->GetDialog()->CenterWindow(nullptr);
    m_spDetailsResDlg->GetDialog()->DoModalDlg();
}

void CMainFrameEventImp::ShowDetailsResText(const wchar_t* text, int nConfigType, int nCode)
{
    if (!m_spDetailsResDlg || !m_spDetailsResDlg->GetDialog())
        return;
    m_spDetailsResDlg->SetConfigResult(text ? text : L"", nConfigType, nCode);
    m_spDetailsResDlg->GetDialog()->CenterWindow(nullptr);
    m_spDetailsResDlg->GetDialog()->DoModalDlg();
}

void CMainFrameEventImp::OpenManual()
{
    std::wstring appDir;
    GetVXAppDir(&appDir);
    const std::wstring name = std::wstring(ProgramNameW()) + L"_" + Translate(L"Operation Manual.pdf");
    CDesktopLauncher::OpenManual(QString::fromStdWString(appDir), QString::fromStdWString(name));
}

void CMainFrameEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == kKeyF1)
        OpenManual();
}

void CMainFrameEventImp::OnMacMenu(UINT nActionID)
{
    Menu_OnAction(static_cast<int>(nActionID));
}

void CMainFrameEventImp::Menu_OnAction(int nActionID)
{
    switch (nActionID) {
    case ID_MENU_ABOUT:
        if (m_spAboutDlg && m_spAboutDlg->GetDialog()) {
            m_spAboutDlg->GetDialog()->CenterWindow(nullptr);
            m_spAboutDlg->GetDialog()->DoModalDlg();
        }
        break;
    case ID_MENU_HELP:
        OpenManual();
        break;
    case ID_MENU_SETTING:
        if (m_spUserConfigDlg && m_spUserConfigDlg->GetDialog()) {
            m_spUserConfigDlg->GetDialog()->CenterWindow(nullptr);
            m_spUserConfigDlg->GetDialog()->DoModalDlg();
        }
        break;
    default:
        break;
    }
}

void* CMainFrameEventImp::MainWindowUI() const
{
    return m_pMainWnd ? m_pMainWnd->GetUIWnd() : nullptr;
}

void CMainFrameEventImp::OnMsgBox(void* pData, LPARAM /*nID*/)
{
    std::unique_ptr<MSGBOX_INFO> info(static_cast<MSGBOX_INFO*>(pData));
    if (!info || (info->nKind & 0xFF) == 0)
        return;
    const std::wstring text = Translate(info->strText.c_str());
    const std::wstring title = Translate(info->strTitle.c_str());
    const LONG lLogin = info->lOfflineLogin;
    if (lLogin != 0) {
        // The box closes when its device comes back (CloseOfflineMessage); it is found once
        // its modal run has begun.
        if (auto* context = static_cast<QObject*>(m_pMsgReceiver.load()))
            QTimer::singleShot(0, context, [this, lLogin] {
                if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    m_offlineBoxes[lLogin] = box;
            });
    }
    ShowMessageBox(text.c_str(), title.c_str(), MainWindowUI(), 0, nullptr);
    if (lLogin != 0)
        m_offlineBoxes.erase(lLogin);
}

void CMainFrameEventImp::CloseOfflineMessage(LONG lLoginID)
{
    auto it = m_offlineBoxes.find(lLoginID);
    if (it == m_offlineBoxes.end())
        return;
    QPointer<QDialog> box = it->second;
    m_offlineBoxes.erase(it);
    if (box)
        box->reject();
}

void CMainFrameEventImp::PostMsgBox(int nKind, const std::wstring& text, const std::wstring& title,
                                    LONG lOfflineLogin)
{
    void* receiver = m_pMsgReceiver.load();
    if (!receiver)
        return;
    auto* info = new MSGBOX_INFO;
    info->nKind = nKind;
    info->strText = text;
    info->strTitle = title;
    info->lOfflineLogin = lOfflineLogin;
    PostVXMessage(static_cast<QObject*>(receiver), MSG_MAINFRAME_MSGBOX, info);
}

void CMainFrameEventImp::BeginClose()
{
    if (m_closeProtocol.IsClosing())
        return;
    if (m_pMainWnd)
        m_pMainWnd->ShowWindow(0);
    m_closeProtocol.Begin(m_nCloseTimeoutMs);
}

void CMainFrameEventImp::OnJobStopped(int nJob)
{
    m_closeProtocol.OnJobStopped(nJob);
}

void CMainFrameEventImp::OnAllJobsStopped()
{
    if (m_pMainWnd)
        m_pMainWnd->SendDlgMessage(kMsgClose, 0, 0);
    CMessageNotifier::GetInstance()->CloseWindow();
}

int CMainFrameEventImp::Dlg_Close()
{
    if (!m_closeProtocol.IsClosing()) {
        BeginClose();
        return 1;
    }
    // A close asked for while jobs are still stopping waits for them (or the time-out).
    if (!m_closeProtocol.IsFinished())
        return 1;
    s_bLinkCallbacksOn = false;
    if (m_bSdkInitialised) {
        m_bSdkInitialised = false;
        m_pMsgReceiver = nullptr;
        if (CLoopDrain::DrainAndShutdown(CorvaneBase::ML_SDK, kSdkDrainTimeoutMs))
            CMainFrameSdk::Cleanup();
        else
            qWarning("close: device work still running, the device SDK is left as it is");
    }
    m_bClosed = true;
    // The window was hidden by the first pass, so its close does not end Qt's event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return 0;
}

std::shared_ptr<ISearchDevListView> CMainFrameEventImp::GetSearchDevListView()
{
    return m_spSearchDev;
}

std::shared_ptr<IUpgradeDevListView> CMainFrameEventImp::GetUpgradeDevListView()
{
    return m_spUpgrade;
}

std::shared_ptr<ISysConfigDevListView> CMainFrameEventImp::GetSysConfigDevListView()
{
    return m_spSysConfig;
}

std::shared_ptr<IDeviceListToolBar> CMainFrameEventImp::GetDeviceListToolBar()
{
    return m_spToolBar;
}

void CMainFrameEventImp::ShowDeviceListMessage(const std::wstring& text, const std::wstring& title)
{
    ShowMessageBox(text.c_str(), title.c_str(), MainWindowUI(), 0, nullptr);
}

void CMainFrameEventImp::PostDeviceListMessage(int kind, const std::wstring& text, const std::wstring& title)
{
    PostMsgBox(kind, text, title);
}

void CMainFrameEventImp::DeviceDisconnectCallback(LONG lLoginID, const char* pchDVRIP, LONG /*nDVRPort*/, void* dwUser)
{
    if (!s_bLinkCallbacksOn)
        return;
    // Judged on loop 1, after the results the upgrade worker posted before the drop (its login).
    if (auto* self = static_cast<CMainFrameEventImp*>(dwUser))
        CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, self->shared_from_this(), SourceLabel(), __LINE__,
                                    "&CMainFrameEventImp::OnDeviceDisconnect", "DeviceDisconnectCallback",
                                    &CMainFrameEventImp::OnDeviceDisconnect, lLoginID,
                                    std::string(pchDVRIP ? pchDVRIP : ""));
}

void CMainFrameEventImp::DeviceReconnectCallback(LONG lLoginID, const char* /*pchDVRIP*/, LONG /*nDVRPort*/, void* dwUser)
{
    if (!s_bLinkCallbacksOn)
        return;
    if (auto* self = static_cast<CMainFrameEventImp*>(dwUser))
        CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, self->shared_from_this(), SourceLabel(), __LINE__,
                                    "&CMainFrameEventImp::OnDeviceReconnect", "DeviceReconnectCallback",
                                    &CMainFrameEventImp::OnDeviceReconnect, lLoginID);
}

std::vector<UpgradeLinkTask> CMainFrameEventImp::CopyUpgradeTasks(const std::shared_ptr<CUpgradeUILogic>& logic)
{
    std::vector<UpgradeLinkTask> tasks;
    logic->VisitTasks([&tasks](int /*index*/, const CUpgradeTaskInfo& task) {
        UpgradeLinkTask state;
        state.lLoginID = task.lLoginID;
        state.bSucceeded = task.bSucceeded;
        state.nState = task.nState;
        state.bDevicePhase = task.bDevicePhase;
        state.nRow = task.nRow;
        tasks.push_back(state);
        return true;
    });
    return tasks;
}

// Whichever page is shown, the upgrade hears of the drop; the messages appear only on the
// Upgrade page.
void CMainFrameEventImp::OnDeviceDisconnect(LONG lLoginID, std::string dvrIP)
{
    const bool bMessages = m_nCurView == MAINVIEW_UPGRADE;
    std::shared_ptr<CUpgradeEventImp> upgrade = m_spUpgrade;
    std::shared_ptr<CUpgradeUILogic> logic = upgrade ? upgrade->GetUpgradeUILogic() : nullptr;
    if (!logic)
        return;
    const std::wstring address = QString::fromStdString(dvrIP).toStdWString();
    for (const UpgradeLinkAction& action : CUpgradeLinkRules::OnDisconnect(CopyUpgradeTasks(logic), lLoginID)) {
        switch (action.kind) {
        case UpgradeLinkAction::MSG_OFFLINE_CHECK_VERSION:
            if (bMessages)
                PostMsgBox(1, L"Device is offline,please check device version.", L"Attention");
            break;
        case UpgradeLinkAction::MSG_OFFLINE_ADDRESS:
            if (bMessages)
                PostMsgBox(1, std::wstring(Translate(L"Device is offline:")) + address, L"Attention",
                           static_cast<LONG>(action.nValue));
            break;
        case UpgradeLinkAction::DISCONNECT:
            CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, upgrade, SourceLabel(), __LINE__,
                                        "&CUpgradeEventImp::DisConnect", "Disconnet",
                                        &CUpgradeEventImp::DisConnect, action.nValue);
            break;
        default:
            break;
        }
    }
}

void CMainFrameEventImp::OnDeviceReconnect(LONG lLoginID)
{
    std::shared_ptr<CUpgradeEventImp> upgrade = m_spUpgrade;
    std::shared_ptr<CUpgradeUILogic> logic = upgrade ? upgrade->GetUpgradeUILogic() : nullptr;
    if (!logic)
        return;
    for (const UpgradeLinkAction& action : CUpgradeLinkRules::OnReconnect(CopyUpgradeTasks(logic), lLoginID)) {
        switch (action.kind) {
        case UpgradeLinkAction::SET_BTN_STATE:
            CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, upgrade, SourceLabel(), __LINE__,
                                        "&CUpgradeEventImp::SetBtnState", "Reconnet",
                                        &CUpgradeEventImp::SetBtnState, action.nValue, false);
            break;
        case UpgradeLinkAction::SET_START_STATE:
            CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, upgrade, SourceLabel(), __LINE__,
                                        "&CUpgradeEventImp::SetStartState", "Reconnet",
                                        &CUpgradeEventImp::SetStartState, action.nValue);
            break;
        case UpgradeLinkAction::CLOSE_OFFLINE_MESSAGE:
            CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, shared_from_this(), SourceLabel(), __LINE__,
                                        "&CMainFrameEventImp::CloseOfflineMessage", "Reconnet",
                                        &CMainFrameEventImp::CloseOfflineMessage, static_cast<LONG>(action.nValue));
            break;
        case UpgradeLinkAction::START_UPGRADE:
            // The upgrade logic belongs to loop 1; the restart is posted there.
            CorvaneBase::PostMethodTask(CorvaneBase::ML_MAIN, logic, SourceLabel(), __LINE__,
                                        "&CUpgradeUILogic::StartUpgrade", "Reconnet",
                                        &CUpgradeUILogic::StartUpgrade, static_cast<LONG>(action.nValue), 1);
            break;
        default:
            break;
        }
    }
}
