#include "Main/CSearchDevLogic.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/device/RecordText.h"
#include "Main/device/DeviceSdk.h"
#include "Main/SearchTaskPost.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace {

const std::string& SourceLabel()
{
    static const std::string label = MakeSourceLabel("CSearchDevLogic");
    return label;
}

// The open broadcast searches, by callback token. Thread affinity: any thread (the SDK's callback
// threads deliver, loop 3 opens and closes), under its own lock. The SDK gets the token, not the
// worker, so a callback that comes late (after a stop the SDK refused, or after the worker is
// gone) finds no owner and posts nothing.
class BroadcastSessions {
public:
    static BroadcastSessions& Instance()
    {
        static BroadcastSessions s;
        return s;
    }

    uintptr_t Open(std::weak_ptr<CDeviceListUILogic> owner)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        uintptr_t token = m_uNext++;
        m_mapOwners.emplace(token, std::move(owner));
        return token;
    }

    void Close(uintptr_t token)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapOwners.erase(token);
    }

    // Posts the device while holding the lock, so no post follows a Close that has returned.
    void Deliver(uintptr_t token, const DEVICE_INFO_PTR& dev)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_mapOwners.find(token);
        if (it == m_mapOwners.end())
            return;
        if (auto owner = it->second.lock())
            CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                                  "&CDeviceListUILogic::Task_InsertDevice",
                                  "SearchDevicesCB", std::bind(&CDeviceListUILogic::Task_InsertDevice, owner, dev));
    }

private:
    std::mutex m_mutex;
    std::unordered_map<uintptr_t, std::weak_ptr<CDeviceListUILogic>> m_mapOwners;
    uintptr_t m_uNext = 1;
};

DEVICE_INFO_PTR NewFoundDevice(const DEVICE_NET_INFO_EX* record, int broadcast)
{
    auto dev = std::make_shared<DEVICE_INFO>();
    std::memcpy(&dev->stSearchInfo, record, sizeof(DEVICE_NET_INFO_EX));
    TerminateRecordTexts(dev->stSearchInfo);
    dev->bBroadcast = broadcast;
    return dev;
}

void SearchDevicesCB(DEVICE_NET_INFO_EX* record, void* userData)
{
    if (!record || !userData)
        return;
    BroadcastSessions::Instance().Deliver(reinterpret_cast<uintptr_t>(userData), NewFoundDevice(record, 1));
}

// One chunk of an address-range search; the worker outlives it (it waits for every chunk).
struct IPLIST_SCAN_JOB {
    IPLIST_SCAN_REQ stReq;
    CSearchDevLogic* pOwner;
    std::weak_ptr<CDeviceListUILogic> wpDevList;
};

void SearchDevicesCBIPs(DEVICE_NET_INFO_EX* record, void* userData)
{
    if (!record || !userData)
        return;
    auto* job = static_cast<IPLIST_SCAN_JOB*>(userData);
    if (auto owner = job->wpDevList.lock()) {
        DEVICE_INFO_PTR dev = NewFoundDevice(record, 0);
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_InsertDevice",
                              "SearchDevicesCBIPs", std::bind(&CDeviceListUILogic::Task_InsertDevice, owner, dev));
    }
}

DWORD SearchIPsThreadProc(void* param)
{
    auto* job = static_cast<IPLIST_SCAN_JOB*>(param);
    CDeviceSdk::Net().SearchDevicesByIPs(&job->stReq, SearchDevicesCBIPs, job, nullptr, 5000);
    return 1;
}

bool ParseIPv4(const std::string& text, uint32_t& value)
{
    unsigned a, b, c, d;
    char tail;
    if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &tail) != 4)
        return false;
    if (a > 255 || b > 255 || c > 255 || d > 255)
        return false;
    value = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

std::string IPv4Text(uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return buf;
}

}  // namespace

CSearchDevLogic::CSearchDevLogic(std::weak_ptr<CDeviceListUILogic> devListLogic)
    : m_wpDevListLogic(std::move(devListLogic))
{
}

CSearchDevLogic::~CSearchDevLogic()
{
    StopBroadcast();
}

