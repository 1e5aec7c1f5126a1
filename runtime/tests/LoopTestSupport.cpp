#include "runtime/tests/LoopTestSupport.h"

#include "platform/Threads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>

using namespace CorvaneBase;

void RegisterStandardLoops()
{
    std::shared_ptr<CVXMessageLoopManager> manager = CVXMessageLoopManager::Instance();
    std::shared_ptr<CVXMessageLoop> main = CreateMessageLoop(0);
    main->SetThreadId(GetCurrentThreadId());
    manager->RegisterLoop(main, ML_MAIN);
    const int values[2] = {1, 0};
    for (int id : {ML_HELPER, ML_SDK, ML_LOG}) {
        std::shared_ptr<CVXThreadEx_Qt> thread = CVXThreadEx_Qt::Create(values);
        thread->Start();
        manager->RegisterLoop(thread->GetMessageLoop(), id);
    }
}

void PostTo(int loopId, std::function<void()> fn)
{
    CVXMessageLoopManager::Instance()->GetLoop(loopId)->PostMessage(MakeTask(std::move(fn)));
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool WaitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool DrainLoops(int timeoutMs)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto onMain = MakeTask([done] { *done = true; });
    auto onSdk = MakeTask([onMain] { CVXMessageLoopManager::Instance()->GetLoop(ML_MAIN)->PostMessage(onMain); });
    CVXMessageLoopManager::Instance()->GetLoop(ML_SDK)->PostMessage(onSdk);
    onSdk.reset();
    return WaitFor([done] { return done->load(); }, timeoutMs);
}
