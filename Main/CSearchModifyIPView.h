// The search view as IP modification sees it: its list, header sorting, the row of a device
// by MAC, the main frame's job report and the batch start. Holds the view weakly.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include "IPConfig/IModifyIPView.h"

#include <memory>

class CSearchDevEventImp;

class CSearchModifyIPView : public IModifyIPView {
public:
    explicit CSearchModifyIPView(std::weak_ptr<CSearchDevEventImp> view) : m_wpView(std::move(view)) {}

    CVXListCtrl* GetListCtrl() override;
    void SetHeaderSortEnable(bool enable) override;
    int FindRowOfDevice(const std::string& mac) override;
    void OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                          const std::string& mask, const std::string& gateway) override;
    void OnJobStopped(int job) override;
    void ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway, int sameIp,
                               bool dhcp) override;
    void* GetViewWindow() override;

private:
    std::weak_ptr<CSearchDevEventImp> m_wpView;
};
