// Broadcast and address-list searches of the kwnetsdk stand-in.
#include "sdk/src/BroadcastSearch.h"
#include "sdk/src/NetSdk.h"
#include "sdk/src/SdkText.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <thread>

namespace kwsdk {

namespace {

constexpr int kDefaultBroadcastPort = 5000;

// The answers of one address-list search, delivered on a thread of their own until the
// caller's wait ends.
class CListDelivery {
public:
    struct Answer {
        int64_t delayMs;
        std::shared_ptr<SimDevice> dev;
    };

    CListDelivery(std::vector<Answer> answers, fKwSearchDevicesCB cb, void* user)
        : m_answers(std::move(answers)), m_cb(cb), m_user(user)
    {
    }

    // Delivers the answers and returns at the deadline, or as soon as all are delivered when
    // they are all the list can get. No callback runs after the return.
    void Run(SimClock::Clock::time_point deadline, bool endWhenDelivered)
    {
        const SimClock::Clock::time_point start = SimClock::Clock::now();
        std::thread worker([this, start] { Deliver(start); });
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait_until(lock, deadline, [&] { return endWhenDelivered && m_delivered; });
        }
        {
            std::lock_guard<std::mutex> callback(m_callbackLock);
            std::lock_guard<std::mutex> lock(m_lock);
            m_cancelled = true;
        }
        m_wake.notify_all();
        worker.join();
    }

private:
    void Deliver(SimClock::Clock::time_point start)
    {
        for (const Answer& a : m_answers) {
            {
                std::unique_lock<std::mutex> lock(m_lock);
                if (m_wake.wait_until(lock, start + SimClock::Real(a.delayMs), [this] { return m_cancelled; }))
                    return;
            }
            DEVICE_NET_INFO_EX record;
            if (!CNetSdk::Instance().SearchRecordOf(a.dev, &record))
                continue;
            std::lock_guard<std::mutex> callback(m_callbackLock);
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (m_cancelled)
                    return;
            }
            m_cb(&record, m_user);
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_delivered = true;
        }
        m_wake.notify_all();
    }

    const std::vector<Answer> m_answers;
    const fKwSearchDevicesCB m_cb;
    void* const m_user;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_cancelled = false;
    bool m_delivered = false;
    std::mutex m_callbackLock;
};

}  // namespace

KW_HANDLE CNetSdk::StartSearch(fKwSearchDevicesCB cb, void* user)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised) {
        SetLastError(KW_ERR_NOT_INIT);
        return 0;
    }
    if (!cb) {
        SetLastError(KW_ERR_BAD_PARAM);
        return 0;
    }
    const int port = m_alternatePort ? m_alternatePort : kDefaultBroadcastPort;
    if (m_fleet.busyBroadcastPorts.count(port)) {
        SetLastError(KW_ERR_BROADCAST_PORT);
        return 0;
    }
    auto search = std::make_shared<CBroadcastSearch>(cb, user);
    for (const auto& dev : m_fleet.devices)
        if (dev->Answers())
            search->Announce(dev, dev->answerDelayMs);
    const KW_HANDLE handle = NewHandleLocked();
    m_searches[handle] = search;
    search->Start();
    SetLastError(KW_NOERROR);
    return handle;
}

BOOL CNetSdk::StopSearch(KW_HANDLE handle)
{
    std::shared_ptr<CBroadcastSearch> search;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            return FALSE;
        }
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            SetLastError(KW_ERR_INVALID_HANDLE);
            return FALSE;
        }
        search = it->second;
        m_searches.erase(it);
    }
    search->Stop();
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::SetBroadcastParam(const BROADCAST_SCAN_PARAM* param)
{
    if (!param || param->dwSize != sizeof(BROADCAST_SCAN_PARAM)) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_alternatePort = param->wAlternatePort;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::SearchByIPs(IPLIST_SCAN_REQ* req, fKwSearchDevicesCB cb, void* user, DWORD waitMs)
{
    if (!req || !cb || req->dwSize != sizeof(IPLIST_SCAN_REQ) || req->nIpNum < 1 ||
        req->nIpNum > KW_IPLIST_MAX) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    const int64_t wait = static_cast<int64_t>(waitMs);
    const SimClock::Clock::time_point deadline = SimClock::Deadline(wait);
    std::vector<uint32_t> wanted;
    for (int i = 0; i < req->nIpNum; ++i) {
        uint32_t address;
        if (ParseIPv4(FieldText(req->szIPs[i], sizeof req->szIPs[i]), &address))
            wanted.push_back(address);
    }
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    std::vector<CListDelivery::Answer> answers;
    size_t answered = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            return FALSE;
        }
        std::vector<bool> hit(wanted.size(), false);
        for (const auto& dev : m_fleet.devices) {
            uint32_t address;
            if (dev->ipVersion != 4 || !dev->Answers() || dev->answerDelayMs > wait ||
                !ParseIPv4(dev->ip, &address))
                continue;
            auto it = std::lower_bound(wanted.begin(), wanted.end(), address);
            if (it == wanted.end() || *it != address)
                continue;
            answers.push_back({dev->answerDelayMs, dev});
            const size_t k = static_cast<size_t>(it - wanted.begin());
            if (!hit[k]) {
                hit[k] = true;
                ++answered;
            }
        }
    }
    std::stable_sort(answers.begin(), answers.end(),
                     [](const CListDelivery::Answer& a, const CListDelivery::Answer& b) {
                         return a.delayMs < b.delayMs;
                     });
    CListDelivery delivery(std::move(answers), cb, user);
    // Every address answered: nothing more can come, so the search may end early.
    delivery.Run(deadline, !wanted.empty() && answered == wanted.size());
    SetLastError(KW_NOERROR);
    return TRUE;
}

bool CNetSdk::SearchRecordOf(const std::shared_ptr<SimDevice>& dev, DEVICE_NET_INFO_EX* record)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised || !dev->Answers())
        return false;
    FillSearchRecordLocked(*dev, record);
    return true;
}

void CNetSdk::FillSearchRecordLocked(const SimDevice& dev, DEVICE_NET_INFO_EX* r)
{
    std::memset(r, 0, sizeof *r);
    r->nIPVersion = dev.ipVersion;
    SetFieldText(r->szIP, sizeof r->szIP, dev.ip);
    r->nPort = dev.port;
    SetFieldText(r->szSubmask, sizeof r->szSubmask, dev.mask);
    SetFieldText(r->szGateway, sizeof r->szGateway, dev.gateway);
    SetFieldText(r->szMac, sizeof r->szMac, dev.mac);
    SetFieldText(r->szDeviceType, sizeof r->szDeviceType, dev.type.empty() ? "unknown" : dev.type);
    r->byDhcpEnable = dev.dhcp ? 1 : 0;
    SetFieldText(r->szSerialNo, sizeof r->szSerialNo, dev.serial);
    SetFieldText(r->szSoftwareVersion, sizeof r->szSoftwareVersion, dev.version);
    SetFieldText(r->szDetailType, sizeof r->szDetailType, dev.model);
    SetFieldText(reinterpret_cast<char*>(r->byReserved4), sizeof r->byReserved4, dev.name);
    r->wHttpPort = static_cast<uint16_t>(dev.httpPort);
    r->wReserved6 = static_cast<uint16_t>(DeviceClassOf(dev));
    r->wReserved8 = static_cast<uint16_t>(dev.channels);
    r->wReserved9 = static_cast<uint16_t>(dev.alarmIn);
}

}  // namespace kwsdk
