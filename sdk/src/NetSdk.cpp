#include "sdk/src/NetSdk.h"

#include "sdk/src/BroadcastSearch.h"
#include "sdk/src/SdkText.h"
#include "sdk/src/SimClock.h"
#include "sdk/src/UpgradeJob.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kwsdk {

namespace {

// Static TLS: the library is loaded at start-up, and no dynamic TLS block is needed.
__attribute__((tls_model("initial-exec"))) thread_local DWORD t_lastError = KW_NOERROR;

constexpr int kDefaultLoginPort = 37777;
constexpr int kDefaultWaitMs = 5000;
constexpr int64_t kGoAwayAfterMs = 2000;  // a reboot or restore answers first, then the device drops
// Changes reach the fleet file at most this often, and at clean-up.
constexpr std::chrono::milliseconds kWriteBackInterval{250};

struct LoginErrorRow {
    int code;
    DWORD lastError;
};
const LoginErrorRow kLoginErrors[] = {
    {KW_LOGIN_PASSWORD, KW_ERR_PASSWORD},   {KW_LOGIN_NO_USER, KW_ERR_USER_NOT_EXIST},
    {KW_LOGIN_TIMEOUT, KW_ERR_LOGIN_TIMEOUT}, {KW_LOGIN_LOGGED, KW_ERR_LOGGED},
    {KW_LOGIN_LOCKED, KW_ERR_LOCKED},       {KW_LOGIN_BLACKLISTED, KW_ERR_BLACKLISTED},
    {KW_LOGIN_BUSY, KW_ERR_BUSY},           {KW_LOGIN_MAX_CONNECTIONS, KW_ERR_MAX_CONNECTIONS},
    {KW_LOGIN_NETWORK, KW_ERR_TIMEOUT},
};

DWORD LoginLastError(int code)
{
    for (const LoginErrorRow& row : kLoginErrors)
        if (row.code == code)
            return row.lastError;
    return KW_ERR_TIMEOUT;
}

bool BoundedText(const char* text, size_t width, std::string* out)
{
    if (!text)
        return false;
    const size_t n = strnlen(text, width);
    if (n >= width)
        return false;
    out->assign(text, n);
    return true;
}

}  // namespace

void SetLastError(DWORD error)
{
    t_lastError = error;
}

DWORD LastError()
{
    return t_lastError;
}

CNetSdk& CNetSdk::Instance()
{
    static CNetSdk* sdk = new CNetSdk();  // never destroyed: threads of the program may still call it at exit
    return *sdk;
}

BOOL CNetSdk::Init(fKwDisConnect cb, void* user)
{
    Cleanup();
    SimClock::SetSpeedFromEnvironment();
    const char* path = std::getenv("KWSDK_FLEET");
    Fleet fleet;
    std::string error;
    std::string fleetPath;
    if (path && *path) {
        fleetPath = path;
        if (!LoadFleetFile(fleetPath, &fleet, &error)) {
            std::fprintf(stderr, "kwnetsdk: fleet file %s; no devices\n", error.c_str());
            fleet = Fleet();
        }
    } else if (!ParseFleet(DefaultFleetText(), &fleet, &error)) {
        std::fprintf(stderr, "kwnetsdk: built-in fleet: %s; no devices\n", error.c_str());
        fleet = Fleet();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_fleet = std::move(fleet);
        m_fleetPath = fleetPath;
        m_disconnect = cb;
        m_disconnectUser = user;
        m_alternatePort = 0;
        m_waitMs.store(kDefaultWaitMs);
        m_initialised = true;
    }
    m_scheduler.Start();
    // KWSDK_WRITE_BACK_MS sets the interval; 0 writes every change at once, on the caller's thread.
    std::chrono::milliseconds interval = kWriteBackInterval;
    if (const char* ms = std::getenv("KWSDK_WRITE_BACK_MS"); ms && *ms)
        interval = std::chrono::milliseconds(std::max(0L, std::strtol(ms, nullptr, 10)));
    m_bWriteAtOnce = interval.count() == 0;
    if (!fleetPath.empty() && !m_bWriteAtOnce)
        m_writeBack.Start([this] { WriteFleetFile(); }, interval);
    SetLastError(KW_NOERROR);
    return TRUE;
}

void CNetSdk::Cleanup()
{
    std::map<KW_HANDLE, std::shared_ptr<CBroadcastSearch>> searches;
    std::map<KW_HANDLE, std::shared_ptr<CUpgradeJob>> upgrades;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_initialised = false;
        searches.swap(m_searches);
        upgrades.swap(m_upgrades);
        m_sessions.clear();
        m_disconnect = nullptr;
        m_disconnectUser = nullptr;
        m_reconnect = nullptr;
        m_reconnectUser = nullptr;
    }
    m_scheduler.Stop();
    for (auto& s : searches)
        s.second->Stop();
    for (auto& u : upgrades)
        u.second->Stop();
    m_writeBack.Stop();
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised)
        m_fleet = Fleet();
}

