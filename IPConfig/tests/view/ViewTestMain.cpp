// The search view's modify-IP commands in the real main frame: loop 1 on this thread under a
// QApplication, loop 3 on its worker, the SDK stand-ins with a small fleet and a fast clock.
// With KW_IPCONFIG_SHOT_DIR set, the view after a batch is also written there as a PNG.
#include "Main/CMainFrameEventImp.h"
#include "Main/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
#include "runtime/MessageBox.h"
#include "IPConfig/tests/view/ViewTestSupport.h"
#include "ui/VXFramework.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
std::shared_ptr<CMainFrameEventImp> g_frame;
std::vector<ViewBox> g_boxes;
QTemporaryDir* g_dir = nullptr;
}  // namespace

std::shared_ptr<CMainFrameEventImp> Frame() { return g_frame; }
std::vector<ViewBox>& ViewBoxes() { return g_boxes; }
std::string ViewFleetPath() { return g_dir->filePath("fleet.json").toStdString(); }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("KWSDK_SPEED", "50", 0);
    // The tests read the fleet file right after a change: the stand-in writes it at once.
    setenv("KWSDK_WRITE_BACK_MS", "0", 0);
    QApplication app(argc, argv);
    // The English pack of the program directory, wherever the run starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
    QTemporaryDir dir;
    g_dir = &dir;
    if (!dir.isValid() || !WriteViewFleet(ViewFleetPath()))
        return 2;
    setenv("KWSDK_FLEET", ViewFleetPath().c_str(), 1);

    using namespace CorvaneBase;
    CVXMessageLoopManager::Instance()->RegisterLoop(CreateMessageLoop(0), ML_MAIN);
    const int values[2] = {1, 0};
    auto sdkThread = CVXThreadEx_Qt::Create(values);
    if (sdkThread->Start() != 0)
        return 2;
    CVXMessageLoopManager::Instance()->RegisterLoop(sdkThread->GetMessageLoop(), ML_SDK);
    std::string error;
    if (!CDeviceSdk::LoadFrom(KW_TEST_PROGRAM_DIR, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    SetVXStyleSheet(QString::fromUtf8(KW_TEST_PROGRAM_DIR "/Style.css").toStdWString());
    SetVXSkinPath(QString::fromUtf8(KW_TEST_PROGRAM_DIR "/Skin/").toStdWString().c_str());

    g_UIConfig.SetFilePath(dir.filePath("config.xml").toStdString());
    g_UIConfig.SearchBoadcast = false;
    g_UIConfig.SearchByIp = true;
    g_UIConfig.SearchIpS = L"10.1.0.1";
    g_UIConfig.SearchIpE = L"10.1.0.40";
    g_UIConfig.User = L"admin";
    g_UIConfig.Password = L"61646d696e";  // "admin"
    SetMessageBoxHandler([](const wchar_t* text, const wchar_t* title, void*, int, char*) {
        g_boxes.push_back({text ? text : L"", title ? title : L""});
        return 1;
    });

    g_frame = CMainFrameEventImp::CreateInstance();
    int rc = 1;
    if (!g_frame || !g_frame->GetSearchDevEventImp())
        std::fprintf(stderr, "the main frame was not created\n");
    else
        rc = RUN_ALL_TESTS();
    WaitViewIdle();
    g_frame.reset();
    CDeviceSdk::Net().Cleanup();
    ShutdownMessageLoops();
    return rc;
}
