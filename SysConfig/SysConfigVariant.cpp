#include "SysConfig/SysConfigVariant.h"

#include "Main/DeviceSdk.h"
#include "runtime/TextHelpers.h"
#include "variant/Family.h"

#include <cstring>

namespace {

constexpr int kRestoreWaitMs = 15000;
constexpr unsigned kZelRestoreMask = 296;
constexpr unsigned kQomRecorderMask = 12271;
constexpr unsigned kQomOtherMask = 4079;

SysConfigVariant& Current()
{
    static SysConfigVariant variant =
        std::strcmp(FamilyWord(), "QOM") == 0 ? QomSysConfigVariant() : ZelSysConfigVariant();
    return variant;
}

int RestoreByMask(KW_HANDLE handle, unsigned mask)
{
    KWDEV_RESTORE_BY_MASK record;
    std::memset(&record, 0, sizeof record);
    record.dwMask = mask;
    return CDeviceSdk::Net().ControlDevice(handle, KW_CTRL_RESTORE_BY_MASK, &record, kRestoreWaitMs);
}

}  // namespace

const SysConfigVariant& GetSysConfigVariant()
{
    return Current();
}

void SetSysConfigVariant(SysConfigVariant variant)
{
    if (!variant.restore)
        variant.restore = RestoreByNameAndMask;
    Current() = std::move(variant);
}

int RestoreByNameAndMask(KW_HANDLE handle, const std::string&)
{
    static const char kNames[] = "AutoMaintain&&NTP&&Locales";
    KWDEV_RESTORE_BY_NAME byName;
    byName.nLength = static_cast<int>(sizeof kNames - 1);
    byName.szNames = kNames;
    const int named = CDeviceSdk::Net().ControlDevice(handle, KW_CTRL_RESTORE_BY_NAME, &byName, kRestoreWaitMs);
    const int masked = RestoreByMask(handle, kZelRestoreMask);
    return (named != 0 || masked != 0) ? 1 : 0;
}

unsigned RestoreMaskForType(std::string deviceType)
{
    ToUpperAscii(deviceType);
    if (deviceType.find("DVR") != std::string::npos || deviceType.find("NVR") != std::string::npos)
        return kQomRecorderMask;
    return kQomOtherMask;
}

int RestoreByKindMask(KW_HANDLE handle, const std::string& deviceType)
{
    return RestoreByMask(handle, RestoreMaskForType(deviceType));
}

SysConfigVariant ZelSysConfigVariant()
{
    SysConfigVariant v;
    v.restore = RestoreByNameAndMask;
    return v;
}

SysConfigVariant QomSysConfigVariant()
{
    SysConfigVariant v;
    v.restore = RestoreByKindMask;
    v.bAutoRebootOffered = false;
    v.bDstEnabled = false;
    return v;
}
