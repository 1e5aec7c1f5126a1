// The process of every search test: loop 1 on this thread, loop 3 on its worker thread, and the
// SDK stand-ins with a small fleet and a fast clock; English texts from the program directory,
// wherever the run starts.
#include "Main/device/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
#include "Main/tests/search/SearchFleet.h"
#include "Main/tests/search/SearchTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class CSearchTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
        setenv("KWSDK_SPEED", "50", 0);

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

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CSearchTestProcess);

}  // namespace