void CNetSdk::SetAutoReconnect(fKwHaveReConnect cb, void* user)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_reconnect = cb;
    m_reconnectUser = user;
}

void CNetSdk::SetNetworkParam(const KWDEV_NET_PARAM* param)
{
    if (!param) {
        SetLastError(KW_ERR_BAD_PARAM);
        return;
    }
    if (param->nWaittime > 0)
        m_waitMs.store(param->nWaittime);
    SetLastError(KW_NOERROR);
}

KW_HANDLE CNetSdk::NewHandleLocked()
{
    // Positive 32-bit handles, unique among the open ones.
    for (;;) {
        m_lastHandle = m_lastHandle >= 0x7FFFFFFF ? 1 : m_lastHandle + 1;
        if (!m_sessions.count(m_lastHandle) && !m_searches.count(m_lastHandle) && !m_upgrades.count(m_lastHandle))
            return m_lastHandle;
    }
}

std::shared_ptr<SimDevice> CNetSdk::SessionDevice(KW_HANDLE login)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised) {
        SetLastError(KW_ERR_NOT_INIT);
        return nullptr;
    }
    auto it = m_sessions.find(login);
    if (it == m_sessions.end()) {
        SetLastError(KW_ERR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second.device;
}

bool CNetSdk::AwaitAnswer(const std::shared_ptr<SimDevice>& dev, int waitMs)
{
    if (waitMs < 0)
        waitMs = 0;
    int delay = 0;
    bool answers = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (dev) {
            answers = dev->Answers();
            delay = dev->answerDelayMs;
        }
    }
    if (!answers || delay > waitMs) {
        SimClock::Sleep(waitMs);
        SetLastError(KW_ERR_TIMEOUT);
        return false;
    }
    SimClock::Sleep(delay);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        answers = m_initialised && dev->Answers();
    }
    if (!answers) {
        SimClock::Sleep(waitMs - delay);
        SetLastError(KW_ERR_TIMEOUT);
        return false;
    }
    return true;
}

bool CNetSdk::Refuses(const std::shared_ptr<SimDevice>& dev, int ordinal)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!dev->refuse.count(ordinal))
        return false;
    SetLastError(KW_ERR_NOT_AUTHORIZED);
    return true;
}

std::shared_ptr<SimDevice> CNetSdk::Reach(KW_HANDLE login, int ordinal, int waitMs)
{
    std::shared_ptr<SimDevice> dev = SessionDevice(login);
    if (!dev || !AwaitAnswer(dev, waitMs) || Refuses(dev, ordinal))
        return nullptr;
    return dev;
}

bool CNetSdk::Answers(const std::shared_ptr<SimDevice>& dev)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_initialised && dev->Answers();
}

void CNetSdk::SaveLocked()
{
    if (m_fleetPath.empty())
        return;
    if (m_bWriteAtOnce)
        WriteFleetFileLocked();
    else
        m_writeBack.Changed();
}

void CNetSdk::WriteFleetFile()
{
    std::lock_guard<std::mutex> lock(m_lock);
    WriteFleetFileLocked();
}

void CNetSdk::WriteFleetFileLocked()
{
    if (m_fleetPath.empty())
        return;
    std::string error;
    if (!SaveFleetFile(m_fleetPath, m_fleet, &error))
        std::fprintf(stderr, "kwnetsdk: fleet file %s\n", error.c_str());
}

