#include "SdkFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kwtest {

Json::Value Device(const std::string& ip, const std::string& mac)
{
    Json::Value d(Json::objectValue);
    d["name"] = "dev-" + ip;
    d["ip"] = ip;
    d["mask"] = "255.255.255.0";
    d["gateway"] = "10.0.0.1";
    d["mac"] = mac;
    d["type"] = "IPC";
    d["model"] = "ZEL-IPC2230";
    d["serial"] = "SN-" + ip;
    d["version"] = "2.420.0000.0.R";
    d["buildDate"] = "2017-01-12";
    d["rebootMs"] = 2000;
    d["upgradeMs"] = 2000;
    Json::Value account(Json::objectValue);
    account["user"] = "admin";
    account["password"] = "admin";
    d["accounts"].append(account);
    return d;
}

void CEventLog::Add(std::function<void()> change)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        change();
    }
    m_changed.notify_all();
}

bool CEventLog::Wait(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, limit, condition);
}

namespace {
KWNETSDK_API g_net;
KWCONFIGSDK_API g_config;
bool g_bound = false;
}  // namespace

const KWNETSDK_API& SdkFixture::Net()
{
    return g_net;
}

const KWCONFIGSDK_API& SdkFixture::Config()
{
    return g_config;
}

std::chrono::milliseconds SdkFixture::Real(int simMs)
{
    return std::chrono::milliseconds(static_cast<int>(simMs / kSpeed));
}

void SdkFixture::SetUp()
{
    if (!g_bound) {
        std::string error;
        ASSERT_TRUE(CDeviceSdk::Bind(CDeviceSdk::ProgramDir(), &g_net, &g_config, &error)) << error;
        g_bound = true;
    }
    char pattern[] = "/tmp/kwsdk_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
}

void SdkFixture::TearDown()
{
    if (g_bound)
        g_net.Cleanup();
    unsetenv("KWSDK_FLEET");
    unsetenv("KWSDK_SPEED");
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void SdkFixture::Start(const Json::Value& devices, const Json::Value& extra)
{
    Json::Value root = extra;
    root["devices"] = devices;
    std::ofstream(FleetPath()) << root.toStyledString();
    InitStandIn();
}

void SdkFixture::Restart()
{
    g_net.Cleanup();
    InitStandIn();
}

void SdkFixture::InitStandIn()
{
    setenv("KWSDK_FLEET", FleetPath().c_str(), 1);
    setenv("KWSDK_SPEED", std::to_string(kSpeed).c_str(), 1);
    ASSERT_TRUE(g_net.Init(&SdkFixture::OnDisconnect, this));
    g_net.SetAutoReconnect(&SdkFixture::OnReconnect, this);
}

Json::Value SdkFixture::ReadFleetFile() const
{
    std::ifstream in(FleetPath());
    Json::Value root;
    in >> root;
    return root;
}

Json::Value SdkFixture::ReadFleetFileWhen(const std::function<bool(const Json::Value&)>& ready) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Json::Value root = ReadFleetFile();
    while (!ready(root) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        root = ReadFleetFile();
    }
    return root;
}

KW_HANDLE SdkFixture::Login(const std::string& ip, const std::string& user, const std::string& password, int* error)
{
    int err = -1;
    const KW_HANDLE h = g_net.Login(ip.c_str(), 37777, user.c_str(), password.c_str(), nullptr, &err);
    if (error)
        *error = err;
    return h;
}

void SdkFixture::OnDisconnect(KW_HANDLE login, const char* ip, LONG port, void* user)
{
    auto* self = static_cast<SdkFixture*>(user);
    self->m_events.Add([&] { self->m_disconnects.push_back({login, ip ? ip : "", port}); });
}

void SdkFixture::OnReconnect(KW_HANDLE login, const char* ip, LONG port, void* user)
{
    auto* self = static_cast<SdkFixture*>(user);
    self->m_events.Add([&] { self->m_reconnects.push_back({login, ip ? ip : "", port}); });
}

}  // namespace kwtest
