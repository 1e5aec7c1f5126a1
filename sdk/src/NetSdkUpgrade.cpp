// Firmware upgrades of the kwnetsdk stand-in.
#include "sdk/src/NetSdk.h"
#include "sdk/src/UpgradeJob.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace kwsdk {

KW_HANDLE CNetSdk::StartUpgrade(KW_HANDLE login, int type, const char* path, fKwUpgradeCallBack cb, void* user)
{
    if (!path || strnlen(path, 4096) >= 4096 || type != 1) {
        SetLastError(KW_ERR_BAD_PARAM);
        return 0;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_START_UPGRADE, WaitMs());
    if (!dev)
        return 0;
    struct stat st {};
    FILE* f = std::fopen(path, "rb");
    const bool readable = f && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (f)
        std::fclose(f);
    if (!readable || st.st_size > 0x7FFFFFFF) {
        SetLastError(KW_ERR_NO_FILE);
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_initialised || !m_sessions.count(login)) {
        SetLastError(m_initialised ? KW_ERR_INVALID_HANDLE : KW_ERR_NOT_INIT);
        return 0;
    }
    const KW_HANDLE handle = NewHandleLocked();
    m_upgrades[handle] = std::make_shared<CUpgradeJob>(handle, login, dev, path, static_cast<int64_t>(st.st_size),
                                                       cb, user);
    SetLastError(KW_NOERROR);
    return handle;
}

BOOL CNetSdk::SendUpgrade(KW_HANDLE upgrade)
{
    std::shared_ptr<CUpgradeJob> job;
    std::shared_ptr<SimDevice> dev;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            return FALSE;
        }
        auto it = m_upgrades.find(upgrade);
        if (it == m_upgrades.end()) {
            SetLastError(KW_ERR_INVALID_HANDLE);
            return FALSE;
        }
        job = it->second;
        dev = job->Device();
    }
    if (!AwaitAnswer(dev, WaitMs()) || Refuses(dev, KWNET_SEND_UPGRADE))
        return FALSE;
    if (!job->Send()) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::StopUpgrade(KW_HANDLE upgrade)
{
    std::shared_ptr<CUpgradeJob> job;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            return FALSE;
        }
        auto it = m_upgrades.find(upgrade);
        if (it == m_upgrades.end()) {
            SetLastError(KW_ERR_INVALID_HANDLE);
            return FALSE;
        }
        job = it->second;
        m_upgrades.erase(it);
    }
    job->Stop();
    SetLastError(KW_NOERROR);
    return TRUE;
}

}  // namespace kwsdk
