#include "IPConfig/CModifyIPUILogic.h"

#include "IPConfig/CModifyIPLogic.h"
#include "IPConfig/IModifyIPView.h"
#include "IPConfig/ModifyIPChecks.h"
#include "IPConfig/ModifyIPTaskPost.h"
#include "IPConfig/ModifyIPFamilySteps.h"
#include "Main/device/RecordText.h"
#include "persist/LanguagePack.h"
#include "runtime/IPAddress.h"
#include "runtime/TextHelpers.h"
#include "ui/VXListCtrl.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kResultButtonSize = 16;
constexpr int kResultButtonLeft = 100;
// The job number of IP modification in the main frame's close.
constexpr int kModifyIPJob = 3;

const std::string& UILogicLabel()
{
    static const std::string label = ModifyIPSourceLabel("ModifyIpUILogic");
    return label;
}

ImageButtonStyle ErrorSkin()
{
    ImageButtonStyle skin;
    skin.strNormal = L"error.png";
    skin.strHover = L"erro_hover.png";
    skin.strPressed = L"erro_press.png";
    skin.strDisabled = L"error.png";
    return skin;
}

}  // namespace

std::shared_ptr<CModifyIPUILogic> CModifyIPUILogic::CreateInstance(std::weak_ptr<IModifyIPView> view)
{
    auto logic = std::make_shared<CModifyIPUILogic>(std::move(view));
    logic->Init();
    return logic;
}

CModifyIPUILogic::CModifyIPUILogic(std::weak_ptr<IModifyIPView> view) : m_wpView(std::move(view)) {}

int CModifyIPUILogic::Init()
{
    m_spLogic = std::make_shared<CModifyIPLogic>(shared_from_this());
    return 1;
}

void CModifyIPUILogic::SetModifyParam(std::string startIp, std::string mask, std::string gateway, int sameIp,
                                      bool dhcp)
{
    if (dhcp) {
        m_nDHCP = 1;
        if (m_spLogic)
            m_spLogic->SetDHCP();
        return;
    }
    m_nSameIP = sameIp;
    m_strStartIP = std::move(startIp);
    m_strMask = std::move(mask);
    m_strGateway = std::move(gateway);
    if (m_spLogic)
        m_spLogic->SetParams(m_strMask, m_strGateway);
    m_nDHCP = 0;
}

void CModifyIPUILogic::ClearDeviceList()
{
    m_vecJobs.clear();
}

void CModifyIPUILogic::AddDevice(DEVICE_NET_INFO_EX* record, int port, const char* ip, std::string user,
                                 std::string password, const char* mac, bool ipConflict, bool byBroadcast, int row)
{
    if (!record)
        return;
    auto job = std::make_shared<MODIFYIP_INFO>();
    job->nPort = port;
    job->strIP = ip ? FieldText(ip, sizeof record->szIP) : std::string();
    job->strMac = mac ? FieldText(mac, sizeof record->szMac) : std::string();
    job->strUser = std::move(user);
    job->strPassword = std::move(password);
    job->nRow = row;
    job->nIPConflict = ipConflict ? 1 : 0;
    job->nByBroadcast = byBroadcast ? 1 : 0;

    // The device list keeps the credentials for the login-free change.
    SetFieldText(record->szUserName, job->strUser);
    SetFieldText(record->szPassword, job->strPassword);

    job->stRecord = *record;
    if (!m_nDHCP) {
        const int index = static_cast<int>(m_vecJobs.size());
        if (m_nSameIP) {
            char slot[IP_SLOT_SIZE];
            AddToIPAddress(m_strStartIP.c_str(), index, slot, m_nSameIP);
            job->strNewIP = FieldText(slot);
        } else {
            job->strNewIP = ConsecutiveHostAddress(m_strStartIP, index, m_strMask, m_strGateway);
        }
        SetFieldText(job->stRecord.szIP, job->strNewIP);
    }
    m_vecJobs.push_back(job);
}

void CModifyIPUILogic::StartModifyIP()
{
    m_nRunning = 1;
    m_nStopRequested = 0;
    m_nLastPosted = -1;
    m_nBatchCounter = 0;
    m_nInFlight = 0;
    for (const auto& job : m_vecJobs)
        job->nFinished = 0;
    for (int i = 0; i < static_cast<int>(m_vecJobs.size()) && i < kMaxInFlight; ++i) {
        m_nLastPosted = i;
        PostJob(i, "CModifyIPUILogic::StartModifyIP");
    }
    if (m_vecJobs.empty())
        EndBatch();
}

void CModifyIPUILogic::Stop()
{
    m_nStopRequested = 1;
    if (m_spLogic)
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spLogic, UILogicLabel(), __LINE__, "&CModifyIPLogic::Task_Stop",
                              "CModifyIPUILogic::Stop", std::bind(&CModifyIPLogic::Task_Stop, m_spLogic));
}

