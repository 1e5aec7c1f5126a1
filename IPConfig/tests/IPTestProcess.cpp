// The process of every IP-modification test: loop 1 on this thread, loop 3 on its worker
// thread, and the SDK stand-ins with a fast clock; English texts, skins and style sheet from
// the program directory, wherever the run starts.
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
#include "ui/VXFramework.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class CIPTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
        setenv("KWSDK_SPEED", "50", 0);
        // The tests read the fleet file right after a change: the stand-in writes it at once.
        setenv("KWSDK_WRITE_BACK_MS", "0", 0);

        const std::wstring dir = QString::fromStdString(ProgramDir()).toStdWString();
        SetVXStyleSheet(dir + L"/Style.css");
        SetVXSkinPath((dir + L"/Skin/").c_str());

        using namespace CorvaneBase;
        CVXMessageLoopManager::Instance()->RegisterLoop(CreateMessageLoop(0), ML_MAIN);
        const int values[2] = {1, 0};
        m_sdkThread = CVXThreadEx_Qt::Create(values);
        ASSERT_EQ(m_sdkThread->Start(), 0) << "cannot start loop 3";
        CVXMessageLoopManager::Instance()->RegisterLoop(m_sdkThread->GetMessageLoop(), ML_SDK);

        std::string error;
        ASSERT_TRUE(CDeviceSdk::LoadFrom(ProgramDir(), &error)) << error;
        ASSERT_TRUE(StartFleet(FamilyDevices(1, "10.40.0.10"))) << "cannot start the SDK with a fleet";
        m_sdkStarted = true;
    }

    void TearDown() override
    {
        DrainLoops();
        if (m_sdkStarted)
            CDeviceSdk::Net().Cleanup();
        CorvaneBase::ShutdownMessageLoops();
        m_sdkThread.reset();
    }

private:
    std::shared_ptr<CorvaneBase::CVXThreadEx_Qt> m_sdkThread;
    bool m_sdkStarted = false;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CIPTestProcess);

}  // namespace
