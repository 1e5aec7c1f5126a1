#include "runtime/tests/LoopTestSupport.h"

#include "runtime/DeviceType.h"
#include "runtime/ProgramFamily.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    RegisterStandardLoops();
    // The runtime links without a program: the tests set the family a program would.
    SetProgramFamily({"ZEL", "ZELConfig", [](const std::string& type) { return IsZELDeviceType(type); }});
    int rc = RUN_ALL_TESTS();
    CorvaneBase::ShutdownMessageLoops();
    return rc;
}
