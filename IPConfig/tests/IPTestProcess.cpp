// The process of every IP-modification test: loop 1 on this thread, loop 3 on its worker
// thread, and the SDK stand-ins with a fast clock; English texts, skins and style sheet from
// the program directory, wherever the run starts.
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/device/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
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

        const std::string error = m_loops.Start(ProgramDir());
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(StartFleet(FamilyDevices(1, "10.40.0.10"))) << "cannot start the SDK with a fleet";
    }

    void TearDown() override
    {
        DrainLoops();
        m_loops.Stop();
    }

private:
    CTestLoops m_loops;
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CIPTestProcess);

}  // namespace
