#include "Upgrade/CUpgradeUILogic.h"

#include "sdk/include/KwSdkTypes.h"
#include "Upgrade/CUpgradeLogic.h"
#include "Upgrade/IUpgradeUIView.h"
#include "Upgrade/UpgradeFamilyRules.h"
#include "Upgrade/UpgradeTaskPost.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "platform/DebugOutput.h"
#include "runtime/TextHelpers.h"
#include "ui/VXListCtrl.h"
#include "ui/controls/CVXTimer.h"

#include <QThread>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

const std::string& Label()
{
    static const std::string label = upgrade::SourceLabel("UpgradeUILogic");
    return label;
}

void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugLine(const char* format, ...)
{
    char line[512];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(line, sizeof line - 1, format, ap);
    va_end(ap);
    if (n >= 0) {
        const size_t end = std::min(static_cast<size_t>(n), sizeof line - 2);
        line[end] = '\n';
        line[end + 1] = '\0';
    }
    OutputDebugStringA(line);
}

ImageButtonStyle ResultSkin(bool bSuccess)
{
    ImageButtonStyle skin;
    if (bSuccess) {
        skin.strNormal = L"ok.png";
        skin.strHover = L"ok_hover.png";
        skin.strPressed = L"ok_press.png";
        skin.strDisabled = L"ok.png";
    } else {
        skin.strNormal = L"error.png";
        skin.strHover = L"erro_hover.png";
        skin.strPressed = L"erro_press.png";
        skin.strDisabled = L"error.png";
    }
    return skin;
}

// Percent of a transfer report, truncated; -1 when the pair gives none.
int TransferPercent(int total, int sent)
{
    if (total <= 0 || sent < 0)
        return -1;
    const double percent = static_cast<double>(sent) / static_cast<double>(total) * 100.0;
    return std::min(100, static_cast<int>(percent));
}

long L(LONG value)
{
    return static_cast<long>(value);
}

// UI logics that exist: a tick that fires after its owner went (the owner may go on loop 3)
// must not touch it.
std::mutex& LiveLock()
{
    static std::mutex lock;
    return lock;
}

std::set<const CUpgradeUILogic*>& LiveLogics()
{
    static std::set<const CUpgradeUILogic*> logics;
    return logics;
}

} // namespace

std::shared_ptr<CUpgradeUILogic> CUpgradeUILogic::Create(std::weak_ptr<IUpgradeUIView> view)
{
    auto logic = std::make_shared<CUpgradeUILogic>(std::move(view));
    logic->Init();
    return logic;
}

// The last reference may go on loop 3 (a worker's result in flight): the tick is a Qt object of
// the GUI thread and is deleted there.
CUpgradeUILogic::CUpgradeUILogic(std::weak_ptr<IUpgradeUIView> view)
    : m_wpView(std::move(view)), m_spTimer(new CVXTimer, [](CVXTimer* timer) { timer->deleteLater(); })
{
    std::lock_guard<std::mutex> guard(LiveLock());
    LiveLogics().insert(this);
}

CUpgradeUILogic::~CUpgradeUILogic()
{
    {
        std::lock_guard<std::mutex> guard(LiveLock());
        LiveLogics().erase(this);
    }
    if (m_spTimer && m_spTimer->thread() == QThread::currentThread())
        m_spTimer->KillTimer();
}

int CUpgradeUILogic::Init()
{
    m_spUpgradeLogic = std::make_shared<CUpgradeLogic>(shared_from_this());
    return 1;
}

void CUpgradeUILogic::SetFilePath(std::string path)
{
    if (m_spUpgradeLogic)
        m_spUpgradeLogic->SetFilePath(std::move(path));
}

void CUpgradeUILogic::InsertTaskInfo(int nPort, const char* ip, const char* user, const char* password,
                                     const char* mac, int nRow, std::string path)
{
    auto task = std::make_shared<CUpgradeTaskInfo>();
    task->nPort = nPort;
    CopyToFixedBuffer(task->szIP, sizeof task->szIP, ip ? ip : "");
    CopyToFixedBuffer(task->szMac, sizeof task->szMac, mac ? mac : "");
    CopyToFixedBuffer(task->szUser, sizeof task->szUser, user ? user : "");
    CopyToFixedBuffer(task->szPassword, sizeof task->szPassword, password ? password : "");
    task->nRow = nRow;
    task->strPath = std::move(path);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        task->nIndex = static_cast<int>(m_vecTasks.size());
        m_vecTasks.push_back(task);
    }
    DebugLine("InsertTaskInfo %ld - %ld", L(task->lLoginID), L(task->lUpgradeID));
}

