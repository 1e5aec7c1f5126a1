#include "Main/CDeviceListUILogic.h"

#include "Main/CSearchDevLogic.h"
#include "Main/device/DeviceFamily.h"
#include "Main/device/RecordText.h"
#include "Main/SearchTaskPost.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/TextHelpers.h"

#include <QString>

#include <algorithm>
#include <unordered_set>

namespace {

const std::string& SourceLabel()
{
    static const std::string label = MakeSourceLabel("CDeviceListUILogic");
    return label;
}

std::string WideToUtf8(const wchar_t* text)
{
    if (!text)
        return std::string();
    return QString::fromWCharArray(text).toStdString();
}

std::wstring Utf8ToWide(const std::string& text)
{
    return QString::fromStdString(text).toStdWString();
}

bool IsFamilyDevice(const DEVICE_NET_INFO_EX& r)
{
    return IsFamilyDeviceType(FieldText(r.szDeviceType)) || IsFamilyDeviceType(FieldText(r.szDetailType));
}

// Six pairs of letters or digits separated by colons.
bool IsMacTextBounded(const std::string& mac)
{
    if (mac.size() != 17)
        return false;
    for (size_t i = 0; i < 17; ++i) {
        char c = mac[i];
        if (i % 3 == 2) {
            if (c != ':')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// The password setting holds its bytes as hexadecimal text; only the first 15 bytes fit a record.
void SetPasswordFromHex(char (&field)[16], const std::string& hex)
{
    std::memset(field, 0, sizeof field);
    size_t n = std::min<size_t>(hex.size() / 2, sizeof field - 1);
    for (size_t i = 0; i < n; ++i)
        field[i] = static_cast<char>(HexDigitValue(hex[2 * i]) * 16 + HexDigitValue(hex[2 * i + 1]));
}

}  // namespace

int NormalizeSearchType(int type)
{
    switch (type) {
    case SEARCH_TYPE_BROADCAST:
    case SEARCH_TYPE_IPLIST:
    case SEARCH_TYPE_BOTH:
        return type;
    default:
        return SEARCH_TYPE_NONE;
    }
}

bool SearchTypeHasBroadcast(int type)
{
    return type == SEARCH_TYPE_BROADCAST || type == SEARCH_TYPE_BOTH;
}

bool SearchTypeHasRange(int type)
{
    return type == SEARCH_TYPE_IPLIST || type == SEARCH_TYPE_BOTH;
}

std::shared_ptr<CDeviceListUILogic> CDeviceListUILogic::CreateInstance(std::weak_ptr<IDeviceListHost> mainFrame)
{
    std::shared_ptr<CDeviceListUILogic> p(new CDeviceListUILogic(std::move(mainFrame)));
    p->Init();
    return p;
}

CDeviceListUILogic::CDeviceListUILogic(std::weak_ptr<IDeviceListHost> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
}

CDeviceListUILogic::~CDeviceListUILogic() = default;

int CDeviceListUILogic::Init()
{
    m_spSearchLogic = std::make_shared<CSearchDevLogic>(weak_from_this());
    return 1;
}

DEVICE_INFO_PTR CDeviceListUILogic::GetDeviceAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecDevices.size())
        return DEVICE_INFO_PTR();
    return m_vecDevices[static_cast<size_t>(index)];
}

bool CDeviceListUILogic::StartSearch(int type, int count, std::string startIP)
{
    if (m_bSearching)
        return false;
    type = NormalizeSearchType(type);
    auto host = m_wpMainFrame.lock();
    if (SearchTypeHasRange(type) && count > kMaxSearchRangeCount) {
        if (host)
            host->ShowDeviceListMessage(Translate(L"IP Range is too large!"), Translate(L"Error"));
        return false;
    }

    m_nFoundCount = 0;
    if (host) {
        if (auto v = host->GetSearchDevListView())
            v->ResetList();
        if (auto v = host->GetUpgradeDevListView())
            v->ResetView();
        if (auto v = host->GetSysConfigDevListView())
            v->ResetList();
        if (auto bar = host->GetDeviceListToolBar()) {
            bar->SetFoundCount(0);
            bar->SetSearching(true);
        }
    }

    DEVICE_LIST kept;
    for (const auto& dev : m_vecDevices)
        if (dev->bManualAdd)
            kept.push_back(dev);
    ClearList();

    const int port = g_UIConfig.BroadcastPort;
    m_spSearchLogic->SetBroadcastPort(port > 0 && port <= 0xFFFF ? port : kDefaultBroadcastPort);
    // A search counts as running from here, so a second start cannot slip in before the
    // worker's pre-start step has answered.
    m_bSearching = true;
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spSearchLogic, SourceLabel(), __LINE__,
                          "&CSearchDevLogic::Task_PreStartSearch",
                          "CDeviceListUILogic::StartSearch",
                          std::bind(&CSearchDevLogic::Task_PreStartSearch, m_spSearchLogic, type, count, startIP, kept));
    return true;
}

