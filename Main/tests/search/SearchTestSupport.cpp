#include "Main/tests/search/SearchTestSupport.h"

#include "Main/device/DeviceSdk.h"
#include "Main/device/RecordText.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "Main/tests/search/SearchFleet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <memory>

DEVICE_INFO_PTR MakeDevice(const std::string& mac, const std::string& ip, const std::string& type,
                           const std::string& detailType, int ipVersion)
{
    auto dev = std::make_shared<DEVICE_INFO>();
    dev->stSearchInfo.nIPVersion = ipVersion;
    SetFieldText(dev->stSearchInfo.szMac, mac);
    SetFieldText(dev->stSearchInfo.szIP, ip);
    SetFieldText(dev->stSearchInfo.szDeviceType, type);
    SetFieldText(dev->stSearchInfo.szDetailType, detailType);
    dev->stSearchInfo.nPort = 37777;
    return dev;
}

std::string ProgramDir()
{
    return KW_TEST_PROGRAM_DIR;
}

bool StartSdkWithFleet(const Fleet& fleet)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const std::string path = dir.filePath("fleet.json").toStdString();
    if (!WriteFleetFile(path, fleet))
        return false;
    setenv("KWSDK_FLEET", path.c_str(), 1);
    return CDeviceSdk::Net().Init(nullptr, nullptr) != 0;
}
