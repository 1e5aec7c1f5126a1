// One process for every upgrade test: loop 1 on this thread under a QApplication, loop 3 on its
// worker thread, and the SDK stand-ins with a fast clock.
#include "Main/DeviceSdk.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);

    setenv("KWSDK_SPEED", "50", 0);
    // English, from the program directory, wherever the test starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromStdString(upgradetest::ProgramDir()).toStdWString());
    // The tests read the fleet file right after a change: the stand-in writes it at once.
    setenv("KWSDK_WRITE_BACK_MS", "0", 0);
    g_UIConfig.nUpdateWaittime_Sec = 30;
    g_UIConfig.nUpdateTimeout_Minute = 20;

    using namespace CorvaneBase;
    auto mainLoop = CreateMessageLoop(0);
    CVXMessageLoopManager::Instance()->RegisterLoop(mainLoop, ML_MAIN);
    const int values[2] = {1, 0};
    auto sdkThread = CVXThreadEx_Qt::Create(values);
    if (sdkThread->Start() != 0) {
        std::fprintf(stderr, "cannot start loop 3\n");
        return 2;
    }
    CVXMessageLoopManager::Instance()->RegisterLoop(sdkThread->GetMessageLoop(), ML_SDK);

    std::string error;
    if (!CDeviceSdk::LoadFrom(upgradetest::ProgramDir(), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    const int rc = RUN_ALL_TESTS();

    upgradetest::DrainLoops();
    CDeviceSdk::Net().Cleanup();
    ShutdownMessageLoops();
    return rc;
}