bool CDeviceListUILogic::StartSearch_ManulAdd(int type, int count, std::string ip)
{
    if (m_nManualAdding)
        return false;
    m_nManualAdding = 1;
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spSearchLogic, SourceLabel(), __LINE__,
                          "&CSearchDevLogic::Task_StartSearch_ManulAdd",
                          "CDeviceListUILogic::StartSearch_ManulAdd",
                          std::bind(&CSearchDevLogic::Task_StartSearch_ManulAdd, m_spSearchLogic, type, count, ip));
    return true;
}

void CDeviceListUILogic::StopSearch(int refilter)
{
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spSearchLogic, SourceLabel(), __LINE__,
                          "&CSearchDevLogic::Task_StopSearch",
                          "CDeviceListUILogic::StopSearch",
                          std::bind(&CSearchDevLogic::Task_StopSearch, m_spSearchLogic, refilter, 0));
}

bool CDeviceListUILogic::FilterDevList(int view)
{
    if (m_bSearching)
        return false;
    if (m_bBroadcastOpen) {
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spSearchLogic, SourceLabel(), __LINE__,
                              "&CSearchDevLogic::Task_StopSearch",
                              "CDeviceListUILogic::FilterDevList",
                              std::bind(&CSearchDevLogic::Task_StopSearch, m_spSearchLogic, 1, view));
    } else {
        auto self = shared_from_this();
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, self, SourceLabel(), __LINE__,
                              "&CDeviceListUILogic::Task_FilterFunc",
                              "CDeviceListUILogic::FilterDevList",
                              std::bind(&CDeviceListUILogic::Task_FilterFunc, self, view));
    }
    return true;
}

void CDeviceListUILogic::SortAddDevice(DEVICE_INFO_PTR dev)
{
    if (!dev)
        return;
    DEVICE_LIST copy = m_vecDevices;
    ClearListAndViews();
    // The record carries the credentials of the login that found it.
    TerminateField(dev->szUserName);
    TerminateField(dev->szPassword);
    Task_InsertDevice(dev);
    m_bReinserting = true;
    for (const auto& d : copy)
        Task_InsertDevice(d);
    m_bReinserting = false;
}

void CDeviceListUILogic::FindDevicesByMac(const wchar_t* mac, std::vector<int>& out)
{
    out.clear();
    const std::string key = UpperAscii(WideToUtf8(mac));
    for (size_t i = 0; i < m_vecDevices.size(); ++i)
        if (UpperAscii(FieldText(m_vecDevices[i]->stSearchInfo.szMac)) == key)
            out.push_back(static_cast<int>(i));
}

void CDeviceListUILogic::RemoveDevicesByMac(const wchar_t* mac)
{
    RemoveDevicesByMac(std::vector<std::wstring>{mac ? mac : L""});
}

void CDeviceListUILogic::RemoveDevicesByMac(const std::vector<std::wstring>& macs)
{
    std::unordered_set<std::string> keys;
    for (const std::wstring& mac : macs)
        keys.insert(UpperAscii(WideToUtf8(mac.c_str())));
    auto gone = std::remove_if(m_vecDevices.begin(), m_vecDevices.end(), [&keys](const DEVICE_INFO_PTR& d) {
        return keys.count(UpperAscii(FieldText(d->stSearchInfo.szMac))) != 0;
    });
    if (gone == m_vecDevices.end())
        return;
    m_vecDevices.erase(gone, m_vecDevices.end());
    RebuildIndex();
}

void CDeviceListUILogic::RebuildDeviceList()
{
    DEVICE_LIST copy = m_vecDevices;
    ClearListAndViews();
    m_bReinserting = true;
    for (const auto& d : copy)
        Task_InsertDevice(d);
    m_bReinserting = false;
}

void CDeviceListUILogic::SetDeviceAddress(const std::string& mac, const std::string& oldIP, const std::string& ip,
                                          const std::string& mask, const std::string& gateway)
{
    auto it = m_mapMacDevices.find(LowerAscii(mac));
    if (it == m_mapMacDevices.end())
        return;
    // A copy: OnDeviceChanged changes the lookups.
    const DEVICE_LIST devices = it->second;
    for (const DEVICE_INFO_PTR& dev : devices) {
        DEVICE_NET_INFO_EX& r = dev->stSearchInfo;
        if (r.nIPVersion != 4 || FieldText(r.szIP) != oldIP)
            continue;
        SetFieldText(r.szIP, ip);
        SetFieldText(r.szSubmask, mask);
        SetFieldText(r.szGateway, gateway);
        r.byDhcpEnable = 0;
        OnDeviceChanged(dev, oldIP);
    }
}

