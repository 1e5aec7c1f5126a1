// The main of the QtTest programs with more than one test object (QtTestRegistry.h): one
// QApplication (offscreen unless a platform is set), the program's process set-up, every
// registered object; the program fails when any of them fails.
#include "tests/main/QtTestRegistry.h"

#include <QApplication>
#include <QTest>

namespace kwtest {

std::multimap<int, QtTestFactory>& QtTestRegistry()
{
    static std::multimap<int, QtTestFactory> registry;
    return registry;
}

std::unique_ptr<CQtTestProcess>& QtTestProcess()
{
    static std::unique_ptr<CQtTestProcess> process;
    return process;
}

}  // namespace kwtest

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<kwtest::CQtTestProcess>& process = kwtest::QtTestProcess();
    if (process && !process->SetUp())
        return 1;
    int failed = 0;
    for (const auto& entry : kwtest::QtTestRegistry()) {
        std::unique_ptr<QObject> test = entry.second();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    if (process) {
        process->TearDown();
        process.reset();
    }
    return failed == 0 ? 0 : 1;
}
