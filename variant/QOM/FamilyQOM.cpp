#include "variant/FamilyRecord.h"
#include "variant/QOM/QOMDeviceType.h"

namespace {
bool IsQOMFamilyType(const std::string& type)
{
    return IsQOMDeviceType(type) != 0;
}
} // namespace

const CFamilyRecord& QOMFamily()
{
    static const CFamilyRecord record = [] {
        CFamilyRecord r;
        r.identity = {"QOM", "QOMConfig", &IsQOMFamilyType};
        r.search.bManualAdd = false;
        r.search.bWebLogin = false;
        r.search.szModifyTipKey = L"IP Modify";
        r.search.bAddressRangeSearch = false;
        r.modifyIP.bRebootAfterNetworkSet = true;
        r.modifyIP.bOffersDHCP = false;
        r.modifyIP.szSuccessSkin[2] = L"ok_press.png";
        r.upgrade.bCheckSignature = false;
        r.upgrade.bTransferringUntilSent = true;
        r.upgrade.nUpgradeBtnWidth = 85;
        r.sysConfig.bAutoRebootOffered = false;
        r.sysConfig.bDstEnabled = false;
        r.restore.szBlockNames = nullptr;
        r.restore.nMask = 4079;
        r.restore.nRecorderMask = 12271;
        r.details.bVersionKeepsLeadingV = true;
        return r;
    }();
    return record;
}
