// The device-list model: owns every found device, de-duplicates and validates them, and fills
// the search, upgrade and system-configuration views.
// Thread affinity: GUI thread (loop 1). Every operation and task runs there; work for the device
// SDK goes to the search worker on loop 3 as posted tasks, and the worker's results come back as
// posted tasks. Posted tasks hold the model by shared pointer.
#pragma once

#include "Main/device/DeviceInfo.h"
#include "Main/device/IDeviceListHost.h"
#include "runtime/CSlicedRelease.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CSearchDevLogic;

enum SearchType {
    SEARCH_TYPE_NONE = 0,  // neither search chosen: nothing is searched
    SEARCH_TYPE_BROADCAST = 1,
    SEARCH_TYPE_IPLIST = 2,
    SEARCH_TYPE_BOTH = 3,
    SEARCH_TYPE_DEFAULT = SEARCH_TYPE_BROADCAST,
};

// View numbers of FilterDevList and Task_FilterFunc.
enum DeviceListView {
    DEVLIST_VIEW_SEARCH = 0,
    DEVLIST_VIEW_SYSCONFIG = 2,
    DEVLIST_VIEW_UPGRADE = 3,
};

// The most addresses one address-range search may cover (the search-method dialog's limit).
constexpr int kMaxSearchRangeCount = 1000;

// Any type other than 1, 2 or 3 searches nothing.
int NormalizeSearchType(int type);
bool SearchTypeHasBroadcast(int type);
bool SearchTypeHasRange(int type);

class CDeviceListUILogic : public std::enable_shared_from_this<CDeviceListUILogic> {
public:
    static std::shared_ptr<CDeviceListUILogic> CreateInstance(std::weak_ptr<IDeviceListHost> mainFrame);
    ~CDeviceListUILogic();

    int Init();

    DEVICE_LIST* GetDeviceList() { return &m_vecDevices; }
    // The device at index, or an empty pointer when there is none.
    DEVICE_INFO_PTR GetDeviceAt(int index) const;
    bool IsSearching() const { return m_bSearching; }
    int IsManualAdding() const { return m_nManualAdding; }
    void SetImporting(bool importing) { m_bImporting = importing; }
    const std::shared_ptr<CSearchDevLogic>& GetSearchLogic() const { return m_spSearchLogic; }

    bool StartSearch(int type = SEARCH_TYPE_DEFAULT, int count = 0, std::string startIP = std::string());
    bool StartSearch_ManulAdd(int type, int count, std::string ip);
    void StopSearch(int refilter);
    bool FilterDevList(int view);
    void SortAddDevice(DEVICE_INFO_PTR dev);
    void RemoveDevicesByMac(const wchar_t* mac);
    // Removes every device whose MAC is listed, with one pass over the list.
    void RemoveDevicesByMac(const std::vector<std::wstring>& macs);
    void FindDevicesByMac(const wchar_t* mac, std::vector<int>& out);
    void RebuildDeviceList();
    // A static address change took effect on the device: its IPv4 records with this MAC and the
    // old address take the new address, mask and gateway, and the views show them.
    void SetDeviceAddress(const std::string& mac, const std::string& oldIP, const std::string& ip,
                          const std::string& mask, const std::string& gateway);
    // A listed device's record changed (its address, its credentials): the lookups follow, the
    // search view's rows and the upgrade view's copy of the device that was at oldIP too.
    void OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string& oldIP);

    // Tasks run on loop 1.
    void Task_InsertDevice(DEVICE_INFO_PTR dev);
    void Task_PreStartSearch_Ret(int type, int count, std::string startIP, DEVICE_LIST kept);
    void Task_StartSearch_Ret(bool failed);
    void Task_StartSearch_ManulAdd_Ret(std::string ip);
    void Task_StopSearch_Ret(int refilter, int view);
    void Task_FilterFunc(int view);

private:
    explicit CDeviceListUILogic(std::weak_ptr<IDeviceListHost> mainFrame);

    bool CheckIPConflict(const DEVICE_INFO& dev, std::string& mac);
    // Empties the list, the found count and the three views; the tool bar shows 0.
    void ClearListAndViews();
    void ClearList();
    void RebuildIndex();
    void IndexDevice(const DEVICE_INFO_PTR& dev);
    // The device is no longer the listed one at ip.
    void UnindexAddress(const DEVICE_INFO_PTR& dev, const std::string& ip);
    // A search found a device added by hand at another address: the kept record takes the found
    // one's search record and keeps its credentials and its place.
    bool TakesPlaceOfKept(const DEVICE_INFO& listed, const DEVICE_INFO& found) const;
    void ReplaceKeptRecord(const DEVICE_INFO_PTR& kept, const DEVICE_INFO& found);

    std::weak_ptr<IDeviceListHost> m_wpMainFrame;
    std::shared_ptr<CSearchDevLogic> m_spSearchLogic;
    bool m_bSearching = false;
    int m_nManualAdding = 0;
    bool m_bImporting = false;
    bool m_bBroadcastOpen = false;
    bool m_bReinserting = false;  // the list's own records go in again (rebuild, manual add)
    DEVICE_LIST m_vecDevices;
    int m_nFoundCount = 0;

    // Lookups over m_vecDevices, kept in step with it: the devices listed per lower-cased MAC
    // text (one per IP version), and the first listed device per IP text.
    std::unordered_map<std::string, DEVICE_LIST> m_mapMacDevices;
    std::unordered_map<std::string, DEVICE_INFO_PTR> m_mapFirstByIP;
    CSlicedRelease m_release; // records of an emptied list
};
