// The shell tests' process: English texts from the program directory, wherever the run
// starts; the start-up and main frame the start-up test made are shut down after the last
// test object.
#include "Main/tests/ShellTests.h"
#include "Main/CAppStartup.h"
#include "Main/CMainFrameEventImp.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"

#include <QString>

std::shared_ptr<CMainFrameEventImp>& ShellMainFrame()
{
    static std::shared_ptr<CMainFrameEventImp> frame;
    return frame;
}

std::unique_ptr<CAppStartup>& ShellStartup()
{
    static std::unique_ptr<CAppStartup> startup;
    return startup;
}

namespace {

class CShellTestProcess : public kwtest::CQtTestProcess {
public:
    bool SetUp() override
    {
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_TEST_SDK_DIR).toStdWString());
        return true;
    }

    void TearDown() override
    {
        ShellMainFrame().reset();
        if (ShellStartup()) {
            ShellStartup()->Shutdown();
            ShellStartup().reset();
        }
        CorvaneBase::ShutdownMessageLoops();
    }
};

KW_QTEST_PROCESS(CShellTestProcess);

}  // namespace
