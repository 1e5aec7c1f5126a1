#include "tests/TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <memory>

std::vector<TestFactory>& UiTestFactories()
{
    static std::vector<TestFactory> s_factories;
    return s_factories;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failures = 0;
    for (const TestFactory& make : UiTestFactories()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