std::vector<CSearchDevLogic::Chunk> CSearchDevLogic::SplitRange(const std::string& startIP, int count)
{
    std::vector<Chunk> chunks;
    uint32_t first = 0;
    if (count <= 0 || !ParseIPv4(startIP, first))
        return chunks;
    // Addresses end at 255.255.255.255.
    const uint64_t available = 0x100000000ull - first;
    const uint64_t total = std::min<uint64_t>(static_cast<uint64_t>(count), available);
    for (uint64_t done = 0; done < total; done += kAddressesPerChunk) {
        int n = static_cast<int>(std::min<uint64_t>(kAddressesPerChunk, total - done));
        chunks.push_back({IPv4Text(static_cast<uint32_t>(first + done)), n});
    }
    return chunks;
}

void CSearchDevLogic::FillScanRequest(const Chunk& chunk, IPLIST_SCAN_REQ& req)
{
    std::memset(&req, 0, sizeof req);
    req.dwSize = sizeof(IPLIST_SCAN_REQ);
    const int count = std::min(std::max(chunk.count, 0), static_cast<int>(KW_IPLIST_MAX));
    req.nIpNum = count;
    uint32_t first = 0;
    if (!ParseIPv4(chunk.startIP, first))
        return;
    // The slot after the last searched address holds the next chunk's first address.
    const uint64_t slotCount = std::min<uint64_t>(static_cast<uint64_t>(count) + 1, 0x100000000ull - first);
    for (uint64_t k = 0; k < slotCount; ++k)
        SetFieldText(req.szIPs[k], IPv4Text(static_cast<uint32_t>(first + k)));
}

bool CSearchDevLogic::QueryDeviceVersion(const DEVICE_INFO& dev, std::string& version, int& buildDate)
{
    const DEVICE_NET_INFO_EX& r = dev.stSearchInfo;
    const std::string ip = FieldText(r.szIP);
    const std::string user = FieldText(dev.szUserName);
    const std::string password = FieldText(dev.szPassword);
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    KWDEV_LOGIN_DEVICE_INFO loginInfo;
    std::memset(&loginInfo, 0, sizeof loginInfo);
    int error = 0;
    KW_HANDLE login = sdk.Login(ip.c_str(), static_cast<WORD>(r.nPort & 0xFFFF), user.c_str(), password.c_str(),
                                &loginInfo, &error);
    if (login <= 0)
        return false;
    KWDEV_VERSION_INFO info;
    std::memset(&info, 0, sizeof info);
    int length = 0;
    const bool ok = sdk.QueryDevState(login, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(&info), sizeof info,
                                      &length, 1000) != 0;
    sdk.Logout(login);
    if (!ok)
        return false;
    version = FieldText(info.szSoftWareVersion);
    buildDate = static_cast<int>(info.dwBuildDate);
    return true;
}

void CSearchDevLogic::Task_PreStartSearch(int type, int count, std::string startIP, DEVICE_LIST kept)
{
    for (const auto& dev : kept) {
        if (!dev || !dev->bVersionStale)
            continue;
        std::string version;
        int buildDate = 0;
        if (QueryDeviceVersion(*dev, version, buildDate)) {
            SetFieldText(dev->stSearchInfo.szSoftwareVersion, version);
            dev->bVersionStale = false;
        }
    }
    if (auto owner = m_wpDevListLogic.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_PreStartSearch_Ret",
                              "CSearchDevLogic::Task_PreStartSearch",
                              std::bind(&CDeviceListUILogic::Task_PreStartSearch_Ret, owner, type, count, startIP, kept));
}

void CSearchDevLogic::Task_StartSearch(int type, int count, std::string startIP)
{
    bool failed = RunSearch(type, count, startIP, false);
    if (auto owner = m_wpDevListLogic.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_StartSearch_Ret",
                              "CSearchDevLogic::Task_StartSearch",
                              std::bind(&CDeviceListUILogic::Task_StartSearch_Ret, owner, failed));
}

