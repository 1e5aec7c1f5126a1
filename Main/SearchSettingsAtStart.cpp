#include "Main/SearchSettingsAtStart.h"

#include "persist/UIConfig.h"
#include "variant/FamilyRecord.h"

void ApplySearchSettingsAtStart(CUIConfig& config)
{
    if (!Family().search.bAddressRangeSearch) {
        config.SearchByIp = false;
        config.SearchIpS = L"0.0.0.0";
        config.SearchIpE = L"0.0.0.0";
    }
    if (!config.IsStored(L"SearchBoadcast") && !config.IsStored(L"SearchByIp"))
        config.SearchBoadcast = true;
}