void CUpgradeUILogic::ClearVecTask()
{
    DebugLine("ClearVecTask----");
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_vecTasks.clear();
    }
    m_nCurrent = -1;
    m_nInFlight = 0;
}

void CUpgradeUILogic::ClearVecTaskWithLogout()
{
    std::vector<LONG> logins;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const TaskPtr& task : m_vecTasks) {
            if (task->lLoginID != 0) {
                logins.push_back(task->lLoginID);
                task->lLoginID = 0;
            }
        }
    }
    for (LONG login : logins)
        PostLogout(login, "CUpgradeUILogic::ClearVecTaskWithLogout");
    ClearVecTask();
}

void CUpgradeUILogic::StartTick()
{
    if (m_spTimer)
        m_spTimer->SetTimer(m_nTickMs, &CUpgradeUILogic::OnTimer, reinterpret_cast<intptr_t>(this));
}

void CUpgradeUILogic::StopTick()
{
    if (m_spTimer)
        m_spTimer->KillTimer();
}

void CUpgradeUILogic::StartUpgrade(LONG lLoginID, bool bResume)
{
    if (!bResume) {
        StartTick();
        m_bUpgrading = true;
        m_bStopping = false;
        m_nInFlight = static_cast<int>(std::count_if(m_vecTasks.begin(), m_vecTasks.end(),
                                                     [](const TaskPtr& task) { return task->bInFlight != 0; }));
        while (m_nInFlight < kUpgradeMaxInFlight) {
            const int next = NextWaiting();
            if (next < 0)
                break;
            m_nCurrent = next;
            Hand(*m_vecTasks[static_cast<size_t>(next)], "CUpgradeUILogic::StartUpgrade");
        }
        // Nothing to run: the batch ends at once.
        if (m_nInFlight == 0)
            UpgradeNext();
        return;
    }
    // A device being stopped or already ended is not started again.
    if (lLoginID == 0 || m_bStopping)
        return;
    TaskPtr resumed;
    for (const TaskPtr& task : m_vecTasks) {
        if (task->lLoginID == lLoginID && task->nState != UPGRADE_FINISHED && task->bInFlight) {
            resumed = task;
            break;
        }
    }
    if (!resumed)
        return;
    StartTick();
    m_bUpgrading = true;
    if (auto view = View()) {
        const int row = resumed->nRow;
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, view, Label(), __LINE__, "&CUpgradeEventImp::ResetUpgradeResult",
                              "CUpgradeUILogic::StartUpgrade", [raw = view.get(), row] { raw->ResetUpgradeResult(row); });
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        resumed->lLoginID = 0;
        resumed->lUpgradeID = 0;
    }
    // Both on loop 3, in this order: the old login ends before the new one starts.
    PostLogout(lLoginID, "CUpgradeUILogic::StartUpgrade");
    PostStartUpgrade(*resumed, "CUpgradeUILogic::StartUpgrade");
}

int CUpgradeUILogic::NextWaiting() const
{
    for (size_t i = static_cast<size_t>(m_nCurrent + 1); i < m_vecTasks.size(); ++i)
        if (m_vecTasks[i]->nState == UPGRADE_WAITING && !m_vecTasks[i]->bInFlight)
            return static_cast<int>(i);
    return -1;
}

void CUpgradeUILogic::Hand(CUpgradeTaskInfo& task, const char* caller)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        task.bInFlight = 1;
    }
    ++m_nInFlight;
    PostStartUpgrade(task, caller);
}

void CUpgradeUILogic::Release(CUpgradeTaskInfo& task)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!task.bInFlight)
            return;
        task.bInFlight = 0;
    }
    m_nInFlight = std::max(0, m_nInFlight - 1);
}

void CUpgradeUILogic::UpgradeNext()
{
    if (m_nInFlight >= kUpgradeMaxInFlight || m_bStopping)
        return;
    const int next = NextWaiting();
    if (next >= 0) {
        m_nCurrent = next;
        CUpgradeTaskInfo& task = *m_vecTasks[static_cast<size_t>(next)];
        SetState(task, UPGRADE_RUNNING);
        Hand(task, "CUpgradeUILogic::UpgradeNext");
        return;
    }
    const bool bAllFinished = AllFinished();
    auto view = View();
    if (view) {
        // Copies: marking a device may change the page.
        std::vector<std::pair<std::string, std::string>> upgraded;
        for (const TaskPtr& task : m_vecTasks)
            if (task->bSucceeded == 1)
                upgraded.emplace_back(task->szIP, task->szMac);
        for (const auto& device : upgraded)
            view->MarkUpgradedDevice(device.first.c_str(), device.second.c_str());
    }
    if (bAllFinished) {
        StopTick();
        if (view)
            view->ResetBatchCaption();
        m_bUpgrading = false;
        if (view)
            view->SetHeaderSortEnable(true);
    }
}

