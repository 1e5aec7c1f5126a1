// The main of every GoogleTest program: the tests run inside a Qt application (offscreen unless
// a platform is set). A program's process-wide set-up (loops, SDK, texts) is a
// ::testing::Environment it registers; its TearDown runs while the application still exists.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
