// The runtime tests' process: the standard loops and the family registered around the run.
#include "runtime/tests/LoopTestSupport.h"

#include "runtime/DeviceType.h"
#include "runtime/ProgramFamily.h"

#include <gtest/gtest.h>

namespace {

class CRuntimeTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterStandardLoops();
        // The runtime links without a program: the tests set the family a program would.
        SetProgramFamily({"ZEL", "ZELConfig", [](const std::string& type) { return IsZELDeviceType(type); }});
    }
    void TearDown() override { CorvaneBase::ShutdownMessageLoops(); }
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CRuntimeTestProcess);

}  // namespace