void CUpgradeUILogic::Stop()
{
    m_bStopping = true;
    StopTick();
    CorvaneBase::PostTask(m_nWorkerLoop, m_spUpgradeLogic, Label(), __LINE__, "&CUpgradeLogic::Task_Stop",
                          "CUpgradeUILogic::Stop", [worker = m_spUpgradeLogic.get()] { worker->Task_Stop(); });
}

bool CUpgradeUILogic::IsTransferring() const
{
    const bool bUntilSent = UpgradeFamilyRules().bTransferringUntilSent;
    for (const TaskPtr& task : m_vecTasks) {
        if (bUntilSent ? task->bDevicePhase == 0 : task->nTransferState == TRANSFER_SENDING)
            return true;
    }
    return false;
}

int CUpgradeUILogic::FindTask(const char* ip, const char* mac, LONG lLoginID) const
{
    for (size_t i = 0; i < m_vecTasks.size(); ++i) {
        const CUpgradeTaskInfo& task = *m_vecTasks[i];
        if (lLoginID != 0) {
            if (task.lLoginID == lLoginID && task.nState != UPGRADE_FINISHED)
                return static_cast<int>(i);
        } else if (std::strcmp(task.szMac, mac ? mac : "") == 0 && std::strcmp(task.szIP, ip ? ip : "") == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CUpgradeUILogic::FindTaskByUpgradeHandle(LONG lUpgradeID) const
{
    for (size_t i = 0; i < m_vecTasks.size(); ++i)
        if (m_vecTasks[i]->lUpgradeID == lUpgradeID && m_vecTasks[i]->nState != UPGRADE_FINISHED)
            return static_cast<int>(i);
    return -1;
}

void CUpgradeUILogic::VisitTasks(const std::function<bool(int, const CUpgradeTaskInfo&)>& visit) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (size_t i = 0; i < m_vecTasks.size(); ++i)
        if (!visit(static_cast<int>(i), *m_vecTasks[i]))
            break;
}

bool CUpgradeUILogic::GetTask(int index, CUpgradeTaskInfo* out) const
{
    TaskPtr task = TaskAt(index);
    if (!task || !out)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    *out = *task;
    return true;
}

CUpgradeUILogic::TaskPtr CUpgradeUILogic::TaskAt(int index) const
{
    if (index < 0 || index >= TaskCount())
        return nullptr;
    return m_vecTasks[index];
}

void CUpgradeUILogic::PostStartUpgrade(const CUpgradeTaskInfo& task, const char* caller)
{
    CorvaneBase::PostTask(m_nWorkerLoop, m_spUpgradeLogic, Label(), __LINE__, "&CUpgradeLogic::Task_StartUpgrade",
                          caller,
                          [worker = m_spUpgradeLogic.get(), ip = std::string(task.szIP), user = std::string(task.szUser),
                           password = std::string(task.szPassword), port = task.nPort, mac = std::string(task.szMac),
                           path = task.strPath, index = task.nIndex] {
                              worker->Task_StartUpgrade(ip, user, password, port, mac, path, index);
                          });
}

void CUpgradeUILogic::PostLogout(LONG lLoginID, const char* caller)
{
    if (lLoginID == 0)
        return;
    CorvaneBase::PostTask(m_nWorkerLoop, m_spUpgradeLogic, Label(), __LINE__, "&CUpgradeLogic::Task_Logout", caller,
                          [worker = m_spUpgradeLogic.get(), lLoginID] { worker->Task_Logout(lLoginID); });
}

void CUpgradeUILogic::PostStopUpgrade(const CUpgradeTaskInfo& task, bool bFinished, bool bLogout, const char* caller)
{
    PostStopUpgrade(task.lLoginID, task.lUpgradeID, bFinished, bLogout, caller);
}

void CUpgradeUILogic::PostStopUpgrade(LONG lLoginID, LONG lUpgradeID, bool bFinished, bool bLogout,
                                      const char* caller)
{
    CorvaneBase::PostTask(m_nWorkerLoop, m_spUpgradeLogic, Label(), __LINE__, "&CUpgradeLogic::Task_StopUpgrade",
                          caller,
                          [worker = m_spUpgradeLogic.get(), lLoginID, lUpgradeID, bFinished, bLogout] {
                              worker->Task_StopUpgrade(lLoginID, lUpgradeID, bFinished, bLogout);
                          });
}

void CUpgradeUILogic::SetState(CUpgradeTaskInfo& task, int nState)
{
    std::lock_guard<std::mutex> guard(m_lock);
    task.nState = nState;
}

void CUpgradeUILogic::PutResult(const CUpgradeTaskInfo& task, int nCode, bool bSuccess)
{
    auto view = View();
    CVXListCtrl* list = view ? view->GetListCtrl() : nullptr;
    if (!list)
        return;
    list->AddOneOperateBtn(task.nRow, kUpgradeResultColumn, kUpgradeResultButtonId, Translate(L"Result"),
                           ResultSkin(bSuccess), 16, 16, 100);
    list->SetItemData(task.nRow, static_cast<ULONG>(nCode));
}

void CUpgradeUILogic::SetStatus(const CUpgradeTaskInfo& task, const wchar_t* key)
{
    auto view = View();
    if (CVXListCtrl* list = view ? view->GetListCtrl() : nullptr)
        list->SetItemText(task.nRow, kUpgradeStatusColumn, Translate(key));
}

void CUpgradeUILogic::EndDevice(CUpgradeTaskInfo& task, int nCode)
{
    PutResult(task, nCode, false);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        task.nState = UPGRADE_FINISHED;
        task.bSucceeded = 0;
        // No longer sending: closing the program need not ask for it.
        task.nTransferState = TRANSFER_NONE;
    }
    Release(task);
    if (auto view = View())
        view->SetBtnState(task.nRow, true);
    UpgradeNext();
}

void CUpgradeUILogic::EndBatch()
{
    m_bUpgrading = false;
    if (auto view = View()) {
        view->SetBatchEnabled(true);
        view->SetHeaderSortEnable(true);
    }
}

bool CUpgradeUILogic::AllFinished() const
{
    return std::all_of(m_vecTasks.begin(), m_vecTasks.end(),
                       [](const TaskPtr& task) { return task->nState == UPGRADE_FINISHED; });
}

void CUpgradeUILogic::Task_Login_Ret(std::string /*ip*/, std::string /*mac*/, LONG lLoginID, int index, int error)
{
    TaskPtr task = TaskAt(index);
    if (!task)
        return;
    if (!task->bInFlight) {
        // The start of a device that has ended meanwhile (or of a list cleared since): the
        // login is closed with its upgrade when that result comes (Task_StartUpgrade_Ret).
        if (lLoginID > 0)
            m_mapStaleLogins[index] = lLoginID;
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        task->lLoginID = lLoginID;
        task->lUpgradeID = 0;
    }
    DebugLine("Task_Login_Ret %ld-%ld index=%d", L(lLoginID), L(task->lUpgradeID), index);
    if (lLoginID > 0) {
        SetState(*task, UPGRADE_RUNNING);
        return;
    }
    DebugLine("Task_Login_Ret login failed,m_nUpgradeState=finish.-%ld-%ld state=%d", L(task->lLoginID),
              L(task->lUpgradeID), UPGRADE_FINISHED);
    EndDevice(*task, UPGRADE_RESULT_LOGIN_FAILED + error);
}

void CUpgradeUILogic::Task_StartUpgrade_Ret(std::string /*ip*/, std::string /*mac*/, LONG lUpgradeID, int index)
{
    TaskPtr task = TaskAt(index);
    if (!task)
        return;
    DebugLine("Task_StartUpgrade_Ret m_lUpgradID = %ld, nIndex = %d", L(lUpgradeID), index);
    if (!task->bInFlight) {
        // The device ended while its start was queued: stop what the worker started. A
        // refused start was logged out by the worker.
        auto stale = m_mapStaleLogins.find(index);
        const LONG lLoginID = stale == m_mapStaleLogins.end() ? 0 : stale->second;
        if (stale != m_mapStaleLogins.end())
            m_mapStaleLogins.erase(stale);
        if (lUpgradeID > 0)
            PostStopUpgrade(lLoginID, lUpgradeID, true, lLoginID != 0, "CUpgradeUILogic::Task_StartUpgrade_Ret");
        return;
    }
    task->lUpgradeID = lUpgradeID;
    if (lUpgradeID > 0)
        return;
    DebugLine("Task_StartUpgrade_Ret startupgrade failed,m_nUpgradeState=finish.%ld-%ld", L(task->lLoginID),
              L(task->lUpgradeID));
    // The worker logged the device out.
    {
        std::lock_guard<std::mutex> guard(m_lock);
        task->lLoginID = 0;
    }
    EndDevice(*task, UPGRADE_RESULT_START_REFUSED);
}

void CUpgradeUILogic::Task_SendFile_Ret(std::string /*ip*/, std::string /*mac*/, int sent, int index)
{
    TaskPtr task = TaskAt(index);
    if (!task || !task->bInFlight)
        return;
    if (sent > 0) {
        task->nTransferState = TRANSFER_SENDING;
        SetStatus(*task, L"Upgrading");
        return;
    }
    DebugLine("Task_SendFile_Ret sendfile failed,m_nUpgradeState=finish.");
    EndDevice(*task, UPGRADE_RESULT_FILE_REFUSED);
}

void CUpgradeUILogic::Task_UpgradeCallBack_Ret(LONG lLoginID, LONG lUpgradeID, int total, int sent)
{
    if (m_bStopping)
        return;
    TaskPtr task = TaskAt(FindTask("", "", lLoginID));
    if (!task)
        return;
    if (sent == KW_UPGRADE_END_OK && total == 0) {
        DebugLine("upgrade succeed Task_StopUpgrade = %ld-%ld", L(lLoginID), L(lUpgradeID));
        {
            std::lock_guard<std::mutex> guard(m_lock);
            task->bSucceeded = 1;
            task->nState = UPGRADE_FINISHED;
            task->bDevicePhase = 1;
        }
        PostStopUpgrade(*task, true, true, "CUpgradeUILogic::Task_UpgradeCallBack_Ret");
        PutResult(*task, UPGRADE_RESULT_SUCCESS, true);
        Release(*task);
        if (auto view = View())
            view->SetBtnState(task->nRow, true);
        UpgradeNext();
        return;
    }
    if (sent == KW_UPGRADE_END_FAILED && total == 0) {
        DebugLine("upgrade failed Task_StopUpgrade = %ld-%ld", L(lLoginID), L(lUpgradeID));
        SetState(*task, UPGRADE_FINISHED);
        PostStopUpgrade(*task, true, task->bDevicePhase == 1 || m_bStopping,
                        "CUpgradeUILogic::Task_UpgradeCallBack_Ret");
        EndDevice(*task, UPGRADE_RESULT_FAILED);
        return;
    }
    auto view = View();
    if (total == KW_UPGRADE_DEVICE_PHASE) {
        const int percent = sent;
        if (percent != task->nLastPercent) {
            task->nLastPercent = percent;
            if (view)
                view->SetProgress(task->nRow, static_cast<int>(percent * 0.5 + 50.0));
        }
        return;
    }
    const int percent = TransferPercent(total, sent);
    if (percent < 0)
        return;  // a transfer report that gives no percentage
    SetState(*task, UPGRADE_RUNNING);
    if (percent != task->nLastPercent) {
        task->nLastPercent = percent;
        if (view)
            view->SetProgress(task->nRow, static_cast<int>(percent * 0.5));
    }
    if (percent == 100) {
        std::lock_guard<std::mutex> guard(m_lock);
        task->nTransferState = TRANSFER_DONE;
        task->bDevicePhase = 1;
    }
}

void CUpgradeUILogic::Task_Stop_Ret()
{
    StopUpgrade();
}

void CUpgradeUILogic::StopUpgrade()
{
    auto view = View();
    if (view)
        view->SetBatchEnabled(false);
    m_nStopNum = 0;
    for (const TaskPtr& spTask : m_vecTasks) {
        CUpgradeTaskInfo& task = *spTask;
        if (task.nState == UPGRADE_RUNNING) {
            if (task.lUpgradeID > 0) {
                ++m_nStopNum;
                DebugLine("stop Up -%d, m_lUpgradID=%ld-%ld index=%d", m_nStopNum, L(task.lLoginID),
                          L(task.lUpgradeID), task.nIndex);
                PostStopUpgrade(task, false, true, "CUpgradeUILogic::StopUpgrade");
            } else {
                if (view)
                    view->SetBtnState(task.nRow, true);
                PutResult(task, UPGRADE_RESULT_CANCELLED, false);
                SetState(task, UPGRADE_FINISHED);
                Release(task);
            }
            if (task.nTransferState == TRANSFER_SENDING && task.nLastPercent != 100) {
                SetStatus(task, L"Stop upgrading");
                PutResult(task, UPGRADE_RESULT_CANCELLED, false);
            } else if (task.nTransferState != TRANSFER_NONE) {
                SetStatus(task, L"Can't stop upgrading");
                PutResult(task, UPGRADE_RESULT_CANCELLED, false);
            }
        } else if (task.nState == UPGRADE_WAITING) {
            if (view)
                view->SetBtnState(task.nRow, true);
            PutResult(task, UPGRADE_RESULT_CANCELLED, false);
            SetStatus(task, L"Cancel Operation");
            // Cancelled for good: a later start does not take it up again.
            SetState(task, UPGRADE_FINISHED);
            Release(task);
        }
        {
            std::lock_guard<std::mutex> guard(m_lock);
            task.nTransferState = TRANSFER_NONE;
        }
    }
    if (m_nStopNum == 0)
        EndBatch();
}

void CUpgradeUILogic::Task_StopUpgrade_Ret(LONG lUpgradeID, int /*stopResult*/, bool bFinished)
{
    if (bFinished) {
        if (AllFinished())
            EndBatch();
        return;
    }
    DebugLine("Stop upgrade ui m_nStopNum=%d m_bStop=%d", m_nStopNum, m_bStopping ? 1 : 0);
    if (m_bStopping && m_nStopNum == 0) {
        EndBatch();
        return;
    }
    TaskPtr task = TaskAt(FindTaskByUpgradeHandle(lUpgradeID));
    if (!task)
        return;
    if (auto view = View())
        view->SetBtnState(task->nRow, true);
    SetState(*task, UPGRADE_FINISHED);
    Release(*task);
    task->lUpgradeID = 0;
    DebugLine("Task_StopUpgrade_Ret stopupgrade succeed,m_nUpgradeState=finish.%ld-%ld=%ld", L(task->lLoginID),
              L(task->lUpgradeID), L(lUpgradeID));
    if (m_bStopping) {
        m_nStopNum = std::max(0, m_nStopNum - 1);
        DebugLine("Stop Up ret=%d", m_nStopNum);
        if (m_nStopNum == 0)
            EndBatch();
    }
}

int CUpgradeUILogic::OnTimer(int /*nTimerId*/, intptr_t user)
{
    auto* raw = reinterpret_cast<CUpgradeUILogic*>(user);
    std::shared_ptr<CUpgradeUILogic> self;
    {
        std::lock_guard<std::mutex> guard(LiveLock());
        if (!raw || !LiveLogics().count(raw))
            return 0;
        self = raw->weak_from_this().lock();
    }
    CorvaneBase::PostTask(CorvaneBase::ML_MAIN, self, Label(), __LINE__, "&CUpgradeUILogic::SetTime",
                          "CUpgradeUILogic::OnTimer", [raw] { raw->SetTime(); });
    return 1;
}

void CUpgradeUILogic::SetTime()
{
    const int nTimeout = g_UIConfig.nUpdateTimeout_Minute;
    // By index: ending a device may start the next one.
    for (size_t i = 0; i < m_vecTasks.size(); ++i) {
        TaskPtr task = m_vecTasks[i];
        if (task->nState != UPGRADE_RUNNING)
            continue;
        ++task->nMinutes;
        if (task->nMinutes < nTimeout)
            continue;
        task->nMinutes = 0;
        DebugLine("SetTime Task_StopUpgrade = %ld", L(task->lUpgradeID));
        SetState(*task, UPGRADE_FINISHED);
        PostStopUpgrade(*task, true, task->bDevicePhase == 1 || m_bStopping, "CUpgradeUILogic::SetTime");
        SetStatus(*task, L"Upgrade timeout");
        EndDevice(*task, UPGRADE_RESULT_TIMEOUT);
    }
}

void CUpgradeUILogic::DisConnect(int index)
{
    TaskPtr task = TaskAt(index);
    // A late report of a device that has ended meanwhile changes nothing.
    if (!task || !task->bInFlight)
        return;
    DebugLine("DisConnect = %ld", L(task->lUpgradeID));
    SetState(*task, UPGRADE_FINISHED);
    PostStopUpgrade(*task, true, task->bDevicePhase == 1 || m_bStopping, "CUpgradeUILogic::DisConnect");
    SetStatus(*task, L"Device is offline");
    EndDevice(*task, UPGRADE_RESULT_OFFLINE);
}
