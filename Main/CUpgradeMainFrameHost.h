// The Upgrade page's host in the program: the main frame and its device-list model.
// Thread affinity: GUI thread only.
#pragma once

#include "Upgrade/IUpgradeHost.h"

#include <memory>

class CMainFrameEventImp;

class CUpgradeMainFrameHost : public IUpgradeHost {
public:
    explicit CUpgradeMainFrameHost(std::weak_ptr<CMainFrameEventImp> mainFrame) : m_wpMainFrame(std::move(mainFrame)) {}

    void* GetMainWindowUI() override;
    void OnJobStopped(int nJob) override;
    void ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title) override;
    bool IsSearching() override;
    bool IsManualAdding() override;
    bool FilterDevList(int nView) override;
    void MarkVersionStale(const char* ip, const char* mac) override;

private:
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
};
