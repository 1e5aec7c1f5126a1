// The classes the main frame creates and owns, in one place.
#pragma once

#include "Main/CAboutDlgEventImp.h"
#include "Main/CDetialsResDlgEventImp.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CMessageNotifier.h"
#include "Main/CUserConfigSettingEventImp.h"
#include "Main/PlaceholderDialogs.h"
#include "Main/PlaceholderSearchDevEventImp.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "Main/PlaceholderUpgradeEventImp.h"
