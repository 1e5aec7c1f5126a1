// Post-to-run latency of loop 1 (GUI thread, driven by Qt) and loop 3 (worker),
// and the cost of posting from many threads at once. Prints its figures.
#include "platform/Threads.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using namespace CorvaneBase;
using Clock = std::chrono::steady_clock;

namespace {

double Micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void Print(const char* name, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us)
        sum += v;
    std::printf("%-40s n=%5zu  median %8.1f us  p99 %8.1f us  mean %8.1f us\n", name, us.size(), us[us.size() / 2],
                us[us.size() * 99 / 100], sum / us.size());
}

// Posts one task at a time from this thread and waits until it has run.
std::vector<double> Latency(int loopId, int samples, std::chrono::microseconds gap)
{
    std::vector<double> out;
    std::mutex m;
    std::condition_variable cv;
    for (int i = 0; i < samples; ++i) {
        bool done = false;
        Clock::time_point ran;
        const Clock::time_point posted = Clock::now();
        CVXMessageLoopManager::Instance()->GetLoop(loopId)->PostMessage(MakeTask([&] {
            std::lock_guard<std::mutex> lock(m);
            ran = Clock::now();
            done = true;
            cv.notify_one();
        }));
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return done; });
        out.push_back(Micros(ran - posted));
        lock.unlock();
        std::this_thread::sleep_for(gap);
    }
    return out;
}

// Producers post to a worker loop (queue and wake, as every post does) while
// one consumer drains its queue without the 5 ms pause, so the figure is the
// cost of posting, not of a growing backlog.
void PostingCost(int threads, int perThread)
{
    std::shared_ptr<CVXMessageLoop> loop = CreateMessageLoop(1);
    std::atomic<int> ready{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    std::vector<double> perPost(threads);
    std::thread consumer([&] {
        while (finished < threads)
            if (!loop->ProcessQueueA())
                std::this_thread::yield();
        while (loop->ProcessQueueA()) {
        }
    });
    const Clock::time_point start = Clock::now();
    for (int t = 0; t < threads; ++t) {
        producers.emplace_back([&, t] {
            ++ready;
            while (ready < threads)
                std::this_thread::yield();
            const Clock::time_point t0 = Clock::now();
            for (int i = 0; i < perThread; ++i) {
                std::shared_ptr<CVXTask> task = MakeTask([] {});
                SetTaskInfo(task, ML_SDK, __FILE__, __LINE__, "&Bench::Task", "Bench::Post", 1);
                loop->PostMessage(std::move(task));
            }
            perPost[t] = Micros(Clock::now() - t0) * 1000.0 / perThread;
            ++finished;
        });
    }
    for (auto& p : producers)
        p.join();
    const double posting = Micros(Clock::now() - start);
    consumer.join();
    double mean = 0;
    for (double v : perPost)
        mean += v / threads;
    std::printf("posting from %d thread(s): %d posts in %7.1f ms  %6.0f ns per post per thread  %5.2f M posts/s\n",
                threads, threads * perThread, posting / 1000.0, mean, threads * perThread / posting);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::shared_ptr<CVXMessageLoopManager> manager = CVXMessageLoopManager::Instance();
    std::shared_ptr<CVXMessageLoop> mainLoop = CreateMessageLoop(0);
    mainLoop->SetThreadId(GetCurrentThreadId());
    manager->RegisterLoop(mainLoop, ML_MAIN);
    std::vector<std::shared_ptr<CVXThreadEx_Qt>> workers;
    const int values[2] = {1, 0};
    for (int id : {ML_HELPER, ML_SDK, ML_LOG}) {
        workers.push_back(CVXThreadEx_Qt::Create(values));
        workers.back()->Start();
        manager->RegisterLoop(workers.back()->GetMessageLoop(), id);
    }

    std::thread bench([&] {
        Print("loop 1 (GUI) post-to-run, idle", Latency(ML_MAIN, 2000, std::chrono::microseconds(200)));
        Print("loop 1 (GUI) post-to-run, back to back", Latency(ML_MAIN, 2000, std::chrono::microseconds(0)));
        Print("loop 3 (worker) post-to-run, idle", Latency(ML_SDK, 200, std::chrono::microseconds(6000)));
        Print("loop 3 (worker) post-to-run, back to back", Latency(ML_SDK, 100, std::chrono::microseconds(0)));
        PostingCost(1, 200000);
        PostingCost(8, 50000);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    bench.join();
    ShutdownMessageLoops();
    return 0;
}
