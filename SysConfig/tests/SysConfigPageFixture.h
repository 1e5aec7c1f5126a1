// A system-configuration page on a stand-in main frame, with recorded message boxes.
#pragma once

#include "Main/device/RecordText.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/ISysConfigHost.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FakeSysConfigHost : public ISysConfigHost {
public:
    void* GetParentWnd() override { return nullptr; }
    DEVICE_LIST* GetDeviceList() override { return &devices; }
    bool FilterDevList(int view) override
    {
        filterViews.push_back(view);
        return acceptFilter;
    }
    void ShowDetailsResText(const wchar_t* ip, int configType, int code) override
    {
        results.push_back(Result{ip ? ip : L"", configType, code});
    }
    void OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string&) override { changedDevices.push_back(dev); }

    struct Result {
        std::wstring ip;
        int type;
        int code;
    };
    DEVICE_LIST devices;
    std::vector<int> filterViews;
    bool acceptFilter = true;
    std::vector<Result> results;
    DEVICE_LIST changedDevices;
};

// The text a user reads for a language-pack key (the tests run in English, see the test main).
inline std::wstring Shown(const wchar_t* key)
{
    return Translate(key);
}

struct ShownBox {
    std::wstring text;
    std::wstring title;
    int type;
};

class SysConfigPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SetMessageBoxHandler([this](const wchar_t* text, const wchar_t* title, void*, int type, char*) {
            boxes.push_back(ShownBox{text ? text : L"", title ? title : L"", type});
            return boxAnswer;
        });
        host = std::make_shared<FakeSysConfigHost>();
        page = CSysConfigEventImp::CreateInstance(host);
        ASSERT_TRUE(page->GetView());
        RECT rc = {0, 0, 929, 616};
        page->GetView()->MoveWindow(&rc);
        page->GetView()->ShowWindow(1);
    }
    void TearDown() override
    {
        page.reset();
        SetMessageBoxHandler(m_previous);
    }

    // Adds a device to the stand-in model and the page; its index in the model's list.
    int AddDevice(const std::string& ip, const std::string& type, const std::string& detail = "M100",
                  int ipVersion = 4, const std::string& password = "admin")
    {
        auto dev = std::make_shared<DEVICE_INFO>();
        dev->stSearchInfo.nIPVersion = ipVersion;
        dev->stSearchInfo.nPort = 37777;
        SetFieldText(dev->stSearchInfo.szIP, ip);
        char mac[18];
        std::snprintf(mac, sizeof mac, "02:77:00:00:%02x:%02x", (m_nMac >> 8) & 0xFF, m_nMac & 0xFF);
        ++m_nMac;
        SetFieldText(dev->stSearchInfo.szMac, mac);
        SetFieldText(dev->stSearchInfo.szDeviceType, type);
        SetFieldText(dev->stSearchInfo.szDetailType, detail);
        SetFieldText(dev->szUserName, "admin");
        SetFieldText(dev->szPassword, password);
        const int index = static_cast<int>(host->devices.size());
        host->devices.push_back(dev);
        page->AddDevice(dev, false, index);
        return index;
    }

    std::vector<ShownBox> boxes;
    int boxAnswer = 1;
    std::shared_ptr<FakeSysConfigHost> host;
    std::shared_ptr<CSysConfigEventImp> page;

private:
    MessageBoxHandler m_previous;
    int m_nMac = 1;
};

template <class Control>
QWidget* WidgetOf(Control* control)
{
    return dynamic_cast<QWidget*>(control);
}
