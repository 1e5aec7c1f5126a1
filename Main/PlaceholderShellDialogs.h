// Stand-ins for the About, user configuration and result dialogs and the notification
// window until they are built. They have no window, so the main frame shows nothing for
// them. GUI thread only.
#pragma once

#include "ui/VXDialog.h"

#include <memory>
#include <string>

class CMainFrameEventImp;

class CAboutDlgEventImp {
public:
    static std::shared_ptr<CAboutDlgEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp>)
    {
        return std::make_shared<CAboutDlgEventImp>();
    }
    CVXDialog* GetDialog() const { return nullptr; }
};

class CUserConfigSettingEventImp {
public:
    static std::shared_ptr<CUserConfigSettingEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp>)
    {
        return std::make_shared<CUserConfigSettingEventImp>();
    }
    CVXDialog* GetDialog() const { return nullptr; }
};

class CDetialsResDlgEventImp {
public:
    static std::shared_ptr<CDetialsResDlgEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp>)
    {
        return std::make_shared<CDetialsResDlgEventImp>();
    }
    CVXDialog* GetDialog() const { return nullptr; }
    void SetResultText(const char*, std::wstring, std::wstring) {}
    void SetConfigResult(const wchar_t*, int, int) {}
};

class CMessageNotifier {
public:
    static std::shared_ptr<CMessageNotifier> GetInstance()
    {
        static std::shared_ptr<CMessageNotifier> instance = std::make_shared<CMessageNotifier>();
        return instance;
    }
    void Create() {}
    void CloseWindow() {}
};
