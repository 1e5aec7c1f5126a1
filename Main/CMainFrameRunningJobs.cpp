// The main frame's one query on the device work running in its views and logic objects.
#include "Main/CMainFrameEventImp.h"

#include "Main/CMainFrameChildren.h"
#include "Main/RunningJobs.h"

unsigned CMainFrameEventImp::RunningJobs() const
{
    unsigned running = 0;
    if (m_spDeviceList && m_spDeviceList->IsSearching())
        running |= RUNNING_SEARCH;
    if (m_spDeviceList && m_spDeviceList->IsManualAdding())
        running |= RUNNING_MANUAL_ADD;
    if (m_spSysConfig && m_spSysConfig->IsConfiguring())
        running |= RUNNING_CONFIG;
    if (m_spSearchDev && m_spSearchDev->IsModifying())
        running |= RUNNING_MODIFY_IP;
    if (m_spUpgrade && m_spUpgrade->IsUpgrading())
        running |= RUNNING_UPGRADE;
    return running;
}