KW_HANDLE CNetSdk::Login(const char* ip, WORD port, const char* user, const char* password,
                         KWDEV_LOGIN_DEVICE_INFO* info, int* error)
{
    int dummy = 0;
    int& err = error ? *error : dummy;
    err = KW_LOGIN_OK;
    std::string ipText, userText, passwordText;
    if (!BoundedText(ip, 64, &ipText) || !BoundedText(user, 64, &userText) ||
        !BoundedText(password, 64, &passwordText)) {
        SetLastError(KW_ERR_BAD_PARAM);
        err = KW_LOGIN_NETWORK;
        return 0;
    }
    const int wantedPort = port == 0 ? kDefaultLoginPort : port;
    std::shared_ptr<SimDevice> dev;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            err = KW_LOGIN_NETWORK;
            return 0;
        }
        // With an address conflict the first device that answers takes the login.
        for (const auto& d : m_fleet.devices)
            if (d->ip == ipText && d->port == wantedPort && d->Answers()) {
                dev = d;
                break;
            }
    }
    if (!AwaitAnswer(dev, WaitMs())) {
        err = KW_LOGIN_NETWORK;
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised) {
        SetLastError(KW_ERR_NOT_INIT);
        err = KW_LOGIN_NETWORK;
        return 0;
    }
    int code = dev->loginError;
    if (code == KW_LOGIN_OK) {
        code = KW_LOGIN_NO_USER;
        for (const SimAccount& a : dev->accounts)
            if (a.user == userText) {
                code = CheckPassword(passwordText, a.passwordHash) ? KW_LOGIN_OK : KW_LOGIN_PASSWORD;
                break;
            }
    }
    if (code != KW_LOGIN_OK) {
        err = code;
        SetLastError(LoginLastError(code));
        return 0;
    }
    const KW_HANDLE handle = NewHandleLocked();
    m_sessions[handle] = Session{dev, dev->ip, dev->port};
    if (info) {
        std::memset(info, 0, sizeof *info);
        SetFieldText(info->szSerialNumber, sizeof info->szSerialNumber, dev->serial);
        info->nChannelCount = dev->channels;
        info->nAlarmInCount = dev->alarmIn;
    }
    SetLastError(KW_NOERROR);
    return handle;
}

BOOL CNetSdk::Logout(KW_HANDLE login)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised) {
        SetLastError(KW_ERR_NOT_INIT);
        return FALSE;
    }
    if (!m_sessions.erase(login)) {
        SetLastError(KW_ERR_INVALID_HANDLE);
        return FALSE;
    }
    SetLastError(KW_NOERROR);
    return TRUE;
}

void CNetSdk::TakeAway(const std::shared_ptr<SimDevice>& dev, int64_t awayMs)
{
    std::vector<std::pair<KW_HANDLE, Session>> lost;
    fKwDisConnect cb = nullptr;
    void* user = nullptr;
    unsigned epoch;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised)
            return;
        const bool wasAway = dev->away;
        dev->away = true;
        epoch = ++dev->awayEpoch;
        if (!wasAway) {
            for (const auto& s : m_sessions)
                if (s.second.device == dev)
                    lost.push_back(s);
            cb = m_disconnect;
            user = m_disconnectUser;
        }
    }
    if (cb)
        for (const auto& s : lost)
            cb(s.first, s.second.ip.c_str(), s.second.port, user);

    m_scheduler.Post(awayMs, [this, dev, epoch] {
        std::vector<std::pair<KW_HANDLE, Session>> back;
        fKwHaveReConnect cb = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_initialised || dev->awayEpoch != epoch)
                return;
            dev->away = false;
            for (const auto& s : m_sessions)
                if (s.second.device == dev)
                    back.push_back(s);
            cb = m_reconnect;
            user = m_reconnectUser;
            for (const auto& search : m_searches)
                search.second->Announce(dev, dev->answerDelayMs);
        }
        if (cb)
            for (const auto& s : back)
                cb(s.first, s.second.ip.c_str(), s.second.port, user);
    });
}

void CNetSdk::ScheduleReboot(const std::shared_ptr<SimDevice>& dev)
{
    int rebootMs;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        rebootMs = dev->rebootMs;
    }
    m_scheduler.Post(kGoAwayAfterMs, [this, dev, rebootMs] { TakeAway(dev, rebootMs); });
}

void CNetSdk::UpgradeSettings(const std::shared_ptr<SimDevice>& dev, int* kbps, int* upgradeMs, int* failAt,
                              bool* silent)
{
    std::lock_guard<std::mutex> lock(m_lock);
    *kbps = dev->transferKBps > 0 ? dev->transferKBps : 1;
    *upgradeMs = dev->upgradeMs;
    *failAt = dev->upgradeFailAt;
    *silent = dev->silentDuringUpgrade;
}

bool CNetSdk::DropDuringTransfer(const std::shared_ptr<SimDevice>& dev, int percent)
{
    int64_t offlineMs;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (dev->dropAtPercent < 0 || dev->dropFired || percent < dev->dropAtPercent)
            return false;
        dev->dropFired = true;
        offlineMs = dev->dropOfflineMs;
    }
    TakeAway(dev, offlineMs);
    return true;
}

void CNetSdk::FinishUpgrade(const std::shared_ptr<SimDevice>& dev, const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised)
            return;
        std::string version = dev->upgradeVersion;
        if (version.empty()) {
            const size_t slash = path.rfind('/');
            version = slash == std::string::npos ? path : path.substr(slash + 1);
            const size_t dot = version.rfind('.');
            if (dot != std::string::npos && dot > 0)
                version.resize(dot);
        }
        if (version.size() > 127)
            version.resize(127);
        dev->version = version;
        SaveLocked();
    }
    ScheduleReboot(dev);
}

}  // namespace kwsdk
