// Runs every registered media test object; the process fails when any of them fails.
#include "MediaTestRegistry.h"

#include <QApplication>
#include <QTest>

#include <memory>

std::vector<MediaTestFactory>& MediaTestFactories()
{
    static std::vector<MediaTestFactory> factories;
    return factories;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto& factory : MediaTestFactories()) {
        std::unique_ptr<QObject> test(factory());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
