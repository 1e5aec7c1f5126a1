// Stand-ins for the search-method and manual-add dialogs until they are built. They have
// no window, so the main frame shows nothing for them. GUI thread only.
#pragma once

#include "ui/VXDialog.h"

#include <memory>
#include <string>

class CMainFrameEventImp;

class CUserSearchSettingEventImp {
public:
    static std::shared_ptr<CUserSearchSettingEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp>)
    {
        return std::make_shared<CUserSearchSettingEventImp>();
    }
    CVXDialog* GetDialog() const { return nullptr; }
};

class CLoginDevEventImp {
public:
    static std::shared_ptr<CLoginDevEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp>)
    {
        return std::make_shared<CLoginDevEventImp>();
    }
    CVXDialog* GetDialog() const { return nullptr; }
    void GetUserPassword(std::string& user, std::string& password) const
    {
        user.clear();
        password.clear();
    }
};
