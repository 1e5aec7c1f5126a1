// The process of every upgrade test: loop 1 on this thread, loop 3 on its worker thread, and
// the SDK stand-ins with a fast clock; English from the program directory, wherever the test
// starts.
#include "Main/device/DeviceSdk.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class CUpgradeTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KWSDK_SPEED", "50", 0);
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromStdString(upgradetest::ProgramDir()).toStdWString());
        // The tests read the fleet file right after a change: the stand-in writes it at once.
        setenv("KWSDK_WRITE_BACK_MS", "0", 0);
        g_UIConfig.nUpdateWaittime_Sec = 30;
        g_UIConfig.nUpdateTimeout_Minute = 20;

        const std::string error = m_loops.Start(upgradetest::ProgramDir());
        ASSERT_TRUE(error.empty()) << error;
    }

    void TearDown() override
    {
        upgradetest::DrainLoops();
        m_loops.Stop();
    }

private:
    CTestLoops m_loops;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CUpgradeTestProcess);

}  // namespace
