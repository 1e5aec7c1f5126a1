#include "sdk/src/UpgradeJob.h"

#include "sdk/src/NetSdk.h"

#include <algorithm>

namespace kwsdk {

namespace {
constexpr int64_t kMinChunk = 64 * 1024;
constexpr int kPhaseStep = 5;  // percent per device-phase report
}

CUpgradeJob::CUpgradeJob(KW_HANDLE handle, KW_HANDLE login, std::shared_ptr<SimDevice> dev, std::string path,
                         int64_t fileSize, fKwUpgradeCallBack cb, void* user)
    : m_handle(handle), m_login(login), m_dev(std::move(dev)), m_path(std::move(path)), m_fileSize(fileSize),
      m_cb(cb), m_user(user)
{
}

CUpgradeJob::~CUpgradeJob()
{
    Stop();
}

bool CUpgradeJob::Send()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_sent || m_stopped)
        return false;
    m_sent = true;
    std::shared_ptr<CUpgradeJob> self = shared_from_this();
    m_thread = std::thread([self] { self->Run(); });
    return true;
}

void CUpgradeJob::Stop()
{
    std::thread thread;
    const bool fromReport = m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
    if (fromReport) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
        m_thread.detach();
        return;
    }
    {
        std::lock_guard<std::mutex> callback(m_callbackLock);
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

bool CUpgradeJob::Pause(int64_t simMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_wake.wait_until(lock, SimClock::Deadline(simMs), [this] { return m_stopped; });
    return !m_stopped;
}

void CUpgradeJob::Report(int total, int sent)
{
    std::lock_guard<std::mutex> callback(m_callbackLock);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return;
    }
    if (m_cb)
        m_cb(m_login, m_handle, total, sent, m_user);
}

void CUpgradeJob::Run()
{
    CNetSdk& sdk = CNetSdk::Instance();
    int kbps, upgradeMs, failAt;
    bool silent;
    sdk.UpgradeSettings(m_dev, &kbps, &upgradeMs, &failAt, &silent);

    const int64_t chunk = std::max<int64_t>(kMinChunk, m_fileSize / 100);
    const int64_t bytesPerSimSec = static_cast<int64_t>(kbps) * 1024;
    int64_t sent = 0;
    while (sent < m_fileSize) {
        const int64_t step = std::min(chunk, m_fileSize - sent);
        if (!Pause(step * 1000 / bytesPerSimSec))
            return;
        sent += step;
        const int percent = static_cast<int>(sent * 100 / m_fileSize);
        if (sdk.DropDuringTransfer(m_dev, percent))
            return;  // gone; the program resumes with a new login once it is back
        if (!sdk.Answers(m_dev))
            return;
        Report(static_cast<int>(m_fileSize), static_cast<int>(sent));
    }
    if (silent)
        return;
    for (int p = 0; p <= 100; p += kPhaseStep) {
        if (!Pause(upgradeMs * kPhaseStep / 100))
            return;
        if (failAt >= 0 && p >= failAt) {
            Report(0, KW_UPGRADE_END_FAILED);
            return;
        }
        Report(KW_UPGRADE_DEVICE_PHASE, p);
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return;
    }
    sdk.FinishUpgrade(m_dev, m_path);
    Report(0, KW_UPGRADE_END_OK);
}

}  // namespace kwsdk
