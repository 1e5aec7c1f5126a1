// Writes the fleet file back on a thread of its own: at most once per interval after a change,
// and once more at Stop when a change is still waiting. Changed may be called from any thread,
// also with the caller's own lock held; the save runs on the writer thread (or in Stop) without
// any lock of this class held.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kwsdk {

class CFleetWriteBack {
public:
    ~CFleetWriteBack();
    // Starts the writer; save is what writes the file.
    void Start(std::function<void()> save, std::chrono::milliseconds interval);
    // A change to write: it is written within the interval.
    void Changed();
    // Writes a change still waiting, then ends the writer. Call without the lock save takes.
    void Stop();

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::function<void()> m_save;
    std::chrono::milliseconds m_interval{0};
    bool m_running = false;
    bool m_dirty = false;
    std::thread m_thread;
};

}  // namespace kwsdk
