// Loop 1 on the calling thread, loop 3 on a worker thread and the SDK stand-ins loaded from a
// program directory, as the programs start them, for a test or benchmark process. Started and
// stopped on the GUI thread.
#pragma once

#include <memory>
#include <string>

namespace CorvaneBase {
class CVXThreadEx_Qt;
}

class CTestLoops {
public:
    CTestLoops();
    ~CTestLoops();

    // Empty when the loops run and the libraries are loaded, else what failed.
    std::string Start(const std::string& programDir);
    // Ends the SDK when it was loaded, then the loops. Drain the loops' work first.
    void Stop();

private:
    std::shared_ptr<CorvaneBase::CVXThreadEx_Qt> m_sdkThread;
    bool m_bSdkLoaded = false;
};
