#include "IPConfig/tests/IPTestSupport.h"

#include "Main/device/RecordText.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

#include <QCoreApplication>
#include <QString>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fstream>
#include <sstream>

namespace {

QTemporaryDir& FleetDir()
{
    static QTemporaryDir dir;
    return dir;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Json::Value DeviceJson(const IPFleetDevice& d)
{
    Json::Value v;
    v["ipVersion"] = 4;
    v["ip"] = d.ip;
    v["mask"] = d.mask;
    v["gateway"] = d.gateway;
    v["mac"] = d.mac;
    v["port"] = d.port;
    v["dhcp"] = d.dhcp;
    v["type"] = "ZEL-IPC";
    v["model"] = "IPC2230";
    Json::Value account;
    account["user"] = d.user;
    account["password"] = d.password;
    v["accounts"].append(account);
    Json::Value faults(Json::objectValue);
    if (d.loginError)
        faults["loginError"] = d.loginError;
    for (int ordinal : d.refuse)
        faults["refuse"].append(ordinal);
    if (!faults.empty())
        v["faults"] = faults;
    if (!d.networkBlock.empty()) {
        Json::Value block;
        std::istringstream in(d.networkBlock);
        Json::CharReaderBuilder reader;
        std::string error;
        if (Json::parseFromStream(reader, in, &block, &error))
            v["blocks"]["Network"] = block;
    }
    return v;
}

// ----- recording SDK tables -----

KWNETSDK_API g_net;
KWCONFIGSDK_API g_config;

std::map<KW_HANDLE, std::string> g_loginIp;  // under Recorder().lock

KW_HANDLE RecLogin(const char* ip, WORD port, const char* user, const char* password,
                   KWDEV_LOGIN_DEVICE_INFO* info, int* error)
{
    const KW_HANDLE h = CDeviceSdk::Net().Login(ip, port, user, password, info, error);
    std::lock_guard<std::mutex> lock(Recorder().lock);
    if (h) {
        ++Recorder().logins;
        g_loginIp[h] = ip ? ip : "";
    }
    return h;
}

BOOL RecSetNewDevConfig(KW_HANDLE h, const char* command, int channel, char* buffer, DWORD size, int* error,
                        int* restart, int wait)
{
    const BOOL ok = CDeviceSdk::Net().SetNewDevConfig(h, command, channel, buffer, size, error, restart, wait);
    std::lock_guard<std::mutex> lock(Recorder().lock);
    if (command && std::string(command) == "Network")
        Recorder().events.push_back("set " + g_loginIp[h] + (ok ? " ok" : " failed"));
    return ok;
}

BOOL RecControlDevice(KW_HANDLE h, int type, void* param, int wait)
{
    {
        std::lock_guard<std::mutex> lock(Recorder().lock);
        Recorder().events.push_back("control " + g_loginIp[h] + " " + std::to_string(type));
    }
    return CDeviceSdk::Net().ControlDevice(h, type, param, wait);
}

BOOL RecLogout(KW_HANDLE h)
{
    {
        std::lock_guard<std::mutex> lock(Recorder().lock);
        ++Recorder().logouts;
    }
    return CDeviceSdk::Net().Logout(h);
}

BOOL RecModifyDevice(DEVICE_NET_INFO_EX* info, DWORD wait, int* error, char* localIp, void* reserved)
{
    {
        std::lock_guard<std::mutex> lock(Recorder().lock);
        if (info)
            Recorder().modifyRecords.push_back(*info);
    }
    return CDeviceSdk::Net().ModifyDevice(info, wait, error, localIp, reserved);
}

BOOL RecParseData(const char* command, char* in, void* out, DWORD size, void* reserved)
{
    const BOOL ok = CDeviceSdk::Config().ParseData(command, in, out, size, reserved);
    std::lock_guard<std::mutex> lock(Recorder().lock);
    if (ok && out && std::string(command) == "Network") {
        auto* record = static_cast<KW_NETWORK_CFG*>(out);
        if (Recorder().hideAddresses)
            for (KW_NETWORK_INTERFACE& entry : record->stuInterfaces)
                SetFieldText(entry.szIP, "203.0.113.9");
        if (Recorder().reportedInterfaces != SdkRecorder::kAsDecoded)
            record->nInterfaceNum = Recorder().reportedInterfaces;
    }
    return ok;
}

}  // namespace

std::vector<IPFleetDevice> FamilyDevices(int count, const std::string& firstIp, int macBase)
{
    std::vector<IPFleetDevice> devices;
    unsigned a = 0, b = 0, c = 0, d = 0;
    std::sscanf(firstIp.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    uint32_t address = (a << 24) | (b << 16) | (c << 8) | d;
    for (int i = 0; i < count; ++i, ++address) {
        IPFleetDevice dev;
        char ip[32], mac[32];
        std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                      address & 0xFF);
        const int n = macBase + i;
        std::snprintf(mac, sizeof mac, "02:40:00:00:%02x:%02x", (n >> 8) & 0xFF, n & 0xFF);
        dev.ip = ip;
        dev.mac = mac;
        devices.push_back(dev);
    }
    return devices;
}

std::string FleetPath()
{
    return FleetDir().filePath("fleet.json").toStdString();
}

bool StartFleet(const std::vector<IPFleetDevice>& devices)
{
    if (!FleetDir().isValid())
        return false;
    Json::Value root;
    root["devices"] = Json::Value(Json::arrayValue);
    for (const IPFleetDevice& d : devices)
        root["devices"].append(DeviceJson(d));
    std::ofstream out(FleetPath(), std::ios::trunc);
    std::unique_ptr<Json::StreamWriter> writer(Json::StreamWriterBuilder().newStreamWriter());
    writer->write(root, &out);
    out.close();
    setenv("KWSDK_FLEET", FleetPath().c_str(), 1);
    CDeviceSdk::Net().Cleanup();
    return CDeviceSdk::Net().Init(nullptr, nullptr) != 0;
}

bool FleetAddressOf(const std::string& mac, std::string* ip, bool* dhcp, std::string* mask)
{
    std::ifstream in(FleetPath());
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string error;
    if (!Json::parseFromStream(reader, in, &root, &error))
        return false;
    for (const Json::Value& d : root["devices"]) {
        if (Lower(d["mac"].asString()) != Lower(mac))
            continue;
        if (ip)
            *ip = d["ip"].asString();
        if (dhcp)
            *dhcp = d["dhcp"].asBool();
        if (mask)
            *mask = d["mask"].asString();
        return true;
    }
    return false;
}

namespace {

struct SearchResult {
    std::mutex lock;
    std::vector<std::string> macs;
};

void OnSearchFound(DEVICE_NET_INFO_EX* info, void* user)
{
    auto* result = static_cast<SearchResult*>(user);
    std::lock_guard<std::mutex> lock(result->lock);
    if (info)
        result->macs.push_back(Lower(FieldText(info->szMac)));
}

}  // namespace

bool SearchFinds(const std::string& ip, const std::string& mac)
{
    auto request = std::make_unique<IPLIST_SCAN_REQ>();
    std::memset(request.get(), 0, sizeof(IPLIST_SCAN_REQ));
    request->dwSize = sizeof(IPLIST_SCAN_REQ);
    request->nIpNum = 1;
    SetFieldText(request->szIPs[0], ip);
    SearchResult result;
    CDeviceSdk::Net().SearchDevicesByIPs(request.get(), &OnSearchFound, &result, nullptr, 1000);
    std::lock_guard<std::mutex> lock(result.lock);
    return std::find(result.macs.begin(), result.macs.end(), Lower(mac)) != result.macs.end();
}

std::string ProgramDir()
{
    return KW_TEST_PROGRAM_DIR;
}

DEVICE_INFO_PTR MakeListDevice(const IPFleetDevice& d, bool ipConflict)
{
    auto dev = std::make_shared<DEVICE_INFO>();
    DEVICE_NET_INFO_EX& r = dev->stSearchInfo;
    r.nIPVersion = 4;
    SetFieldText(r.szIP, d.ip);
    SetFieldText(r.szMac, d.mac);
    SetFieldText(r.szSubmask, d.mask);
    SetFieldText(r.szGateway, d.gateway);
    SetFieldText(r.szDeviceType, "ZEL-IPC");
    r.nPort = d.port;
    r.byDhcpEnable = d.dhcp ? 1 : 0;
    SetFieldText(dev->szUserName, d.user);
    SetFieldText(dev->szPassword, d.password);
    dev->bIPConflict = ipConflict;
    dev->bBroadcast = 1;
    return dev;
}

void CRecordingListCtrl::AddOneOperateBtn(int row, int col, int id, const wchar_t*, ImageButtonStyle style, int, int,
                                          int)
{
    Row& r = rows[row];
    r.buttonImage = style.strNormal;
    r.buttonPressed = style.strPressed;
    r.buttonId = id;
    {
        std::lock_guard<std::mutex> lock(Recorder().lock);
        Recorder().events.push_back("row " + std::to_string(row) + " " + QString::fromStdWString(style.strNormal).toStdString());
    }
    ++r.buttons;
    columns.push_back(col);
}

void CRecordingListCtrl::DeleteOneOperateBtn(int row, int, UINT id)
{
    auto it = rows.find(row);
    if (it != rows.end() && it->second.buttonId == static_cast<int>(id)) {
        it->second.buttonImage.clear();
        it->second.buttonId = 0;
    }
}

int CRecordingListCtrl::SetItemData(int row, ULONG data)
{
    rows[row].itemData = data;
    return 1;
}

int CFakeModifyIPView::FindRowOfDevice(const std::string& mac)
{
    auto it = rowOfMac.find(Lower(mac));
    return it == rowOfMac.end() ? -1 : it->second;
}

void CFakeModifyIPView::ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway, int sameIp,
                                              bool dhcp)
{
    requests.push_back(Request{startIp, mask, gateway, sameIp, dhcp});
}

