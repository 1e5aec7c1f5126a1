// The search view's modify-IP commands in the real main frame: loop 1 on this thread, loop 3 on
// its worker, the SDK stand-ins with a small fleet and a fast clock, English texts and skins
// from the program directory. With KW_IPCONFIG_SHOT_DIR set, the view after a batch is also
// written there as a PNG.
#include "Main/CMainFrameEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
#include "runtime/MessageBox.h"
#include "IPConfig/tests/view/ViewTestSupport.h"
#include "ui/VXFramework.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {
std::shared_ptr<CMainFrameEventImp> g_frame;
std::vector<ViewBox> g_boxes;
std::unique_ptr<QTemporaryDir> g_dir;

class CViewTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KWSDK_SPEED", "50", 0);
        // The tests read the fleet file right after a change: the stand-in writes it at once.
        setenv("KWSDK_WRITE_BACK_MS", "0", 0);
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
        g_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(g_dir->isValid() && WriteViewFleet(ViewFleetPath()));
        setenv("KWSDK_FLEET", ViewFleetPath().c_str(), 1);

        const std::string error = m_loops.Start(KW_TEST_PROGRAM_DIR);
        ASSERT_TRUE(error.empty()) << error;
        SetVXStyleSheet(QString::fromUtf8(KW_TEST_PROGRAM_DIR "/Style.css").toStdWString());
        SetVXSkinPath(QString::fromUtf8(KW_TEST_PROGRAM_DIR "/Skin/").toStdWString().c_str());

        g_UIConfig.SetFilePath(g_dir->filePath("config.xml").toStdString());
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
        ASSERT_TRUE(g_frame && g_frame->GetSearchDevEventImp()) << "the main frame was not created";
    }

    void TearDown() override
    {
        WaitViewIdle();
        g_frame.reset();
        m_loops.Stop();
        g_dir.reset();
    }

private:
    CTestLoops m_loops;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CViewTestProcess);
}  // namespace

std::shared_ptr<CMainFrameEventImp> Frame() { return g_frame; }
std::vector<ViewBox>& ViewBoxes() { return g_boxes; }
std::string ViewFleetPath() { return g_dir->filePath("fleet.json").toStdString(); }
