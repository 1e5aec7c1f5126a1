#include "platform/Threads.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
#include "runtime/TaskTrace.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <vector>

using namespace CorvaneBase;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    g_bTaskTrace = 0;
    SetTaskTraceLevel(0);

    std::shared_ptr<CVXMessageLoopManager> manager = CVXMessageLoopManager::Instance();
    std::shared_ptr<CVXMessageLoop> mainLoop = CreateMessageLoop(0);
    mainLoop->SetThreadId(GetCurrentThreadId());
    manager->RegisterLoop(mainLoop, ML_MAIN);
    std::vector<std::shared_ptr<CVXThreadEx_Qt>> workers;
    const int values[2] = {1, 0};
    for (int id : {ML_HELPER, ML_SDK, ML_LOG}) {
        std::shared_ptr<CVXThreadEx_Qt> worker = CVXThreadEx_Qt::Create(values);
        if (worker->Start() != 0)
            return 1;
        manager->RegisterLoop(worker->GetMessageLoop(), id);
        workers.push_back(worker);
    }

    ShutdownMessageLoops();
    return 0;
}
