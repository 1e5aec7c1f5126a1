// The process of every upgrade test: loop 1 on this thread, loop 3 on its worker thread, and
// the SDK stand-ins with a fast clock; English from the program directory, wherever the test
// starts.
#include "Main/DeviceSdk.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"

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

        using namespace CorvaneBase;
        CVXMessageLoopManager::Instance()->RegisterLoop(CreateMessageLoop(0), ML_MAIN);
        const int values[2] = {1, 0};
        m_sdkThread = CVXThreadEx_Qt::Create(values);
        ASSERT_EQ(m_sdkThread->Start(), 0) << "cannot start loop 3";
        CVXMessageLoopManager::Instance()->RegisterLoop(m_sdkThread->GetMessageLoop(), ML_SDK);

        std::string error;
        ASSERT_TRUE(CDeviceSdk::LoadFrom(upgradetest::ProgramDir(), &error)) << error;
        m_sdkLoaded = true;
    }

    void TearDown() override
    {
        upgradetest::DrainLoops();
        if (m_sdkLoaded)
            CDeviceSdk::Net().Cleanup();
        CorvaneBase::ShutdownMessageLoops();
        m_sdkThread.reset();
    }

private:
    std::shared_ptr<CorvaneBase::CVXThreadEx_Qt> m_sdkThread;
    bool m_sdkLoaded = false;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CUpgradeTestProcess);

}  // namespace