void SdkRecorder::Reset()
{
    std::lock_guard<std::mutex> guard(lock);
    modifyRecords.clear();
    events.clear();
    logins = logouts = 0;
    reportedInterfaces = kAsDecoded;
    hideAddresses = false;
}

SdkRecorder& Recorder()
{
    static SdkRecorder recorder;
    return recorder;
}

const KWNETSDK_API* RecordingNet()
{
    g_net = CDeviceSdk::Net();
    g_net.Login = &RecLogin;
    g_net.Logout = &RecLogout;
    g_net.ModifyDevice = &RecModifyDevice;
    g_net.SetNewDevConfig = &RecSetNewDevConfig;
    g_net.ControlDevice = &RecControlDevice;
    return &g_net;
}

const KWCONFIGSDK_API* RecordingConfig()
{
    g_config = CDeviceSdk::Config();
    g_config.ParseData = &RecParseData;
    return &g_config;
}

#include "IPConfig/CModifyIPLogic.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/ModifyIPCommands.h"

BatchFixture::BatchFixture(std::vector<IPFleetDevice> fleet, std::vector<int> conflicting)
    : devices(std::move(fleet)), view(std::make_shared<CFakeModifyIPView>())
{
    Recorder().Reset();
    started = StartFleet(devices);
    for (size_t i = 0; i < devices.size(); ++i) {
        const bool conflict = std::find(conflicting.begin(), conflicting.end(), int(i)) != conflicting.end();
        list.push_back(MakeListDevice(devices[i], conflict));
        view->rowOfMac[Lower(devices[i].mac)] = static_cast<int>(i);
    }
    logic = CModifyIPUILogic::CreateInstance(view);
    logic->GetLogic()->SetSdk(RecordingNet(), RecordingConfig());
}

void BatchFixture::Start(const std::string& startIp, const std::string& mask, const std::string& gateway, int sameIp,
                         bool dhcp)
{
    std::vector<MODIFYIP_TARGET> targets;
    for (size_t i = 0; i < list.size(); ++i)
        targets.push_back(MODIFYIP_TARGET{list[i], static_cast<int>(i)});
    StartModifyIPBatch(*logic, view->GetListCtrl(), targets, startIp, mask, gateway, sameIp, dhcp);
}

bool BatchFixture::WaitDone(int timeoutMs)
{
    return WaitFor([this] { return !logic->IsModifying(); }, timeoutMs);
}

const CRecordingListCtrl::Row* BatchFixture::RowOf(int device) const
{
    auto it = view->list.rows.find(device);
    return it == view->list.rows.end() || it->second.buttonImage.empty() ? nullptr : &it->second;
}
