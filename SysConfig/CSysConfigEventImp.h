// The "SysConfig" page of the main window: the device tree on the left, the tab area on the
// right, the configuration UI logic and the password dialog. Turns a start button of the tab
// area into a batch over the checked devices, filters and adds devices for the device-list
// model and keeps the tab area's PC clock current with a 500 ms timer.
// Thread affinity: GUI thread only (the timer callback too).
#pragma once

#include "Main/device/IDeviceListHost.h"
#include "SysConfig/IConfigResultView.h"
#include "ui/VXView.h"

#include <memory>
#include <string>

class CConfigUILogic;
class CModifyPasswordDlg;
class CSysTabEventImp;
class CSysTreeEventImp;
class CVXTimer;
class ISysConfigHost;

class CSysConfigEventImp : public IVXViewEvent,
                           public ISysConfigDevListView,
                           public IConfigResultView,
                           public std::enable_shared_from_this<CSysConfigEventImp> {
public:
    static std::shared_ptr<CSysConfigEventImp> CreateInstance(std::shared_ptr<ISysConfigHost> host);

    explicit CSysConfigEventImp(std::shared_ptr<ISysConfigHost> host);
    ~CSysConfigEventImp() override;
    CSysConfigEventImp(const CSysConfigEventImp&) = delete;
    CSysConfigEventImp& operator=(const CSysConfigEventImp&) = delete;

    int Create();
    CVXView* GetView() const { return m_pView; }
    std::shared_ptr<CSysTreeEventImp> GetSysTree() const { return m_spSysTree; }
    std::shared_ptr<CSysTabEventImp> GetSysTab() const { return m_spSysTab; }
    std::shared_ptr<CConfigUILogic> GetConfigUILogic() const { return m_spConfigUILogic; }
    std::shared_ptr<CModifyPasswordDlg> GetPasswordDlg() const { return m_spPasswordDlg; }
    bool IsConfiguring() const;
    int GetConfigType() const { return m_nConfigType; }
    const std::string& GetFilterText() const { return m_strFilterText; }

    // From the tab area.
    void StartConfig(int type);
    void SetRefreshTimer(bool bOn);
    bool IsRefreshTimerOn() const;
    // From the tree.
    void ShowItemResult(void* treeItem, const wchar_t* itemText);
    void ApplyFilter(std::string text);

    // ISysConfigDevListView (the device-list model)
    void ResetList() override;
    bool PassesFilter(const std::string& type, int ipVersion, const std::string& ip) override;
    void AddDevice(const DEVICE_INFO_PTR& dev, bool highlight, int index) override;
    void ExpandAll() override;

    // IConfigResultView (the UI logic)
    void SetItemResult(int treeItem, int code) override;
    void OnConfigFinished() override {}
    void OnPasswordChanged(const std::string& ip, const std::string& mac, const std::string& user,
                           const char* newPassword) override;

    // IVXViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(UINT nType, int cx, int cy) override;

    // The group of the tree a device belongs to.
    static const wchar_t* GroupOfDevice(const std::string& type, const std::string& detailType);

private:
    static int OnRefreshTimer(int timerId, intptr_t user);
    void ShowMessage(const wchar_t* textKey);

    CVXView* m_pView = nullptr;
    std::shared_ptr<ISysConfigHost> m_spHost;
    std::shared_ptr<CSysTreeEventImp> m_spSysTree;
    std::shared_ptr<CSysTabEventImp> m_spSysTab;
    std::shared_ptr<CConfigUILogic> m_spConfigUILogic;
    std::shared_ptr<CModifyPasswordDlg> m_spPasswordDlg;
    std::unique_ptr<CVXTimer> m_spRefreshTimer;
    int m_nConfigType = 0;
    std::string m_strFilterText;
};
