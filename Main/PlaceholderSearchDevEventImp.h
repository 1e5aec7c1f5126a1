// Stand-ins for the search view and its IP-modification logic until they are built:
// an empty view whose search goes straight to the device list, and a logic that
// reports its stop at once. GUI thread only.
#pragma once

#include "Main/IDeviceListHost.h"
#include "Main/PlaceholderView.h"

#include <memory>

class CMainFrameEventImp;

class CModifyIPUILogic : public std::enable_shared_from_this<CModifyIPUILogic> {
public:
    explicit CModifyIPUILogic(std::weak_ptr<CMainFrameEventImp> mainFrame) : m_wpMainFrame(std::move(mainFrame)) {}
    // Nothing runs: the stop result (job 3) is posted to loop 1 at once.
    void Stop();

private:
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
};

class CSearchDevEventImp : public CPlaceholderView, public ISearchDevListView {
public:
    static std::shared_ptr<CSearchDevEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame);
    explicit CSearchDevEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);

    void StartSearch();
    std::shared_ptr<CModifyIPUILogic> GetModifyIPUILogic() const { return m_spModifyIP; }

    // ISearchDevListView: the empty view keeps no rows.
    void ResetList() override {}
    bool PassesFilter(const DEVICE_NET_INFO_EX&) override { return true; }
    void AddDeviceRow(const DEVICE_NET_INFO_EX*, bool) override {}
    void MarkRowOfIP(std::string) override {}

private:
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    std::shared_ptr<CModifyIPUILogic> m_spModifyIP;
};