void CDeviceListUILogic::OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string& oldIP)
{
    if (!dev)
        return;
    const std::string ip = FieldText(dev->stSearchInfo.szIP);
    if (ip != oldIP) {
        UnindexAddress(dev, oldIP);
        m_mapFirstByIP.emplace(ip, dev);
    }
    auto host = m_wpMainFrame.lock();
    if (!host || !IsFamilyDevice(dev->stSearchInfo))
        return;
    if (ip != oldIP)
        if (auto v = host->GetSearchDevListView())
            v->ShowDeviceRecord(oldIP, dev->stSearchInfo);
    if (auto v = host->GetUpgradeDevListView())
        v->UpdateDevice(oldIP, *dev);
}

void CDeviceListUILogic::UnindexAddress(const DEVICE_INFO_PTR& dev, const std::string& ip)
{
    auto it = m_mapFirstByIP.find(ip);
    if (it == m_mapFirstByIP.end() || it->second != dev)
        return;
    m_mapFirstByIP.erase(it);
    // Only a device in an address conflict shares its address with another listed one.
    if (!dev->bIPConflict)
        return;
    for (const DEVICE_INFO_PTR& other : m_vecDevices)
        if (other != dev && FieldText(other->stSearchInfo.szIP) == ip) {
            m_mapFirstByIP.emplace(ip, other);
            return;
        }
}

bool CDeviceListUILogic::TakesPlaceOfKept(const DEVICE_INFO& listed, const DEVICE_INFO& found) const
{
    return listed.bManualAdd && !found.bManualAdd && !m_bImporting && !m_bReinserting &&
           FieldText(listed.stSearchInfo.szIP) != FieldText(found.stSearchInfo.szIP);
}

void CDeviceListUILogic::ReplaceKeptRecord(const DEVICE_INFO_PTR& kept, const DEVICE_INFO& found)
{
    const std::string oldIP = FieldText(kept->stSearchInfo.szIP);
    kept->stSearchInfo = found.stSearchInfo;
    kept->bBroadcast = found.bBroadcast;
    kept->bVersionStale = false;
    kept->nBuildDate = 0;
    OnDeviceChanged(kept, oldIP);
}

bool CDeviceListUILogic::CheckIPConflict(const DEVICE_INFO& dev, std::string& mac)
{
    auto it = m_mapFirstByIP.find(FieldText(dev.stSearchInfo.szIP));
    if (it == m_mapFirstByIP.end())
        return false;
    it->second->bIPConflict = true;
    mac = FieldText(it->second->stSearchInfo.szMac);
    return true;
}

void CDeviceListUILogic::Task_InsertDevice(DEVICE_INFO_PTR dev)
{
    if (!dev)
        return;
    DEVICE_NET_INFO_EX& r = dev->stSearchInfo;
    const std::string mac = FieldText(r.szMac);
    const std::string ip = FieldText(r.szIP);
    if (mac.empty() || ip.empty() || !IsMacTextBounded(mac) || FieldText(r.szDeviceType) == "unknown" ||
        ip == "0.0.0.0")
        return;

    bool listedByMac = false;
    auto macIt = m_mapMacDevices.find(LowerAscii(mac));
    if (macIt != m_mapMacDevices.end()) {
        for (const DEVICE_INFO_PTR& listed : macIt->second) {
            if (listed->stSearchInfo.nIPVersion != r.nIPVersion)
                continue;
            // Listed once, where it answers.
            if (TakesPlaceOfKept(*listed, *dev))
                ReplaceKeptRecord(listed, *dev);
            return;
        }
        listedByMac = !macIt->second.empty();
    }

    dev->nTag = -1;
    std::string conflictMac;
    dev->bIPConflict = CheckIPConflict(*dev, conflictMac);

    auto host = m_wpMainFrame.lock();
    std::shared_ptr<ISearchDevListView> searchView = host ? host->GetSearchDevListView() : nullptr;
    if (dev->bIPConflict && searchView)
        searchView->MarkRowOfIP(ip);

    if (!dev->bManualAdd) {
        SetFieldText(dev->szUserName, WideToUtf8(g_UIConfig.User.c_str()));
        SetPasswordFromHex(dev->szPassword, WideToUtf8(g_UIConfig.Password.c_str()));
    }

    if (IsFamilyDevice(r)) {
        if (searchView && searchView->PassesFilter(r))
            searchView->AddDeviceRow(&r, dev->bIPConflict);
        if (host) {
            if (auto up = host->GetUpgradeDevListView()) {
                up->AddDevice(*dev);
                if (up->PassesFilter(r))
                    up->AddRow(r, dev->bIPConflict, 0);
            }
            if (auto sys = host->GetSysConfigDevListView())
                sys->AddDevice(dev, dev->bIPConflict, static_cast<int>(m_vecDevices.size()));
        }
        if (!listedByMac)
            ++m_nFoundCount;
        if (host)
            if (auto bar = host->GetDeviceListToolBar())
                bar->SetFoundCount(m_nFoundCount);
    } else if (dev->bManualAdd || m_bImporting) {
        return;
    }
    m_vecDevices.push_back(dev);
    IndexDevice(dev);
}

