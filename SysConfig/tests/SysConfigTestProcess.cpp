// The process of every system-configuration test: loop 1 on this thread, loop 3 on its worker
// thread, and the SDK stand-ins with the test fleet and a fast clock. Wherever it starts, it
// runs in English with the packs, skins and SDK libraries of the program directory.
#include "Main/DeviceSdk.h"
#include "SysConfig/tests/SysConfigTestSupport.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"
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

        using namespace CorvaneBase;
        CVXMessageLoopManager::Instance()->RegisterLoop(CreateMessageLoop(0), ML_MAIN);
        const int values[2] = {1, 0};
        m_sdkThread = CVXThreadEx_Qt::Create(values);
        ASSERT_EQ(m_sdkThread->Start(), 0) << "cannot start loop 3";
        CVXMessageLoopManager::Instance()->RegisterLoop(m_sdkThread->GetMessageLoop(), ML_SDK);

        std::string error;
        ASSERT_TRUE(CDeviceSdk::LoadFrom(ProgramDir(), &error)) << error;
        m_sdkLoaded = true;
        ASSERT_TRUE(StartSdkWithFleet(TestFleet())) << "cannot start the SDK with the test fleet";
    }

    void TearDown() override
    {
        DrainLoops();
        if (m_sdkLoaded)
            CDeviceSdk::Net().Cleanup();
        CorvaneBase::ShutdownMessageLoops();
        m_sdkThread.reset();
    }

private:
    std::shared_ptr<CorvaneBase::CVXThreadEx_Qt> m_sdkThread;
    bool m_sdkLoaded = false;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CSysConfigTestProcess);

}  // namespace
