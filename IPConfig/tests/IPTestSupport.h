// Helpers of the IP-modification tests: a fleet file for the SDK stand-in, waiting on the real
// loops (loop 1 runs under the test's QApplication on the test thread, loop 3 on its worker),
// a recording list control and search view, and SDK tables that record calls.
#pragma once

#include "runtime/tests/LoopTestSupport.h"

#include "IPConfig/IModifyIPView.h"
#include "Main/device/DeviceInfo.h"
#include "Main/device/DeviceSdk.h"
#include "ui/VXListCtrl.h"

#include <climits>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct IPFleetDevice {
    std::string ip;
    std::string mac;
    std::string mask = "255.255.0.0";
    std::string gateway = "10.40.0.1";
    std::string user = "admin";
    std::string password = "admin";
    int port = 37777;
    bool dhcp = false;
    int loginError = 0;                 // fault: every login fails with this code
    std::vector<int> refuse;            // fault: ordinals the device refuses
    std::string networkBlock;           // JSON of the "Network" block, empty for the default
};

// count family devices from 10.40.<first> on, MACs numbered from macBase.
std::vector<IPFleetDevice> FamilyDevices(int count, const std::string& firstIp, int macBase = 0);

// Writes the fleet file and initialises the SDK again with it.
bool StartFleet(const std::vector<IPFleetDevice>& devices);
std::string FleetPath();
// The address and DHCP flag the fleet file holds for a MAC; false when it is not there.
bool FleetAddressOf(const std::string& mac, std::string* ip, bool* dhcp = nullptr, std::string* mask = nullptr);
// True when an address-list search of ip finds the device with this MAC there.
bool SearchFinds(const std::string& ip, const std::string& mac);

std::string ProgramDir();

// A device entry of the list as the search view hands it over.
DEVICE_INFO_PTR MakeListDevice(const IPFleetDevice& d, bool ipConflict = false);

// A list control that keeps what IP modification writes into its rows.
class CRecordingListCtrl : public CVXListCtrl {
public:
    struct Row {
        std::wstring buttonImage;  // normal image of the result button, empty without one
        std::wstring buttonPressed;
        int buttonId = 0;
        ULONG itemData = 0;
        int buttons = 0;           // result buttons added
    };
    CRecordingListCtrl() : CVXListCtrl(nullptr) {}
    void AddOneOperateBtn(int row, int col, int id, const wchar_t*, ImageButtonStyle style, int, int, int) override;
    void DeleteOneOperateBtn(int row, int col, UINT id) override;
    int SetItemData(int row, ULONG data) override;
    void SetHeaderSortEnable(int enable) override { headerSort = enable; }
    std::map<int, Row> rows;
    std::vector<int> columns;
    int headerSort = 1;
};

// The search view as IP modification sees it: rows looked up in a MAC-to-row table that a
// test may change during a batch.
class CFakeModifyIPView : public IModifyIPView {
public:
    CVXListCtrl* GetListCtrl() override { return &list; }
    void SetHeaderSortEnable(bool enable) override { list.SetHeaderSortEnable(enable ? 1 : 0); }
    int FindRowOfDevice(const std::string& mac) override;
    void OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                          const std::string& mask, const std::string& gateway) override
    {
        addressChanges.push_back(mac + " " + oldIP + " -> " + ip + " " + mask + " " + gateway);
    }
    void OnJobStopped(int job) override { stoppedJobs.push_back(job); }
    void ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway, int sameIp,
                               bool dhcp) override;
    void* GetViewWindow() override { return window; }

    struct Request {
        std::string startIp, mask, gateway;
        int sameIp = 0;
        bool dhcp = false;
    };
    CRecordingListCtrl list;
    std::map<std::string, int> rowOfMac;
    std::vector<int> stoppedJobs;
    std::vector<Request> requests;
    std::vector<std::string> addressChanges;  // "<mac> <old> -> <new> <mask> <gateway>
    void* window = nullptr;
};

// SDK tables that forward to the bound SDK and keep what the tests look at.
struct SdkRecorder {
    std::mutex lock;
    std::vector<DEVICE_NET_INFO_EX> modifyRecords;  // every record given to the login-free change
    int logins = 0;
    int logouts = 0;
    static constexpr int kAsDecoded = INT_MIN;
    int reportedInterfaces = kAsDecoded;  // decoded "Network" records report this many entries ...
    bool hideAddresses = false;   // ... and no entry carries the device's address
    // In call order: "set <ip> <result>" for each "Network" write (162), "control <ip> <type>"
    // for each device control (102), by the address the handle logged in to; "row <n> <image>"
    // when a row gets its result button.
    std::vector<std::string> events;
    void Reset();
};
SdkRecorder& Recorder();
const KWNETSDK_API* RecordingNet();
const KWCONFIGSDK_API* RecordingConfig();

class CModifyIPUILogic;

// One batch over a fleet: the fleet started, a recording view with one row per device (row i
// shows device i), the UI logic on the recording SDK tables.
struct BatchFixture {
    explicit BatchFixture(std::vector<IPFleetDevice> fleet, std::vector<int> conflicting = {});
    // Starts the batch through the search view's entry point and returns at once.
    void Start(const std::string& startIp, const std::string& mask, const std::string& gateway, int sameIp,
               bool dhcp);
    // Waits until the batch has ended.
    bool WaitDone(int timeoutMs = 60000);
    const CRecordingListCtrl::Row* RowOf(int device) const;

    std::vector<IPFleetDevice> devices;
    std::vector<DEVICE_INFO_PTR> list;
    std::shared_ptr<CFakeModifyIPView> view;
    std::shared_ptr<CModifyIPUILogic> logic;
    bool started = false;
};
