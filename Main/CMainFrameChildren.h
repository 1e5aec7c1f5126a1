// The classes the main frame creates and owns, in one place.
#pragma once

#include "IPConfig/CModifyIPUILogic.h"
#include "Main/CAboutDlgEventImp.h"
#include "Main/CDetialsDlgEventImp.h"
#include "Main/CDetialsResDlgEventImp.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CLoginDevEventImp.h"
#include "Main/CMessageNotifier.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CUserConfigSettingEventImp.h"
#include "Main/CUserSearchSettingEventImp.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
