// Runs every test object of the shell in one QApplication.
#include "Main/tests/ShellTests.h"
#include "Main/CAppStartup.h"
#include "Main/CMainFrameEventImp.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXMessageLoopManager.h"

#include <QApplication>
#include <QTest>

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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The English pack of the program directory, wherever the run starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromUtf8(KW_TEST_SDK_DIR).toStdWString());
    int failed = 0;
    for (const auto& entry : ShellTestRegistry()) {
        std::unique_ptr<QObject> test = entry.second();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    ShellMainFrame().reset();
    if (ShellStartup()) {
        ShellStartup()->Shutdown();
        ShellStartup().reset();
    }
    CorvaneBase::ShutdownMessageLoops();
    return failed == 0 ? 0 : 1;
}
