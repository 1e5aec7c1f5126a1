// The process of every system-configuration test: loop 1 on this thread, loop 3 on its worker
// thread, and the SDK stand-ins with the test fleet and a fast clock. Wherever it starts, it
// runs in English with the packs, skins and SDK libraries of the program directory.
#include "Main/device/DeviceSdk.h"
#include "SysConfig/tests/SysConfigTestSupport.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
#include "ui/VXFramework.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class CSysConfigTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KWSDK_SPEED", "50", 0);
        const std::wstring programDir = QString::fromStdString(ProgramDir()).toStdWString();
        SetVXSkinPath((programDir + L"/Skin/").c_str());
        g_nLanguage = 0;
        SetLanguagePackDir(programDir);
        CLanguagePack english(LanguagePackPath(programDir, 0));
        english.Translate(L"OK");
        ASSERT_TRUE(english.IsLoaded()) << "no English language pack in " << ProgramDir();

        const std::string error = m_loops.Start(ProgramDir());
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(StartSdkWithFleet(TestFleet())) << "cannot start the SDK with the test fleet";
    }

    void TearDown() override
    {
        DrainLoops();
        m_loops.Stop();
    }

private:
    CTestLoops m_loops;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CSysConfigTestProcess);

}  // namespace