void CSearchDevLogic::Task_StartSearch_ManulAdd(int type, int count, std::string ip)
{
    RunSearch(type, count, ip, true);
    if (auto owner = m_wpDevListLogic.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_StartSearch_ManulAdd_Ret",
                              "CSearchDevLogic::Task_StartSearch_ManulAdd",
                              std::bind(&CDeviceListUILogic::Task_StartSearch_ManulAdd_Ret, owner, ip));
}

void CSearchDevLogic::Task_StopSearch(int refilter, int view)
{
    StopBroadcast();
    if (auto owner = m_wpDevListLogic.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_StopSearch_Ret",
                              "CSearchDevLogic::Task_StopSearch",
                              std::bind(&CDeviceListUILogic::Task_StopSearch_Ret, owner, refilter, view));
}

bool CSearchDevLogic::RunSearch(int type, int count, const std::string& startIP, bool manualAdd)
{
    type = NormalizeSearchType(type);
    StopBroadcast();
    bool failed = false;
    if (SearchTypeHasBroadcast(type))
        failed = StartBroadcast(manualAdd);
    // A range larger than the search-method dialog allows is not searched.
    if (SearchTypeHasRange(type) && count <= kMaxSearchRangeCount)
        SearchRange(count, startIP);
    return failed;
}

bool CSearchDevLogic::StartBroadcast(bool manualAdd)
{
    m_uSession = BroadcastSessions::Instance().Open(m_wpDevListLogic);
    void* token = reinterpret_cast<void*>(m_uSession);
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    m_lSearchHandle = sdk.StartSearchDevices(SearchDevicesCB, token, nullptr);
    uint32_t error = sdk.GetLastError();
    bool failed = false;
    if (m_lSearchHandle == 0 && (manualAdd || error == kSearchErrorBroadcastPort)) {
        BROADCAST_SCAN_PARAM param;
        std::memset(&param, 0, sizeof param);
        param.dwSize = sizeof param;
        param.wAlternatePort = static_cast<WORD>(manualAdd ? kManualAddBroadcastPort : m_nBroadcastPort.load());
        sdk.SetBroadcastParam(&param);
        m_lSearchHandle = sdk.StartSearchDevices(SearchDevicesCB, token, nullptr);
        error = sdk.GetLastError();
        failed = !manualAdd && m_lSearchHandle == 0 && error == kSearchErrorBroadcastPort;
    }
    if (m_lSearchHandle == 0) {
        BroadcastSessions::Instance().Close(m_uSession);
        m_uSession = 0;
    }
    return failed;
}

void CSearchDevLogic::SearchRange(int count, const std::string& startIP)
{
    std::vector<Chunk> chunks = SplitRange(startIP, count);
    std::vector<std::unique_ptr<IPLIST_SCAN_JOB>> jobs;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < chunks.size(); ++i) {
        auto job = std::make_unique<IPLIST_SCAN_JOB>();
        FillScanRequest(chunks[i], job->stReq);
        job->pOwner = this;
        job->wpDevList = m_wpDevListLogic;
        try {
            threads.emplace_back(SearchIPsThreadProc, job.get());
        } catch (const std::system_error&) {
            // A chunk whose thread cannot be started is not searched.
            continue;
        }
        jobs.push_back(std::move(job));
    }
    for (auto& t : threads)
        t.join();
}

void CSearchDevLogic::StopBroadcast()
{
    if (m_uSession) {
        BroadcastSessions::Instance().Close(m_uSession);
        m_uSession = 0;
    }
    if (m_lSearchHandle != 0) {
        m_vecUnstopped.push_back(m_lSearchHandle);
        m_lSearchHandle = 0;
    }
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    for (auto it = m_vecUnstopped.begin(); it != m_vecUnstopped.end();) {
        // A handle the SDK no longer knows has nothing left to stop.
        if (sdk.StopSearchDevices(static_cast<KW_HANDLE>(*it)) || sdk.GetLastError() == KW_ERR_INVALID_HANDLE ||
            sdk.GetLastError() == KW_ERR_NOT_INIT)
            it = m_vecUnstopped.erase(it);
        else
            ++it;
    }
}
