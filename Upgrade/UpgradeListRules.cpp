#include "Upgrade/UpgradeListRules.h"

#include "Main/device/RecordText.h"
#include "runtime/DeviceType.h"
#include "runtime/TextHelpers.h"

#include <set>

bool UpgradeFilterPasses(const DEVICE_NET_INFO_EX& record, const CUpgradeFilter& filter)
{
    if (record.nIPVersion != filter.nIpType)
        return false;
    const std::string type = FieldText(record.szDeviceType);
    if (GetDeviceCategory(type) != filter.nDevType && GetDeviceCategory(FieldText(record.szDetailType)) != filter.nDevType)
        return false;
    const std::string text = UpperAscii(filter.strText);
    if (text.empty())
        return true;
    return type.find(text) != std::string::npos ||
           UpperAscii(FieldText(record.szSoftwareVersion)).find(text) != std::string::npos ||
           UpperAscii(FieldText(record.szIP)).find(text) != std::string::npos;
}

int FindUpgradeRecord(const UpgradeRecords& devices, const std::string& ip, const std::string& mac)
{
    const std::string wantedMac = UpperAscii(mac);
    for (size_t i = 0; i < devices.size(); ++i) {
        const DEVICE_NET_INFO_EX& r = devices[i].stSearchInfo;
        if (FieldText(r.szIP) == ip && (wantedMac.empty() || UpperAscii(FieldText(r.szMac)) == wantedMac))
            return static_cast<int>(i);
    }
    return -1;
}

CUpgradeExportPick PickUpgradeExport(const UpgradeRecords& devices,
                                     const std::vector<CUpgradeRowIdentity>& checkedRows)
{
    CUpgradeExportPick pick;
    for (const CUpgradeRowIdentity& row : checkedRows) {
        const int index = FindUpgradeRecord(devices, row.ip, row.mac);
        if (index < 0)
            ++pick.nLeftOut;
        else
            pick.records.push_back(static_cast<size_t>(index));
    }
    return pick;
}

const wchar_t* UpgradeExportResultKey(bool bReadOnly, bool bSaved, int nLeftOut)
{
    if (bReadOnly)
        return L"The file is read-only and was not replaced.";
    if (!bSaved)
        return L"Export device list failed!";
    if (nLeftOut > 0)
        return L"Export device list succeed! Devices no longer in the list were left out.";
    return L"Export device list succeed!";
}

const wchar_t* UpgradeImportRefusalKey(bool bSearching, bool bManualAdding)
{
    if (bSearching)
        return L"Searching,please wait...";
    if (bManualAdding)
        return L"Manual add,please wait...";
    return nullptr;
}

std::vector<DEVICE_INFO> PickUpgradeImport(const std::vector<DEVICE_INFO>& read,
                                           const UpgradeRecords& onPage, const std::string& user,
                                           const unsigned char (&password)[16])
{
    std::set<std::string> held;
    for (const DEVICE_INFO& d : onPage)
        held.insert(FieldText(d.stSearchInfo.szIP));
    std::vector<DEVICE_INFO> added;
    for (DEVICE_INFO dev : read) {
        if (!held.insert(FieldText(dev.stSearchInfo.szIP)).second)
            continue;
        dev.stSearchInfo.nIPVersion = 4;
        dev.nTag = -1;
        dev.bIPConflict = false;
        CopyToFixedBuffer(dev.szUserName, sizeof dev.szUserName, user.c_str());
        CopyToFixedBuffer(dev.szPassword, sizeof dev.szPassword, reinterpret_cast<const char*>(password));
        added.push_back(dev);
    }
    return added;
}