void CDeviceListUILogic::Task_PreStartSearch_Ret(int type, int count, std::string startIP, DEVICE_LIST kept)
{
    for (const auto& dev : kept)
        Task_InsertDevice(dev);
    m_bSearching = true;
    if (SearchTypeHasBroadcast(type))
        m_bBroadcastOpen = true;
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spSearchLogic, SourceLabel(), __LINE__,
                          "&CSearchDevLogic::Task_StartSearch",
                          "CDeviceListUILogic::Task_PreStartSearch_Ret",
                          std::bind(&CSearchDevLogic::Task_StartSearch, m_spSearchLogic, type, count, startIP));
}

void CDeviceListUILogic::Task_StartSearch_Ret(bool failed)
{
    auto host = m_wpMainFrame.lock();
    if (host)
        if (auto bar = host->GetDeviceListToolBar())
            bar->SetSearching(false);
    m_bSearching = false;
    if (failed && host)
        host->ShowDeviceListMessage(Translate(L"Broadcast searching failed, please modify broadcast alternate port."),
                                    Translate(L"Attention"));
}

void CDeviceListUILogic::Task_StartSearch_ManulAdd_Ret(std::string ip)
{
    m_nManualAdding = 0;
    if (m_mapFirstByIP.count(ip))
        return;
    if (auto host = m_wpMainFrame.lock())
        host->PostDeviceListMessage(1, std::wstring(Translate(L"Failed to add device:")) + Utf8ToWide(ip),
                                    L"Attention");
}

void CDeviceListUILogic::Task_StopSearch_Ret(int refilter, int view)
{
    m_bBroadcastOpen = false;
    if (refilter) {
        Task_FilterFunc(view);
    } else if (auto host = m_wpMainFrame.lock()) {
        host->OnJobStopped(0);
    }
}

void CDeviceListUILogic::Task_FilterFunc(int view)
{
    auto host = m_wpMainFrame.lock();
    if (!host)
        return;
    if (view == DEVLIST_VIEW_UPGRADE) {
        if (auto up = host->GetUpgradeDevListView())
            up->RefillList();
        return;
    }
    auto searchView = view == DEVLIST_VIEW_SEARCH ? host->GetSearchDevListView() : nullptr;
    auto sysView = view == DEVLIST_VIEW_SYSCONFIG ? host->GetSysConfigDevListView() : nullptr;
    bool anyFamily = false;
    for (size_t n = 0; n < m_vecDevices.size(); ++n) {
        const DEVICE_INFO_PTR& dev = m_vecDevices[n];
        const DEVICE_NET_INFO_EX& r = dev->stSearchInfo;
        if (!IsFamilyDevice(r))
            continue;
        anyFamily = true;
        if (searchView && searchView->PassesFilter(r))
            searchView->AddDeviceRow(&r, dev->bIPConflict);
        if (sysView && sysView->PassesFilter(FieldText(r.szDeviceType), r.nIPVersion, FieldText(r.szIP)))
            sysView->AddDevice(dev, dev->bIPConflict, static_cast<int>(n));
    }
    // Expanding once after the refill gives the same tree as expanding after every device.
    if (sysView && anyFamily)
        sysView->ExpandAll();
}

void CDeviceListUILogic::ClearList()
{
    // Thousands of records are let go over the next passes, not in the pass that starts a search.
    m_release.Release(m_vecDevices);
    m_release.Release(m_mapMacDevices);
    m_release.Release(m_mapFirstByIP);
}

void CDeviceListUILogic::ClearListAndViews()
{
    ClearList();
    m_nFoundCount = 0;
    auto host = m_wpMainFrame.lock();
    if (!host)
        return;
    if (auto v = host->GetSearchDevListView())
        v->ResetList();
    if (auto v = host->GetUpgradeDevListView())
        v->ResetView();
    if (auto v = host->GetSysConfigDevListView())
        v->ResetList();
    if (auto bar = host->GetDeviceListToolBar())
        bar->SetFoundCount(0);
}

void CDeviceListUILogic::IndexDevice(const DEVICE_INFO_PTR& dev)
{
    m_mapMacDevices[LowerAscii(FieldText(dev->stSearchInfo.szMac))].push_back(dev);
    m_mapFirstByIP.emplace(FieldText(dev->stSearchInfo.szIP), dev);
}

void CDeviceListUILogic::RebuildIndex()
{
    m_mapMacDevices.clear();
    m_mapFirstByIP.clear();
    for (const auto& dev : m_vecDevices)
        IndexDevice(dev);
}