void CModifyIPUILogic::PostJob(int index, const char* caller)
{
    if (!m_spLogic)
        return;
    const MODIFYIP_INFO& job = *m_vecJobs[index];
    const auto& logic = m_spLogic;
    ++m_nInFlight;
    if (job.nIPConflict) {
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, logic, UILogicLabel(), __LINE__,
                              "&CModifyIPLogic::Task_StartModifyIPEx",
                              caller,
                              std::bind(&CModifyIPLogic::Task_StartModifyIPEx, logic, job.stRecord, job.strIP,
                                        job.strMac, m_nDHCP != 0));
    } else if (m_nDHCP) {
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, logic, UILogicLabel(), __LINE__, "&CModifyIPLogic::Task_StartDHCP",
                              caller,
                              std::bind(&CModifyIPLogic::Task_StartDHCP, logic, job.stRecord, job.strIP, job.strUser,
                                        job.strPassword, job.nPort, job.strMac));
    } else {
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, logic, UILogicLabel(), __LINE__,
                              "&CModifyIPLogic::Task_StartModifyIP",
                              caller,
                              std::bind(&CModifyIPLogic::Task_StartModifyIP, logic, job.stRecord, job.strIP,
                                        job.strNewIP, job.strUser, job.strPassword, job.nPort, job.strMac));
    }
}

void CModifyIPUILogic::ConfigNext()
{
    const int next = m_nLastPosted + 1;
    if (!m_nStopRequested && next < static_cast<int>(m_vecJobs.size())) {
        m_nLastPosted = next;
        // A DHCP job keeps the device's current address in its record: there is no new one.
        if (!m_nDHCP)
            SetFieldText(m_vecJobs[next]->stRecord.szIP, m_vecJobs[next]->strNewIP);
        PostJob(next, "CModifyIPUILogic::ConfigNext");
        return;
    }
    const bool allFinished =
        std::all_of(m_vecJobs.begin(), m_vecJobs.end(), [](const MODIFYIP_INFO_PTR& j) { return j->nFinished == 1; });
    if (allFinished)
        EndBatch();
}

void CModifyIPUILogic::EndBatch()
{
    m_nRunning = 0;
    if (auto view = m_wpView.lock())
        view->SetHeaderSortEnable(true);
}

int CModifyIPUILogic::FindJob(const std::string& ip, const std::string& mac) const
{
    for (size_t i = 0; i < m_vecJobs.size(); ++i)
        if (m_vecJobs[i]->strIP == ip && EqualsIgnoringAsciiCase(m_vecJobs[i]->strMac, mac))
            return static_cast<int>(i);
    return -1;
}

int CModifyIPUILogic::CurrentRow(const MODIFYIP_INFO& job) const
{
    auto view = m_wpView.lock();
    return view ? view->FindRowOfDevice(job.strMac) : -1;
}

void CModifyIPUILogic::Task_Login_Ret(std::string ip, std::string mac, long loginHandle)
{
    const int index = FindJob(ip, mac);
    if (index < 0)
        return;
    MODIFYIP_INFO& job = *m_vecJobs[index];
    job.nLoginHandle = static_cast<int>(loginHandle);
    if (loginHandle > 0)
        return;
    job.nResult = 0;
    auto view = m_wpView.lock();
    CVXListCtrl* list = view ? view->GetListCtrl() : nullptr;
    const int row = CurrentRow(job);
    if (list && row >= 0)
        list->SetItemPicture(row, kResultColumn, L"/error.png");
}

void CModifyIPUILogic::Task_Modify_Ret(std::string ip, std::string mac, int result, unsigned long error)
{
    const int index = FindJob(ip, mac);
    if (index < 0)
        return;
    MODIFYIP_INFO& job = *m_vecJobs[index];
    job.nResult = result > 0 ? 1 : 0;
    auto view = m_wpView.lock();
    // A DHCP change leaves the new address unknown until the device is found again.
    if (view && result > 0 && !m_nDHCP)
        view->OnAddressChanged(job.strMac, job.strIP, job.strNewIP, m_strMask, m_strGateway);
    CVXListCtrl* list = view ? view->GetListCtrl() : nullptr;
    const int row = CurrentRow(job);
    if (!list || row < 0)
        return;
    const ImageButtonStyle skin = result > 0 ? ModifyIPSuccessSkin() : ErrorSkin();
    list->AddOneOperateBtn(row, kResultColumn, kResultButtonId, Translate(L"Result"), skin, kResultButtonSize,
                           kResultButtonSize, kResultButtonLeft);
    list->SetItemData(row, result > 0 ? 0 : static_cast<ULONG>(error));
}

void CModifyIPUILogic::Task_StartConfig_Ret(std::string ip, std::string mac)
{
    const int index = FindJob(ip, mac);
    if (index < 0)
        return;
    if (!m_vecJobs[index]->nFinished && m_nInFlight > 0)
        --m_nInFlight;
    m_vecJobs[index]->nFinished = 1;
    ConfigNext();
}

void CModifyIPUILogic::Task_Stop_Ret()
{
    m_nLastPosted = static_cast<int>(m_vecJobs.size()) - 1;
    EndBatch();
    if (auto view = m_wpView.lock())
        view->OnJobStopped(kModifyIPJob);
}
