// The runtime tests' process: the standard loops registered around the run.
#include "runtime/tests/LoopTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CRuntimeTestProcess : public ::testing::Environment {
public:
    void SetUp() override { RegisterStandardLoops(); }
    void TearDown() override { CorvaneBase::ShutdownMessageLoops(); }
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CRuntimeTestProcess);

}  // namespace
