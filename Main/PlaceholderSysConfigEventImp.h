// Stand-in for the system-configuration view until it is built: an empty view that
// remembers whether its refresh timer runs. GUI thread only.
#pragma once

#include "Main/IDeviceListHost.h"
#include "Main/PlaceholderView.h"

#include <memory>

class CMainFrameEventImp;

class CSysConfigEventImp : public CPlaceholderView, public ISysConfigDevListView {
public:
    static std::shared_ptr<CSysConfigEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame);

    void SetRefreshTimer(bool bOn) { m_bRefreshTimer = bOn; }
    bool IsRefreshTimerOn() const { return m_bRefreshTimer; }

    // ISysConfigDevListView: the empty view keeps nothing.
    void ResetList() override {}
    bool PassesFilter(const std::string&, int, const std::string&) override { return true; }
    void AddDevice(const DEVICE_INFO_PTR&, bool, int) override {}
    void ExpandAll() override {}

private:
    bool m_bRefreshTimer = false;
};
