// Recording stand-ins for the main frame, the three device views and the tool bar.
// GUI thread only, like the real ones.
#pragma once

#include "Main/device/IDeviceListHost.h"
#include "Main/device/RecordText.h"
#include "runtime/TextHelpers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct RecordedRow {
    std::string mac;
    std::string ip;
    bool highlight;
    int index;  // list index given with the row; -1 where the view gets none
};

class FakeSearchView : public ISearchDevListView {
public:
    void ResetList() override
    {
        ++resets;
        rows.clear();
    }
    bool PassesFilter(const DEVICE_NET_INFO_EX& record) override { return !filter || filter(record); }
    void AddDeviceRow(const DEVICE_NET_INFO_EX* record, bool highlight) override
    {
        rows.push_back({FieldText(record->szMac), FieldText(record->szIP), highlight, -1});
    }
    void MarkRowOfIP(std::string ip) override { markedIPs.push_back(ip); }
    void ShowDeviceRecord(const std::string& oldIP, const DEVICE_NET_INFO_EX& record) override
    {
        for (RecordedRow& row : rows)
            if (row.ip == oldIP && LowerAscii(row.mac) == LowerAscii(FieldText(record.szMac)))
                row.ip = FieldText(record.szIP);
    }

    std::function<bool(const DEVICE_NET_INFO_EX&)> filter;
    std::vector<RecordedRow> rows;
    std::vector<std::string> markedIPs;
    int resets = 0;
};

class FakeUpgradeView : public IUpgradeDevListView {
public:
    void ResetView() override
    {
        ++resets;
        copies.clear();
        rows.clear();
    }
    void AddDevice(const DEVICE_INFO& dev) override { copies.push_back(dev); }
    bool PassesFilter(const DEVICE_NET_INFO_EX& record) override { return !filter || filter(record); }
    void AddRow(const DEVICE_NET_INFO_EX& record, bool highlight, int) override
    {
        rows.push_back({FieldText(record.szMac), FieldText(record.szIP), highlight, -1});
    }
    void RefillList() override { ++refills; }
    void UpdateDevice(const std::string& oldIP, const DEVICE_INFO& dev) override
    {
        for (DEVICE_INFO& copy : copies)
            if (FieldText(copy.stSearchInfo.szIP) == oldIP &&
                LowerAscii(FieldText(copy.stSearchInfo.szMac)) == LowerAscii(FieldText(dev.stSearchInfo.szMac)))
                copy = dev;
    }

    std::function<bool(const DEVICE_NET_INFO_EX&)> filter;
    std::vector<DEVICE_INFO> copies;
    std::vector<RecordedRow> rows;
    int resets = 0;
    int refills = 0;
};

class FakeSysConfigView : public ISysConfigDevListView {
public:
    void ResetList() override
    {
        ++resets;
        rows.clear();
    }
    bool PassesFilter(const std::string& type, int ipVersion, const std::string& ip) override
    {
        return !filter || filter(type, ipVersion, ip);
    }
    void AddDevice(const DEVICE_INFO_PTR& dev, bool highlight, int index) override
    {
        rows.push_back({FieldText(dev->stSearchInfo.szMac), FieldText(dev->stSearchInfo.szIP), highlight, index});
    }
    void ExpandAll() override { ++expands; }

    std::function<bool(const std::string&, int, const std::string&)> filter;
    std::vector<RecordedRow> rows;
    int resets = 0;
    int expands = 0;
};

class FakeToolBar : public IDeviceListToolBar {
public:
    void SetFoundCount(int n) override { foundCounts.push_back(n); }
    void SetSearching(bool on) override { searching.push_back(on); }

    int LastFoundCount() const { return foundCounts.empty() ? -1 : foundCounts.back(); }

    std::vector<int> foundCounts;
    std::vector<bool> searching;
};

struct RecordedMessage {
    std::wstring text;
    std::wstring title;
    int kind;  // -1 for a modal box, else the kind of a posted one
};

class FakeDeviceListHost : public IDeviceListHost {
public:
    std::shared_ptr<ISearchDevListView> GetSearchDevListView() override { return searchView; }
    std::shared_ptr<IUpgradeDevListView> GetUpgradeDevListView() override { return upgradeView; }
    std::shared_ptr<ISysConfigDevListView> GetSysConfigDevListView() override { return sysView; }
    std::shared_ptr<IDeviceListToolBar> GetDeviceListToolBar() override { return toolBar; }
    void OnJobStopped(int job) override { stoppedJobs.push_back(job); }
    void ShowDeviceListMessage(const std::wstring& text, const std::wstring& title) override
    {
        messages.push_back({text, title, -1});
    }
    void PostDeviceListMessage(int kind, const std::wstring& text, const std::wstring& title) override
    {
        messages.push_back({text, title, kind});
    }

    std::shared_ptr<FakeSearchView> searchView = std::make_shared<FakeSearchView>();
    std::shared_ptr<FakeUpgradeView> upgradeView = std::make_shared<FakeUpgradeView>();
    std::shared_ptr<FakeSysConfigView> sysView = std::make_shared<FakeSysConfigView>();
    std::shared_ptr<FakeToolBar> toolBar = std::make_shared<FakeToolBar>();
    std::vector<int> stoppedJobs;
    std::vector<RecordedMessage> messages;
};
