// One process for every IP-modification test: loop 1 on this thread under a QApplication,
// loop 3 on its worker thread, and the SDK stand-ins with a fast clock.
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
#include "ui/VXFramework.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The English pack of the program directory, wherever the run starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
    setenv("KWSDK_SPEED", "50", 0);
    // The tests read the fleet file right after a change: the stand-in writes it at once.
    setenv("KWSDK_WRITE_BACK_MS", "0", 0);

    const std::wstring dir = QString::fromStdString(ProgramDir()).toStdWString();
    SetVXStyleSheet(dir + L"/Style.css");
    SetVXSkinPath((dir + L"/Skin/").c_str());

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
    if (!StartFleet(FamilyDevices(1, "10.40.0.10"))) {
        std::fprintf(stderr, "cannot start the SDK with a fleet\n");
        return 2;
    }

    const int rc = RUN_ALL_TESTS();

    DrainLoops();
    CDeviceSdk::Net().Cleanup();
    ShutdownMessageLoops();
    return rc;
}
