// The search worker: the only code of the search that calls the device SDK.
// Thread affinity: its tasks run on loop 3 ("ML_SDK"), one after the other; the SDK's search
// callbacks run on the SDK's threads and on the chunk threads of an address-range search and only
// post tasks to the device-list model on loop 1. The model holds the worker; the worker holds the
// model only weakly, so nothing is posted once the model is gone.
#pragma once

#include "Main/device/DeviceInfo.h"
#include "sdk/include/KwSdkTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDeviceListUILogic;

// Last error of a broadcast start that asks for the alternate port.
constexpr uint32_t kSearchErrorBroadcastPort = 0x90002002u;
// Alternate broadcast port when the setting holds none.
constexpr int kDefaultBroadcastPort = 5050;
// Alternate broadcast port of the manual-add search.
constexpr int kManualAddBroadcastPort = 5051;
// Addresses one chunk thread of an address-range search covers.
constexpr int kAddressesPerChunk = 255;

class CSearchDevLogic {
public:
    explicit CSearchDevLogic(std::weak_ptr<CDeviceListUILogic> devListLogic);
    // Stops a broadcast search that is still open.
    ~CSearchDevLogic();
    CSearchDevLogic(const CSearchDevLogic&) = delete;
    CSearchDevLogic& operator=(const CSearchDevLogic&) = delete;

    void Task_PreStartSearch(int type, int count, std::string startIP, DEVICE_LIST kept);
    void Task_StartSearch(int type, int count, std::string startIP);
    void Task_StartSearch_ManulAdd(int type, int count, std::string ip);
    void Task_StopSearch(int refilter, int view);

    // The alternate broadcast port of the next search (the setting BroadcastPort); any thread.
    void SetBroadcastPort(int port) { m_nBroadcastPort = port; }

    // Logs in to the device, reads its software version and build date, logs out again.
    // Returns false when the login or the query failed. Any thread; blocks for the SDK's waits.
    static bool QueryDeviceVersion(const DEVICE_INFO& dev, std::string& version, int& buildDate);

    // Start address of each chunk and its number of addresses, for count addresses from startIP.
    struct Chunk {
        std::string startIP;
        int count;
    };
    static std::vector<Chunk> SplitRange(const std::string& startIP, int count);
    // Fills the address-list request of one chunk: its addresses, then the address after them.
    static void FillScanRequest(const Chunk& chunk, IPLIST_SCAN_REQ& req);

private:
    // Runs the search; true when the broadcast search could not be started even on the
    // alternate port.
    bool RunSearch(int type, int count, const std::string& startIP, bool manualAdd);
    bool StartBroadcast(bool manualAdd);
    void SearchRange(int count, const std::string& startIP);
    // Stops the open broadcast search; its callbacks post nothing from here on, also when the
    // SDK refuses the stop (the handle is then kept and the stop tried again later).
    void StopBroadcast();

    long m_lSearchHandle = 0;
    std::weak_ptr<CDeviceListUILogic> m_wpDevListLogic;
    uintptr_t m_uSession = 0;              // callback token of the open broadcast search
    std::vector<long> m_vecUnstopped;      // broadcast searches whose stop failed
    std::atomic<int> m_nBroadcastPort{kDefaultBroadcastPort};
};
