#include "tests/main/TestLoops.h"

#include "Main/device/DeviceSdk.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"

CTestLoops::CTestLoops() = default;

CTestLoops::~CTestLoops() = default;

std::string CTestLoops::Start(const std::string& programDir)
{
    using namespace CorvaneBase;
    CVXMessageLoopManager::Instance()->RegisterLoop(CreateMessageLoop(0), ML_MAIN);
    const int values[2] = {1, 0};
    m_sdkThread = CVXThreadEx_Qt::Create(values);
    if (!m_sdkThread || m_sdkThread->Start() != 0)
        return "cannot start loop 3";
    CVXMessageLoopManager::Instance()->RegisterLoop(m_sdkThread->GetMessageLoop(), ML_SDK);
    std::string error;
    if (!CDeviceSdk::LoadFrom(programDir, &error))
        return error.empty() ? "cannot load the SDK libraries from " + programDir : error;
    m_bSdkLoaded = true;
    return std::string();
}

void CTestLoops::Stop()
{
    if (m_bSdkLoaded)
        CDeviceSdk::Net().Cleanup();
    m_bSdkLoaded = false;
    CorvaneBase::ShutdownMessageLoops();
    m_sdkThread.reset();
}
