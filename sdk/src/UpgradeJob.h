// One firmware upgrade: the file transfer, the device's own phase and the end, reported
// through the program's callback on a thread of its own. Stop returns only when no report
// runs any more; none follows it.
#pragma once

#include "sdk/include/KwSdkTypes.h"
#include "sdk/src/SimDevice.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kwsdk {

class CUpgradeJob : public std::enable_shared_from_this<CUpgradeJob> {
public:
    CUpgradeJob(KW_HANDLE handle, KW_HANDLE login, std::shared_ptr<SimDevice> dev, std::string path,
                int64_t fileSize, fKwUpgradeCallBack cb, void* user);
    ~CUpgradeJob();

    // Starts the transfer; false when it was already sent.
    bool Send();
    void Stop();
    const std::shared_ptr<SimDevice>& Device() const { return m_dev; }

private:
    void Run();
    // Sleeps simMs unless stopped; false once stopped.
    bool Pause(int64_t simMs);
    void Report(int total, int sent);

    const KW_HANDLE m_handle;
    const KW_HANDLE m_login;
    const std::shared_ptr<SimDevice> m_dev;
    const std::string m_path;
    const int64_t m_fileSize;
    const fKwUpgradeCallBack m_cb;
    void* const m_user;

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_sent = false;
    std::mutex m_callbackLock;
    std::thread m_thread;
};

}  // namespace kwsdk
