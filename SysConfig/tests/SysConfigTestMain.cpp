// One process for every system-configuration test: loop 1 on this thread under a QApplication,
// loop 3 on its worker thread, and the SDK stand-ins with the test fleet and a fast clock.
// Wherever it starts, it runs in English with the packs, skins and SDK libraries of the
// program directory.
#include "Main/DeviceSdk.h"
#include "SysConfig/tests/SysConfigTestSupport.h"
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    setenv("KWSDK_SPEED", "50", 0);
    const std::wstring programDir = QString::fromStdString(ProgramDir()).toStdWString();
    SetVXSkinPath((programDir + L"/Skin/").c_str());
    g_nLanguage = 0;
    SetLanguagePackDir(programDir);
    CLanguagePack english(LanguagePackPath(programDir, 0));
    english.Translate(L"OK");
    if (!english.IsLoaded()) {
        std::fprintf(stderr, "no English language pack in %s\n", ProgramDir().c_str());
        return 2;
    }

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
