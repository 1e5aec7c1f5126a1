// What the device-list model needs of the views, the tool bar and the main frame.
// Thread affinity: GUI thread (loop 1) only; the model calls these from its operations and tasks.
// The main frame implements IDeviceListHost and hands out the views; a getter returns an empty
// pointer when its object is gone, and the model then skips that step.
#pragma once

#include "Main/device/DeviceInfo.h"

#include <memory>
#include <string>

// The search view's device list.
class ISearchDevListView {
public:
    virtual ~ISearchDevListView() = default;
    // Empties the device rows and the selection.
    virtual void ResetList() = 0;
    // The view's filter test on a record.
    virtual bool PassesFilter(const DEVICE_NET_INFO_EX& record) = 0;
    // Appends a row for the record; highlight marks an IP conflict.
    virtual void AddDeviceRow(const DEVICE_NET_INFO_EX* record, bool highlight) = 0;
    // Gives the first row whose IP column equals ip the conflict colour.
    virtual void MarkRowOfIP(std::string ip) = 0;
    // The rows that showed the record's device (its MAC) at oldIP show the record now.
    virtual void ShowDeviceRecord(const std::string& oldIP, const DEVICE_NET_INFO_EX& record) = 0;
};

// The upgrade view, which keeps copies of the devices in a list of its own.
class IUpgradeDevListView {
public:
    virtual ~IUpgradeDevListView() = default;
    virtual void ResetView() = 0;
    // Keeps a copy of the whole record.
    virtual void AddDevice(const DEVICE_INFO& dev) = 0;
    virtual bool PassesFilter(const DEVICE_NET_INFO_EX& record) = 0;
    virtual void AddRow(const DEVICE_NET_INFO_EX& record, bool highlight, int flags) = 0;
    // Refills its rows from its own copies.
    virtual void RefillList() = 0;
    // The copy of the device (its MAC and IP version) that was at oldIP takes the record's
    // search record and credentials; its rows show the new address.
    virtual void UpdateDevice(const std::string& oldIP, const DEVICE_INFO& dev) = 0;
};

// The system-configuration view's device tree.
class ISysConfigDevListView {
public:
    virtual ~ISysConfigDevListView() = default;
    virtual void ResetList() = 0;
    virtual bool PassesFilter(const std::string& type, int ipVersion, const std::string& ip) = 0;
    // index is the device's index in the model's list.
    virtual void AddDevice(const DEVICE_INFO_PTR& dev, bool highlight, int index) = 0;
    virtual void ExpandAll() = 0;
};

// The tool bar's found count and searching picture.
class IDeviceListToolBar {
public:
    virtual ~IDeviceListToolBar() = default;
    virtual void SetFoundCount(int n) = 0;
    virtual void SetSearching(bool on) = 0;
};

// The main frame, as the model sees it.
class IDeviceListHost {
public:
    virtual ~IDeviceListHost() = default;
    virtual std::shared_ptr<ISearchDevListView> GetSearchDevListView() = 0;
    virtual std::shared_ptr<IUpgradeDevListView> GetUpgradeDevListView() = 0;
    virtual std::shared_ptr<ISysConfigDevListView> GetSysConfigDevListView() = 0;
    virtual std::shared_ptr<IDeviceListToolBar> GetDeviceListToolBar() = 0;
    // Job 0 (the search) has stopped.
    virtual void OnJobStopped(int job) = 0;
    // Modal message box (type 0) over the main window; text and title are already translated.
    virtual void ShowDeviceListMessage(const std::wstring& text, const std::wstring& title) = 0;
    // Posts a message-box record (message 1117) to the main window, shown later.
    virtual void PostDeviceListMessage(int kind, const std::wstring& text, const std::wstring& title) = 0;
};
