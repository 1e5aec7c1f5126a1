// One process for every search test: loop 1 on this thread under a QCoreApplication, loop 3 on
// its worker thread, and the SDK stand-ins with a small fleet and a fast clock.
#include "Main/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
#include "tests/search/SearchFleet.h"
#include "tests/search/SearchTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // The English pack of the program directory, wherever the run starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());

    setenv("KWSDK_SPEED", "50", 0);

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
    if (!CDeviceSdk::LoadFrom(ProgramDir(), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!StartSdkWithFleet(TestFleet())) {
        std::fprintf(stderr, "cannot start the SDK with the test fleet\n");
        return 2;
    }

    const int rc = RUN_ALL_TESTS();

    DrainLoops();
    CDeviceSdk::Net().Cleanup();
    ShutdownMessageLoops();
    return rc;
}
